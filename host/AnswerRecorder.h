#pragma once
// AnswerRecorder: the patient's spoken answers of one training, one take a task, from the
// opening of the answer to its verdict (pauses left out, at most kMaxTakeSeconds), each encoded
// as Ogg Opus on a worker thread so that the event loop never waits for the encoder. The host
// drives it from the module's task journal and collects the files with the task rows when the
// training ends.

#include <future>
#include <map>
#include <memory>
#include <string>

class Microphone;

class AnswerRecorder {
public:
    static constexpr double kMaxTakeSeconds = 30.0;

    // Records from `microphone` (not owned; null records nothing).
    explicit AnswerRecorder(Microphone* microphone) : microphone_(microphone) {}
    ~AnswerRecorder();

    // The answer of task `number` (from 1) opens: a take starts, dropping one left running.
    void AnswerOpened(int number);
    void AnswerPaused();
    void AnswerResumed();
    // The verdict of the task whose answer is open: its take ends and goes to the encoder.
    void AnswerClosed();

    // The encoded takes of the training by task number, waiting for the encoder to finish;
    // the recorder is empty afterwards. Takes that could not be encoded are left out and named
    // in `problems` (one line each).
    std::map<int, std::string> TakeFiles(std::string& problems);

private:
    Microphone* microphone_;
    int open_ = 0;  // the task whose take runs, 0: none
    std::map<int, std::future<std::string>> encoding_;
};
