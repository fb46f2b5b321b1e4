#pragma once
// One run of the host: the application and screen, the backend (window or headless), the sound
// device, the module loaded and driven through its entry points in their order, the settings
// window, the trainings, and what is written about them (standard output, trace, history).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/AnswerRecorder.h"
#include "host/HostJournal.h"
#include "host/ModuleLibrary.h"
#include "host/Options.h"
#include "host/RecordStore.h"
#include "host/Script.h"
#include "host/Trace.h"

class Microphone;
class PatientChoice;
class SoundDevice;
class TApplication;
class THostSettingsWindow;

class HostSession {
public:
    explicit HostSession(HostOptions options);
    ~HostSession();

    // Runs everything; returns the exit status.
    int Run();

    // --- for the script runner ---
    TApplication& App() { return *app_; }
    THostSettingsWindow* Window() { return window_; }
    bool TrainingRunning() const { return trainingRunning_; }
    // The host values of the next training started with "Rozpocznij trening".
    void SetStartValues(long first, long second);
    Trace& GetTrace() { return trace_; }
    // Writes the dialogs shown since the last call into the trace.
    void NoteDialogs();
    // The module's identifier (UTF-8), the prefix of its settings page's control names.
    const std::string& ModuleId() const { return moduleId_; }

    // The module's callback lands here.
    void Results(const TRN_RESULTS& results);

private:
    int runWithModule(const std::vector<ScriptCommand>& commands);
    void startTraining();
    void showSummary(const std::string& note);
    // Tells the therapist, in a message box to acknowledge, that the last training's results
    // could not be stored.
    void sayNotStored();
    // The window's line of where the records are and how many trainings wait to be sent.
    void showRecordsPlace();
    // "Zapisz uwagi": the note of the settings window onto the last training stored.
    void saveNote();
    // Whether the chosen patient's answers are to be recorded.
    bool recordsAnswers() const;
    // The microphone to record from (headless: the wave file, if given; in a window the
    // system's default capture device, opened now), and why it cannot be used (empty: it can).
    Microphone* microphone(std::string& problem);
    // The box's line after it changed: what is recorded, or why nothing is.
    void showRecording();
    // Nothing is being recorded, and why: on the box's line, and once on standard error and in
    // the trace.
    void sayNotRecording(const std::string& why);

    HostOptions options_;
    ModuleLibrary module_;
    TApplication* app_ = nullptr;
    THostSettingsWindow* window_ = nullptr;
    Trace trace_;
    // The tasks of the training running, reported by the module, stored with its results.
    HostJournal journal_{trace_};
    std::string moduleId_;         // UTF-8
    std::string title_;            // UTF-8
    std::string home_;             // where the archive is looked for
    bool contentLoaded_ = true;
    bool trainingRunning_ = false;
    long nextFirst_ = 0, nextSecond_ = 0;
    std::size_t dialogsTraced_ = 0;
    // What the summary shows of the last training: empty until the module reports it.
    std::optional<TRN_RESULTS> last_;
    // The last training stored (its uid; empty until one is) and the note saved on it.
    std::string noteUid_, note_;
    // Where the patients' records are kept.
    std::unique_ptr<RecordStore> store_;
    std::string storeError_;  // why it could not be opened (the window says so, then ends)
    // The patient chosen (while the window is there).
    std::unique_ptr<PatientChoice> patients_;
    // Why the last training's results could not be stored (empty: they were, or none came).
    std::string notStored_;
    int notStoredCount_ = 0;
    std::string storeNote_;  // what the window says of the move from the old folders
    bool storeWarning_ = false;
    // The patient's answers: the microphone (headless the wave file of --microphone, heard from
    // the start of the run; in a window the capture device, open only while it is needed), why
    // there is none, and the recorder of the training that runs.
    std::unique_ptr<Microphone> microphone_;
    std::string noMicrophone_;
    std::unique_ptr<AnswerRecorder> recorder_;
    bool notRecordingSaid_ = false;
    // Where the sounds go: held open only while a training runs. Whether it was said that none
    // can be heard.
    SoundDevice* device_ = nullptr;
    bool silenceSaid_ = false;
};
