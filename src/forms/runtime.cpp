// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/runtime.h"

#include "base/data_directory.h"

#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace forms {

Runtime::Runtime(QString title) : title_(std::move(title)) { randomize(); }

void Runtime::randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    generator_.seed(static_cast<std::uint64_t>(now.count()));
}

double Runtime::random()
{
    // The top 53 bits fill a double's mantissa exactly, so v never reaches 1.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void Runtime::messageBox(const QString& prompt, QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, title_, prompt, QMessageBox::Ok, parent);
    box.exec();
}

void Runtime::end()
{
    exitProcess();
    std::terminate();  // an end that returned would run the rest of the handler
}

void Runtime::exitProcess()
{
    // Only the program's own streams: flushing every stream would wait on one
    // that another thread is stuck writing, such as an audio output that has
    // stalled.
    std::fflush(stdout);
    std::fflush(stderr);
    // Skips static destructors: the window and the toolkit are still on the
    // stack below the handler that ends the program.
    std::_Exit(EXIT_SUCCESS);
}

std::string Runtime::programDirectory() const { return base::programDirectory(); }

// The program's paths are UTF-8 on every system.
std::string Runtime::dataFile(std::string_view file) const
{
    const std::string directory = base::dataDirectory(programDirectory());
    return directory.empty() ? std::string() : base::inDirectory(directory, file);
}

}  // namespace forms
