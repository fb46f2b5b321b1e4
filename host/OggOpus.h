#pragma once
// A take of the microphone as a small file: Opus in Ogg (mono, about 24 kbit/s, 20 ms frames),
// as players and browsers take it, and back (for checks and tests).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The mono samples at `rate` frames a second as an Ogg Opus file. Rates Opus does not take
// (8, 12, 16, 24 and 48 kHz are taken as they are) are resampled to 48 kHz. Empty with the
// reason in `error` when the encoder fails.
std::string EncodeOggOpus(std::span<const std::int16_t> samples, int rate, std::string& error);

struct DecodedOpus {
    std::vector<std::int16_t> samples;  // mono, 48 kHz, the pre-skip and the end's padding removed
    int inputRate = 0;                  // the rate the samples were recorded at
};
// The file's samples; false with the reason when it is no mono Ogg Opus file.
bool DecodeOggOpus(std::span<const std::uint8_t> file, DecodedOpus& out, std::string& error);
