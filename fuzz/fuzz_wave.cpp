// Wave sounds on arbitrary bytes, played into the capture device of headless runs: the input is
// a recording entry of an archive, played from the reader's sound buffer synchronously and then
// asynchronously (PlayWav), and once more straight from a buffer of exactly its own size, so that
// a read past the wave's bytes is caught. Every sound that starts must be recorded with the
// wave's size and hash and a sane length, and a synchronous one moves the clock by its length.

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/sound/CaptureSoundDevice.h"
#include "platform/sound/PlaySound.h"
#include "platform/sound/Wave.h"
#include "platform/sys/Clock.h"
#include "resdat/ResDatFile.h"

namespace {

void checkLast(const fuzz::World& world, std::span<const std::uint8_t> bytes, bool synchronous)
{
    const auto& sounds = world.sound.Sounds();
    fuzz::Check(!sounds.empty(), "a sound started but was not recorded");
    const CapturedSound& s = sounds.back();
    fuzz::Check(s.bytes == bytes.size() && s.hash == Fnv1a64(bytes), "recorded wave bytes");
    fuzz::Check(std::isfinite(s.seconds) && s.seconds >= 0, "sound length");
    fuzz::Check(s.synchronous == synchronous, "recorded synchronous flag");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::MemoryFile file;
    fuzz::World& world = fuzz::TheWorld();
    world.Reset();
    std::span<const std::uint8_t> bytes(data, size);
    file.Set(fuzz::ArchiveOf({{"w:\\kot.wav", std::string(reinterpret_cast<const char*>(data), size)}}));

    // The parser decides; the device must agree with it.
    std::optional<Wave> wave = ParseWave(bytes);
    if (wave) {
        fuzz::Check(wave->FrameBytes() > 0 && wave->samples.size() % static_cast<std::size_t>(wave->FrameBytes()) == 0,
                    "whole frames");
        fuzz::Check(wave->samples.data() >= data && wave->samples.data() + wave->samples.size() <= data + size,
                    "samples outside the wave");
    }
    if (wave)
        fuzz::Show("wave: %d channels, %d Hz, %d bits, %zu frames", wave->channels, wave->sampleRate,
                   wave->bitsPerSample, wave->Frames());
    else
        fuzz::Show("not a playable wave");
    {
        RESDATFILE reader(file.Path());
        double before = world.clock.Now();
        int played = reader.PlayWav("W:\\KOT.WAV", SND_SYNC);
        fuzz::Check(played == (wave ? 1 : 0), "synchronous play result");
        if (played) {
            checkLast(world, bytes, true);
            double moved = (world.clock.Now() - before) * 86400.0;
            fuzz::Check(std::fabs(moved - world.sound.Sounds().back().seconds) < 1e-3 + 1e-9 * moved,
                        "the clock moved by another length");
        }
        played = reader.PlayWav("w:\\kot.wav", SND_ASYNC);
        fuzz::Check(played == (wave ? 1 : 0), "asynchronous play result");
        if (played)
            checkLast(world, bytes, false);
        // The reader goes while the sound may still play from its buffer: it stops it first.
    }
    fuzz::Check(!world.sound.Playing(), "a sound plays on after its reader went");

    // Straight from memory of exactly the wave's size.
    std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[size ? size : 1]);
    std::copy(data, data + size, exact.get());
    int played = PlaySoundA(size ? exact.get() : nullptr, nullptr, SND_MEMORY | SND_ASYNC, size);
    if (size) {
        fuzz::Check(played == (wave ? 1 : 0), "play from memory");
        if (played)
            checkLast(world, bytes, false);
    }
    PlaySoundA(nullptr, nullptr, 0);
    return 0;
}
