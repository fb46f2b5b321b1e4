#pragma once
// Wave: the format and samples of a RIFF wave held in memory, and the checks that decide whether
// the bytes can be played at all.
//
// The parser never reads past the bytes it is given. Lengths written by the producer are not
// trusted: a RIFF length that disagrees with the bytes is ignored, and a data chunk that claims
// more than is there (or 0, or the "unknown" 0xFFFFFFFF streaming writers leave behind) covers
// the bytes actually present. Only uncompressed PCM of 8 or 16 bits, mono or stereo, is played.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct Wave {
    int channels = 0;           // 1 or 2
    int sampleRate = 0;         // frames per second
    int bitsPerSample = 0;      // 8 (unsigned) or 16 (signed, little-endian)
    std::span<const std::uint8_t> samples;  // whole frames only, a view into the parsed bytes

    int FrameBytes() const { return channels * bitsPerSample / 8; }
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(FrameBytes()); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

// The wave in `bytes`, or nothing when they are not a playable wave.
std::optional<Wave> ParseWave(std::span<const std::uint8_t> bytes);

// FNV-1a, 64 bits: the content hash by which recorded sounds are told apart.
std::uint64_t Fnv1a64(std::span<const std::uint8_t> bytes);
