#include "platform/sound/Wave.h"

#include <cstring>

namespace {

std::uint32_t Le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kHighestRate = 768000;
// Below any rate a recording is made at. A damaged rate field could otherwise make a recording
// of one second play (and a synchronous one block) for hours, and the sound card's resampling
// of it take gigabytes.
constexpr std::uint32_t kLowestRate = 1000;

// Reads a "fmt " chunk; false when it does not describe PCM the devices can play.
bool ReadFormat(const std::uint8_t* p, std::size_t length, Wave& wave)
{
    if (length < 16)
        return false;
    std::uint16_t tag = Le16(p);
    if (tag == kFormatExtensible) {
        // The sub-format's first two bytes carry the plain format tag.
        if (length < 40 || Le16(p + 16) < 22)
            return false;
        tag = Le16(p + 24);
    }
    if (tag != kFormatPcm)
        return false;
    std::uint16_t channels = Le16(p + 2);
    std::uint32_t rate = Le32(p + 4);
    std::uint16_t bits = Le16(p + 14);
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < kLowestRate || rate > kHighestRate)
        return false;
    // The block alignment and byte rate fields are redundant; they are recomputed, not trusted.
    wave.channels = channels;
    wave.sampleRate = static_cast<int>(rate);
    wave.bitsPerSample = bits;
    return true;
}

} // namespace

std::optional<Wave> ParseWave(std::span<const std::uint8_t> bytes)
{
    const std::uint8_t* p = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return std::nullopt;

    Wave wave;
    bool haveFormat = false;
    bool haveData = false;
    std::span<const std::uint8_t> data;
    std::size_t at = 12;
    while (size - at >= 8 && !(haveFormat && haveData)) {
        const std::uint8_t* chunk = p + at;
        std::uint32_t claimed = Le32(chunk + 4);
        std::size_t available = size - at - 8;
        if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
            std::size_t length = claimed;
            if (claimed == 0 || claimed == 0xFFFFFFFFu || claimed > available)
                length = available;
            data = bytes.subspan(at + 8, length);
            haveData = true;
            at += 8 + length;
        } else {
            if (claimed > available)
                break;  // a chunk cut short: nothing after it can be found
            if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
                if (!ReadFormat(chunk + 8, claimed, wave))
                    return std::nullopt;
                haveFormat = true;
            }
            at += 8 + claimed;
        }
        at += at & 1;  // chunks are padded to an even length
        if (at > size)
            break;
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    std::size_t frameBytes = static_cast<std::size_t>(wave.FrameBytes());
    wave.samples = data.first(data.size() / frameBytes * frameBytes);
    return wave;
}

std::uint64_t Fnv1a64(std::span<const std::uint8_t> bytes)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}
