#pragma once
// WaveFileMicrophone: a microphone that hears a wave file (16-bit PCM, mono or stereo, any rate)
// played on the virtual clock from the moment the microphone is made: at the clock's time t it
// hears the file's frame (t - start) x rate. Stereo is heard as the mean of its two channels.
// Past the end of the file it hears nothing, as a microphone that stopped. The clock in use must
// be a virtual clock (VirtualClockInUse).

#include <string>
#include <vector>

#include "platform/sound/Microphone.h"

class WaveFileMicrophone final : public Microphone {
public:
    // The file's bytes; a file that is no 16-bit PCM wave leaves the microphone with a Problem.
    explicit WaveFileMicrophone(std::vector<std::uint8_t> bytes);

    int SampleRate() const override { return rate_; }
    std::string Problem() const override { return problem_; }
    void StartTake(double maxSeconds) override;
    void PauseTake() override;
    void ResumeTake() override;
    std::vector<std::int16_t> StopTake() override;

    // When the file started playing (date-time).
    double Start() const { return start_; }

private:
    std::size_t frameNow() const;
    void hearUntilNow();

    std::vector<std::int16_t> mono_;  // the whole file, mixed to mono
    int rate_ = 48000;
    std::string problem_;
    double start_ = 0;
    std::size_t heardUpTo_ = 0;       // the frame the running take has heard up to
    TakeBuffer take_;
};
