#pragma once
// A decoded recording made ready to play: the silence at both ends cut relative to the
// recording's own level (so a word recorded quietly keeps its soft first and last consonants),
// a margin of the recording itself kept around the word, and one gain for the whole that
// brings it to one loudness (EBU R128, libebur128) without pushing its true peak past a
// ceiling. What would make it sound wrong (clipping, room noise, a level too low to raise
// cleanly) is told as notes; a recording with no sound in it is refused.

#include <cstdint>
#include <string>
#include <vector>

namespace material {

inline constexpr int kSampleRate = 22050;
// The loudness every recording is brought to (LUFS), and the ceiling its true peak stays below
// (dBTP).
inline constexpr double kLoudness = -20.0;
inline constexpr double kPeakCeiling = -1.0;
// Sound this far below the loudest 10 ms of a recording, or hardly above its quietest tenth
// (the room), is taken for silence at its ends.
inline constexpr double kSilenceBelowLoudest = 35.0;
// Kept of the recording before the first and after the last sound above that level, for soft
// onsets and endings; at least kLeadIn and kTail in all, silence added where the file has less.
inline constexpr double kMarginBefore = 0.10, kMarginAfter = 0.20;
inline constexpr double kLeadIn = 0.05, kTail = 0.12;
// Notes: a peak below kQuietPeak dBFS is too quiet to raise without raising the noise with it;
// a word less than kNoisySnr dB above the sound around it is noisy.
inline constexpr double kQuietPeak = -40.0;
inline constexpr double kNoisySnr = 20.0;
// No sound at all: the loudest 10 ms below this (dBFS).
inline constexpr double kSilentLevel = -75.0;

struct Levelled {
    std::vector<std::int16_t> samples;  // mono, kSampleRate
    std::vector<std::string> notes;     // what the therapist should know about the recording
    double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Mono samples at kSampleRate. Throws MaterialError (without a file name; the caller adds it)
// when there is no sound in them.
Levelled LevelRecording(const std::vector<std::int16_t>& samples);

// The version of the loudness measurement, for the keys of converted files.
std::string LevellingVersion();

// The samples as a RIFF wave: 16-bit PCM, mono, kSampleRate.
std::string WaveBytes(const std::vector<std::int16_t>& samples);

} // namespace material
