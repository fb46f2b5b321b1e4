#pragma once
// A sound device that writes every sound into the trace before handing it to the real device
// (the sound card's, or the capture device of headless runs).

#include "platform/sound/SoundDevice.h"

class Trace;

class TracingSoundDevice final : public SoundDevice {
public:
    TracingSoundDevice(SoundDevice& inner, Trace& trace) : inner_(inner), trace_(trace) {}

    bool Play(const Wave& wave, std::span<const std::uint8_t> file, bool synchronous) override;
    void Stop() override { inner_.Stop(); }
    bool Playing() const override { return inner_.Playing(); }

private:
    SoundDevice& inner_;
    Trace& trace_;
};
