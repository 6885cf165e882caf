#pragma once

#include "sound/media_commands.h"

#include <functional>
#include <string>
#include <vector>

// Records every command and answers each with the same result. onSend runs as
// a command arrives, so a test can look at the window at that moment.
class RecordingMedia : public sound::MediaCommands {
public:
    std::vector<std::string> commands;
    std::int32_t result = sound::kOk;
    std::function<void(const std::string&)> onSend;

    std::int32_t send(std::string_view command) override
    {
        commands.emplace_back(command);
        if (onSend)
            onSend(commands.back());
        return result;
    }
};
