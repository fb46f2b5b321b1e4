#pragma once
// Microphone: where the patient's spoken answers come from. A take gathers what the microphone
// hears from StartTake to StopTake as mono 16-bit samples at the microphone's rate, leaves out
// what is heard between PauseTake and ResumeTake, and keeps at most the length it was started
// with. A microphone that stops hearing in the middle of a take (unplugged, the file at its end)
// keeps what it had heard.
//
// Two kinds: the system's default capture device (SdlMicrophone) in a window, and a wave file
// played on the virtual clock (WaveFileMicrophone) headless, so that a test knows exactly what
// each take must hold.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class Microphone {
public:
    virtual ~Microphone() = default;

    // Frames a second of every take.
    virtual int SampleRate() const = 0;
    // Why nothing can be heard (the device could not be opened, or went away); empty while the
    // microphone works.
    virtual std::string Problem() const = 0;

    // Starts a take, dropping one that runs. At most `maxSeconds` of it are kept.
    virtual void StartTake(double maxSeconds) = 0;
    // Leaves out what is heard until ResumeTake (nothing without a running take).
    virtual void PauseTake() = 0;
    virtual void ResumeTake() = 0;
    // Ends the take and hands over what was kept (nothing without a take).
    virtual std::vector<std::int16_t> StopTake() = 0;
};

// What a take has kept so far: the samples heard while it ran and was not paused, up to its
// limit. Safe to feed from another thread (a capture device's callback) while the event loop
// starts, pauses and stops the take.
class TakeBuffer {
public:
    void Start(std::size_t maxFrames);
    void Pause();
    void Resume();
    std::vector<std::int16_t> Stop();
    // Mono frames heard now; kept when a take runs and is not paused, up to its limit.
    void Heard(std::span<const std::int16_t> frames);
    bool Listening() const;

private:
    mutable std::mutex mutex_;
    bool running_ = false;
    bool paused_ = false;
    std::size_t maxFrames_ = 0;
    std::vector<std::int16_t> frames_;
};
