// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "base/program_directory.h"

#include <QString>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

class QWidget;

namespace forms {

// The services of the running program that tests must control: the random
// generator, the message box, ending the program, the application directory
// and the pace of animations. Tests derive from it and replace what they need.
class Runtime {
public:
    // The application's title captions its message boxes.
    explicit Runtime(QString title);
    virtual ~Runtime() = default;

    // Reseeds the generator from a high-resolution clock.
    virtual void randomize();
    // The next value v, 0 <= v < 1, with the full precision of a double.
    virtual double random();

    // A modal box with the prompt, an OK button alone, no icon and the
    // application's title as caption. Returns when it is dismissed.
    virtual void messageBox(const QString& prompt, QWidget* parent);

    // Ends the program at once: nothing after the call runs.
    [[noreturn]] void end();

    // The directory that holds the executable, as the file system's bytes;
    // empty when the system cannot tell.
    virtual std::string programDirectory() const;
    // A file of the program's data directory (base/data_directory.h), found
    // from that directory; empty when the directory is unknown, rather than
    // a name that would be looked up in the working directory.
    std::string dataFile(std::string_view file) const;

    // How many times faster than real time paced loops run; 0 runs them
    // unpaced, as fast as the machine allows.
    virtual double pacingRate() const { return 1.0; }

protected:
    // Stops the process; a replacement that returns must throw.
    virtual void exitProcess();

private:
    QString title_;
    std::mt19937_64 generator_;
};

using base::programDirectory;

}  // namespace forms
