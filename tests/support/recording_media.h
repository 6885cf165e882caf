// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/media_commands.h"

#include <functional>
#include <string>
#include <vector>

// Records every command and its result, and counts the hints to prepare. It
// answers each command with `result`, or passes it on to a real output when
// given one. onSend runs as a command arrives, so a test can look at the
// window at that moment.
class RecordingMedia : public sound::MediaCommands {
public:
    RecordingMedia() = default;
    explicit RecordingMedia(sound::MediaCommands& output) : output_(&output) { }

    std::vector<std::string> commands;
    std::vector<std::int32_t> results;
    int prepares = 0;
    std::int32_t result = sound::kOk;
    std::function<void(const std::string&)> onSend;

    std::int32_t send(std::string_view command) override
    {
        commands.emplace_back(command);
        if (onSend)
            onSend(commands.back());
        results.push_back(output_ ? output_->send(command) : result);
        return results.back();
    }
    void prepare() override
    {
        ++prepares;
        if (output_)
            output_->prepare();
    }
    void shutdown() override
    {
        if (output_)
            output_->shutdown();
    }

private:
    sound::MediaCommands* output_ = nullptr;
};
