// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/wave_file.h"

#include "sound/mixer/mixer_media.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sound {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) { }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

Pcm adopt(std::uint8_t* bytes, std::uint32_t size)
{
    return Pcm{std::unique_ptr<std::uint8_t, Pcm::Free>(bytes), size};
}

std::uint32_t littleEndian32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// Whether every chunk after the RIFF WAVE header lies within the bytes. SDL
// allocates a chunk's declared size before it reads it, so a file of a few
// bytes whose data chunk claims a gigabyte would take a gigabyte.
bool chunksFit(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    std::size_t at = kHeader;
    while (at + kChunkHeader <= bytes.size()) {
        const std::uint64_t size = littleEndian32(bytes.data() + at + 4);
        const std::size_t body = at + kChunkHeader;
        if (size > bytes.size() - body)
            return false;
        // Chunks start on even offsets.
        at = body + static_cast<std::size_t>(size + (size & 1));
    }
    return true;
}

}  // namespace

void Pcm::Free::operator()(std::uint8_t* bytes) const { SDL_free(bytes); }

std::optional<std::vector<std::uint8_t>> readSoundFile(const std::string& path)
{
    // O_NONBLOCK lets a FIFO open without a writer; on a regular file it
    // changes nothing. O_NOCTTY keeps a terminal named as a sound from
    // becoming the program's controlling terminal.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return std::nullopt;
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0
        || static_cast<std::uintmax_t>(status.st_size) > kLargestWaveFile)
        return std::nullopt;

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got > 0)
            filled += static_cast<std::size_t>(got);
        else if (got == 0)
            break;  // the file shrank since the check
        else if (errno != EINTR)
            return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<Pcm> decodeWave(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > kLargestWaveFile || !chunksFit(bytes))
        return std::nullopt;
    SDL_AudioSpec wave = {};
    std::uint8_t* raw = nullptr;
    std::uint32_t size = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wave, &raw, &size)
        == nullptr)
        return std::nullopt;
    Pcm decoded = adopt(raw, size);

    const std::uint32_t frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
    if (frameBytes == 0 || wave.freq <= 0)
        return std::nullopt;
    const std::uint64_t frames = size / frameBytes;
    if (frames == 0 || frames > std::uint64_t{kLongestSoundSeconds} * static_cast<std::uint64_t>(wave.freq))
        return std::nullopt;

    SDL_AudioCVT cvt = {};
    const int built
        = SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, AUDIO_S16SYS, kOutputChannels, kOutputRate);
    if (built < 0)
        return std::nullopt;
    if (built == 0) {
        decoded.size -= decoded.size % kOutputFrameBytes;
        return decoded;
    }
    cvt.len = static_cast<int>(size - size % frameBytes);
    cvt.buf = static_cast<std::uint8_t*>(
        SDL_calloc(1, static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult)));
    if (cvt.buf == nullptr)
        return std::nullopt;
    Pcm converted = adopt(cvt.buf, 0);
    std::memcpy(cvt.buf, decoded.bytes.get(), static_cast<std::size_t>(cvt.len));
    decoded = {};
    if (SDL_ConvertAudio(&cvt) < 0 || cvt.len_cvt < kOutputFrameBytes)
        return std::nullopt;
    converted.size = static_cast<std::uint32_t>(cvt.len_cvt);
    return converted;
}

std::optional<Pcm> loadWave(const std::string& path)
{
    const auto bytes = readSoundFile(path);
    if (!bytes)
        return std::nullopt;
    return decodeWave(*bytes);
}

}  // namespace sound
