// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "sound/mixer/wave_file.h"

#include "sound/mixer/mixer_media.h"
#include "sound/mixer/sdl_lock.h"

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

// Memory that SDL allocated, freed by SDL.
struct SdlFree {
    void operator()(std::uint8_t* bytes) const { SDL_free(bytes); }
};
using SdlBytes = std::unique_ptr<std::uint8_t, SdlFree>;

// A copy of `size` bytes in the program's own memory.
Pcm copied(const std::uint8_t* bytes, std::uint32_t size)
{
    Pcm pcm{std::make_unique_for_overwrite<std::uint8_t[]>(size), size};
    std::memcpy(pcm.bytes.get(), bytes, size);
    return pcm;
}

std::uint32_t littleEndian32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::uint16_t littleEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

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

bool looksLikeWave(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kFormat = 16;
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0
        || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0 || !chunksFit(bytes))
        return false;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    bool format = false;
    std::optional<std::uint64_t> data;
    for (std::size_t at = kHeader; at + kChunkHeader <= bytes.size();) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = littleEndian32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= kFormat) {
            const std::uint8_t* body = chunk + kChunkHeader;
            format = littleEndian16(body + 2) > 0 && littleEndian32(body + 4) > 0;
            byteRate = littleEndian32(body + 8);
            blockAlign = littleEndian16(body + 12);
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            data = size;
        }
        at += kChunkHeader + size + (size & 1);
    }
    return format && byteRate > 0 && blockAlign > 0 && data && *data >= blockAlign
        && *data <= std::uint64_t{kLongestSoundSeconds} * byteRate;
}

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
    if (bytes.size() > kLargestWaveFile || !looksLikeWave(bytes))
        return std::nullopt;
    const std::lock_guard sdl(sdlLock());
    SDL_AudioSpec wave = {};
    std::uint8_t* raw = nullptr;
    std::uint32_t size = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wave, &raw, &size)
        == nullptr)
        return std::nullopt;
    SdlBytes decoded(raw);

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
    if (built == 0)
        return copied(decoded.get(), size - size % kOutputFrameBytes);
    // SDL converts in place, in a buffer of len_mult times the input; it is
    // the program's own, so that the sound keeps it without a copy.
    cvt.len = static_cast<int>(size - size % frameBytes);
    Pcm converted{
        std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult)),
        0};
    cvt.buf = converted.bytes.get();
    std::memcpy(cvt.buf, decoded.get(), static_cast<std::size_t>(cvt.len));
    decoded.reset();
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
