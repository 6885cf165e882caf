// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The audio output on Windows: the system's own media control interface.
// Each path is one MCI device under an alias of ours, so different paths play
// over each other, as the mixer's devices do on Linux.
#include "sound/command_parser.h"
#include "sound/sound_output.h"

#include <windows.h>
#include <mmsystem.h>

#include <map>
#include <mutex>
#include <string>

namespace sound {
namespace {

std::wstring wide(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring text(size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), text.data(), size);
    return text;
}

// MCI parses a quoted path verbatim: no escapes, and a Windows path cannot
// hold the quote.
MCIERROR openDevice(const std::wstring& path, const std::wstring& alias)
{
    const std::wstring command = L"open \"" + path + L"\" type waveaudio alias " + alias;
    return mciSendStringW(command.c_str(), nullptr, 0, nullptr);
}

MCIERROR mci(const std::wstring& command, std::wstring* answer = nullptr)
{
    wchar_t buffer[64] = {};
    const MCIERROR error = mciSendStringW(command.c_str(), buffer, UINT(std::size(buffer)), nullptr);
    if (answer)
        *answer = buffer;
    return error;
}

bool fileProblem(MCIERROR error)
{
    switch (error) {
    case MCIERR_FILE_NOT_FOUND:
    case MCIERR_INVALID_FILE:
    case MCIERR_FILE_READ:
    case MCIERR_FILENAME_REQUIRED:
    case MCIERR_UNSUPPORTED_FUNCTION: return true;
    default: return false;
    }
}

class MciMedia final : public MediaCommands {
public:
    ~MciMedia() override { shutdown(); }

    std::int32_t send(std::string_view command) override
    {
        ParsedCommand parsed = parseCommand(command);
        if (parsed.result != kOk)
            return parsed.result;
        std::lock_guard lock(mutex_);
        if (shutDown_)
            return kNoAudioOutput;
        const auto device = devices_.find(parsed.path);
        if (parsed.verb == Verb::kClose) {
            if (device == devices_.end())
                return kDeviceNotOpen;
            mci(L"close " + device->second);
            devices_.erase(device);
            return kOk;
        }
        if (device != devices_.end())
            return mci(L"play " + device->second + L" from 0") == 0 ? kOk : kPlaybackFailed;
        std::wstring alias;
        if (const std::int32_t opened = open(parsed.path, alias); opened != kOk)
            return opened;
        // A failed command changes nothing: a device that cannot start is
        // not kept open.
        if (mci(L"play " + alias + L" from 0") != 0) {
            mci(L"close " + alias);
            return kPlaybackFailed;
        }
        devices_.emplace(parsed.path, alias);
        return kOk;
    }

    void shutdown() override
    {
        std::lock_guard lock(mutex_);
        shutDown_ = true;
        for (const auto& [path, alias] : devices_)
            mci(L"close " + alias);
        devices_.clear();
    }

private:
    std::int32_t open(const std::string& utf8Path, std::wstring& alias)
    {
        std::wstring path = wide(utf8Path);
        if (path.empty())
            return kCannotOpenFile;
        for (wchar_t& c : path) {
            if (c == L'/')
                c = L'\\';
        }
        // The same bounds as the mixer's: MCI would read a device or a huge
        // file as readily as a sound.
        WIN32_FILE_ATTRIBUTE_DATA file{};
        if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file)
            || (file.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0
            || (std::uint64_t(file.nFileSizeHigh) << 32 | file.nFileSizeLow) > kLargestWaveFile)
            return kCannotOpenFile;

        alias = L"omikuji" + std::to_wstring(++lastAlias_);
        MCIERROR error = openDevice(path, alias);
        if (error != 0) {
            // MCI may fail to open a long path outside the ANSI code page
            // (as under wine) that its 8.3 form opens.
            wchar_t shortPath[MAX_PATH];
            const DWORD length = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
            if (length > 0 && length < MAX_PATH && path != shortPath)
                error = openDevice(shortPath, alias);
        }
        if (error != 0)
            return fileProblem(error) ? kCannotOpenFile : kNoAudioOutput;

        std::wstring length;
        if (mci(L"set " + alias + L" time format milliseconds") != 0
            || mci(L"status " + alias + L" length", &length) != 0
            || _wtoi64(length.c_str()) > std::int64_t{kLongestSoundSeconds} * 1000) {
            mci(L"close " + alias);
            return kCannotOpenFile;
        }
        return kOk;
    }

    std::mutex mutex_;
    std::map<std::string, std::wstring> devices_;  // path -> alias
    unsigned lastAlias_ = 0;
    bool shutDown_ = false;
};

}  // namespace

std::unique_ptr<MediaCommands> openSoundOutput() { return std::make_unique<MciMedia>(); }

// MCI plays through the system's mixer under the program's own name: there is
// nothing to add.
void describeToSoundServer() { }

}  // namespace sound
