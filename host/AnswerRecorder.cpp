/*
 * Each closed take is handed to its own asynchronous encoding job, whose future waits in a map
 * under the task number. Calls are expected as opened, paused or resumed, closed; without a
 * microphone or an open task they do nothing. Collecting the takes closes the running one, then
 * waits for every job.
 */
#include "host/AnswerRecorder.h"

#include <vector>

#include "host/OggOpus.h"
#include "platform/sound/Microphone.h"

AnswerRecorder::~AnswerRecorder()
{
    // A training that ends without its takes collected still lets the encoders finish.
    for (auto& [number, future] : encoding_)
        if (future.valid())
            future.wait();
}

void AnswerRecorder::AnswerOpened(int number)
{
    if (!microphone_ || number <= 0)
        return;
    microphone_->StartTake(kMaxTakeSeconds);
    open_ = number;
}

void AnswerRecorder::AnswerPaused()
{
    if (microphone_ && open_)
        microphone_->PauseTake();
}

void AnswerRecorder::AnswerResumed()
{
    if (microphone_ && open_)
        microphone_->ResumeTake();
}

void AnswerRecorder::AnswerClosed()
{
    if (!microphone_ || !open_)
        return;
    std::vector<std::int16_t> take = microphone_->StopTake();
    int rate = microphone_->SampleRate();
    // The job owns the moved samples, so the microphone can start another take at once.
    encoding_[open_] = std::async(std::launch::async, [samples = std::move(take), rate]() {
        std::string error;
        std::string file = EncodeOggOpus(samples, rate, error);
        // The exception travels in the future and comes out at get() in TakeFiles, which turns it
        // into a line of `problems`.
        if (file.empty())
            throw std::runtime_error(error);
        return file;
    });
    open_ = 0;
}

std::map<int, std::string> AnswerRecorder::TakeFiles(std::string& problems)
{
    AnswerClosed();
    std::map<int, std::string> files;
    for (auto& [number, future] : encoding_) {
        try {
            files[number] = future.get();
        } catch (const std::exception& e) {
            problems += "task " + std::to_string(number) + ": " + e.what() + "\n";
        }
    }
    encoding_.clear();
    return files;
}
