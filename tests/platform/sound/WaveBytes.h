/*
 * The fields describe the format and `samples` holds the raw data; Build puts a 44-byte header
 * before them. Tests change fields between filling and building, and nothing is checked for sense,
 * so impossible formats can be written too.
 */
#pragma once
// Builds RIFF wave bytes for the sound tests, with every length open to damage.

#include <cstdint>
#include <string>
#include <vector>

struct WaveBytes {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 8;
    std::vector<std::uint8_t> samples;

    static void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
    {
        // Low byte first whatever the host's order, as RIFF requires.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    static void Put16(std::vector<std::uint8_t>& out, std::uint16_t v)
    {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    static void PutId(std::vector<std::uint8_t>& out, const char* id)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(id[i]));
    }

    // The 16-byte body alone, so that a test can patch or extend it before placing it in a chunk.
    std::vector<std::uint8_t> Format() const
    {
        std::vector<std::uint8_t> f;
        Put16(f, tag);
        Put16(f, channels);
        Put32(f, rate);
        // Bytes per second, then bytes per frame: 22050 Hz, stereo, 16 bits give 88200 and 4.
        Put32(f, rate * channels * bits / 8);
        Put16(f, static_cast<std::uint16_t>(channels * bits / 8));
        Put16(f, bits);
        return f;
    }

    // `dataLength` and `riffLength` replace the true lengths when given (damage).
    std::vector<std::uint8_t> Build(std::int64_t dataLength = -1, std::int64_t riffLength = -1) const
    {
        std::vector<std::uint8_t> out;
        PutId(out, "RIFF");
        // Holds the place of the RIFF length, filled in once the total is known.
        Put32(out, 0);
        PutId(out, "WAVE");
        std::vector<std::uint8_t> f = Format();
        PutId(out, "fmt ");
        Put32(out, static_cast<std::uint32_t>(f.size()));
        out.insert(out.end(), f.begin(), f.end());
        PutId(out, "data");
        // Only a negative argument means the true length; zero is written as zero.
        Put32(out, static_cast<std::uint32_t>(dataLength >= 0 ? dataLength : samples.size()));
        out.insert(out.end(), samples.begin(), samples.end());
        // Leaves out the eight bytes of the id and this length: 124 bytes in all give 116.
        std::uint32_t riff = static_cast<std::uint32_t>(riffLength >= 0 ? riffLength : out.size() - 8);
        for (int i = 0; i < 4; ++i)
            out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
        return out;
    }

    // Mono 8-bit at 8000 Hz: `ms` milliseconds of a square wave.
    static WaveBytes Tone(int ms, std::uint8_t level = 200)
    {
        WaveBytes w;
        // Eight samples make a millisecond and sixteen a period, so the tone is 500 Hz, swinging
        // between 200 and 56 around the 8-bit midpoint 128.
        for (int i = 0; i < 8 * ms; ++i)
            w.samples.push_back(static_cast<std::uint8_t>(i % 16 < 8 ? level : 256 - level));
        return w;
    }
};
