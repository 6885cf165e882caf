// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/scoped.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace test_support {

// Changes process state in constructors, each keeping what its destructor needs to put things
// back. StderrCapture holds a TempDir, which is destroyed only after the destructor's body has
// restored descriptor 2.
TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "omikuji-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name)
{
    // Copied before setenv, which may invalidate getenv's pointer. had_ tells a variable set to
    // empty text from one that was not set.
    if (const char* old = std::getenv(name)) {
        had_ = true;
        old_ = old;
    }
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (had_)
        setenv(name_.c_str(), old_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}

StderrCapture::StderrCapture()
{
    // Text still buffered belongs to the old stderr, so it must leave before descriptor 2 changes.
    std::fflush(stderr);
    saved_ = dup(2);
    const int file = open((dir_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    ::close(file);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    dup2(saved_, 2);
    ::close(saved_);
}

std::string StderrCapture::text() const
{
    std::fflush(stderr);
    std::ifstream file(dir_ / "stderr", std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

}  // namespace test_support
