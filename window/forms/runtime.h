#pragma once

#include <QString>
#include <cstdint>
#include <random>
#include <string>

class QWidget;

namespace forms {

// The services of the running program that tests must control: the random
// generator, the message box, ending the program, the application directory
// and real-time pacing. Tests derive from it and replace what they need.
class Runtime {
public:
    // The application's title captions its message boxes.
    explicit Runtime(QString title);
    virtual ~Runtime() = default;

    // Reseeds the generator from a high-resolution clock.
    virtual void randomize();
    // The next value v, 0 <= v < 1, with the full precision of a double.
    virtual double rnd();

    // A modal box with the prompt, an OK button alone, no icon and the
    // application's title as caption. Returns when it is dismissed.
    virtual void msgBox(const QString& prompt, QWidget* parent);

    // Ends the program at once: nothing after the call runs.
    [[noreturn]] virtual void end();

    // The directory that holds the executable, symlinks resolved, as the bytes
    // the file system uses.
    virtual std::string appPath() const;

    // Whether paced loops keep to the clock; tests turn it off.
    virtual bool realTimePacing() const { return true; }

    const QString& title() const { return title_; }

private:
    QString title_;
    std::mt19937_64 generator_;
};

}  // namespace forms
