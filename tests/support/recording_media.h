#pragma once

#include "sound/media_commands.h"

#include <string>
#include <vector>

// Records every command and answers each with the same result.
class RecordingMedia : public sound::MediaCommands {
public:
    std::vector<std::string> commands;
    std::int32_t result = sound::kOk;

    std::int32_t send(std::string_view command) override
    {
        commands.emplace_back(command);
        return result;
    }
};
