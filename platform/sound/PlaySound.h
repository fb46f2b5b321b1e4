#pragma once
// The system's sound calls: PlaySoundA plays a wave from memory or from a file, or stops the
// sound playing; sndPlaySoundA plays a file. Both go to the application's sound device.
//
// Results are non-zero when the sound started (for a synchronous sound: when it has been played
// to its end) and 0 when the bytes are not a playable wave, the file cannot be read or there is
// no sound device. No default sound stands in for one that cannot be played.

#include <cstddef>

inline constexpr unsigned SND_SYNC = 0x0000;       // return when the sound has ended
inline constexpr unsigned SND_ASYNC = 0x0001;      // return at once; the sound plays on
inline constexpr unsigned SND_NODEFAULT = 0x0002;  // no default sound when this one fails (always so here)
inline constexpr unsigned SND_MEMORY = 0x0004;     // the sound is a wave in memory
inline constexpr unsigned SND_LOOP = 0x0008;       // repeat (not supported: the call fails)
inline constexpr unsigned SND_NOSTOP = 0x0010;     // fail rather than cut off a sound playing
inline constexpr unsigned SND_PURGE = 0x0040;      // stop the sound playing
inline constexpr unsigned SND_FILENAME = 0x00020000;  // the sound is a file name

// `sound` null (or SND_PURGE): stops the sound playing and returns non-zero.
// SND_MEMORY: `sound` points at a wave of `size` bytes; nothing past them is read (without a
//   size there is nothing to play and the call fails).
// Otherwise `sound` is the NUL-terminated name of a wave file. `module` is not used.
// Any new sound first cuts off the one playing, even when the new one then fails.
int PlaySoundA(const void* sound, void* module, unsigned flags, std::size_t size = 0);

// Plays the wave file `file` with SND_SYNC or SND_ASYNC (SND_NODEFAULT, SND_NOSTOP apply);
// a null name stops the sound playing.
int sndPlaySoundA(const char* file, unsigned flags);
