/*
 * Carries one run of the program from its options to its exit status. Run reads the script, opens
 * the patients' records and loads the training module; runWithModule then builds the backend,
 * sound device, application and settings window, and tears them down in a fixed order. The
 * window's start button leads to startTraining, which calls into the module, and the module hands
 * its results back through a plain callback that reaches Results. The two sides meet in
 * per-training state: startTraining clears it before the call, Results fills it, and the window is
 * brought up to date from it afterwards. Failures travel as status numbers, with details on stderr
 * and in the trace.
 */
#include "host/Session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "host/DataFolders.h"
#include "host/History.h"
#include "host/TaskRowJson.h"
#include "host/PatientChoice.h"
#include "host/ResultsJson.h"
#include "host/ScriptRunner.h"
#include "host/SettingsWindow.h"
#include "host/StoreOpen.h"
#include "host/TracingSound.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlWindowBackend.h"
#include "platform/render/Painter.h"
#include "platform/sound/CaptureSoundDevice.h"
#include "platform/sound/SdlMicrophone.h"
#include "platform/sound/WaveFileMicrophone.h"
#include "platform/sound/SdlSoundDevice.h"
#include "platform/sound/WinmmSoundDevice.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/sys/Termination.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace fs = std::filesystem;

namespace {

// The module's callback takes no context argument, so the session it belongs to is found here. Set
// just before the module's forms are initialized and cleared by the session's destructor; it can
// serve one session at a time.
HostSession* gSession = nullptr;

// Room kept above the settings window for a window manager's title bar and frame when choosing
// its layout.
constexpr int kTitleBarAllowance = 30;

// The module's results callback. Nothing may escape into the module.
void ResultsCallback(TRN_RESULTS* results)
{
    // A call without a live session or without a record is dropped silently.
    if (!gSession || !results)
        return;
    try {
        gSession->Results(*results);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanta: the results could not be kept: %s\n", e.what());
    }
}

// A NUL-padded field of the description record as UTF-8 (never reading past the field).
std::string Field(const char* chars, std::size_t width)
{
    // Stops at the first NUL or at the width, whichever comes first: a 4-byte field holding "AB"
    // and two NULs gives 2 characters, one filled with "ABCD" gives all 4 although no NUL follows.
    std::size_t n = 0;
    while (n < width && chars[n])
        ++n;
    return AnsiToUtf8(std::string_view(chars, n));
}

// A training's own id, unique across hosts and computers: 128 random bits in hex.
std::string NewTrainingUid()
{
    // Each draw gives 32 bits, padded to 8 hex digits, so the id always has 32 characters and fits
    // the buffer with its NUL.
    std::random_device random;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x%08x%08x%08x", random(), random(), random(), random());
    return buf;
}

// Reads the whole file unchanged; binary mode matters because the microphone's wave file comes
// through here as well as the script. When the file cannot be opened, `text` keeps its old value.
bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(Utf8Path(path), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    // An empty file counts as read: copying nothing sets the fail bit on the string stream, not on
    // the file, so the result is true with an empty text.
    return !in.bad();
}

} // namespace

HostSession::HostSession(HostOptions options) : options_(std::move(options)) {}

// Clears the pointer only when it is this session's own, so that destroying another session does
// not cut off the registered one.
HostSession::~HostSession()
{
    if (gSession == this)
        gSession = nullptr;
}

// The values hold for one training: startTraining takes them and puts both back to 0.
void HostSession::SetStartValues(long first, long second)
{
    nextFirst_ = first;
    nextSecond_ = second;
}

// dialogsTraced_ is the index of the first dialog not yet traced, so repeated calls write no
// dialog twice: with 3 dialogs and 2 traced, just index 2 is written. Callers run it before their
// own trace line, which keeps the trace in the order things happened. Does nothing while no
// application exists.
void HostSession::NoteDialogs()
{
    if (!app_)
        return;
    for (; dialogsTraced_ < app_->Dialogs.size(); ++dialogsTraced_) {
        const DialogRecord& d = app_->Dialogs[dialogsTraced_];
        trace_.Write("dialog", [&](JsonWriter& json) { json.Member("caption", d.Caption).Member("text", d.Text); });
    }
}

// Handles one finished training: prints it, traces it, gathers everything that belongs to it into
// one record and stores that. A failure to store is only noted here; startTraining tells the user
// once the training call has returned.
void HostSession::Results(const TRN_RESULTS& results)
{
    JsonWriter json;
    json.BeginObject();
    WriteResultsMembers(json, results);
    json.EndObject();
    // Printed and flushed before any storing is tried, so the results are on standard output even
    // when the store fails. The message in sayNotStored relies on this.
    std::fputs(json.str().c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    NoteDialogs();
    trace_.Write("results", [&](JsonWriter& j) { WriteResultsMembers(j, results); });

    // The training, its task rows, note and page state: all stored at once, or none of it.
    const Patient* patient = patients_ && patients_->Current() ? &*patients_->Current() : nullptr;
    // Declared outside the condition because HistoryLine gets a pointer to it. With no patient
    // chosen the training is still stored, its patient, module and page left at their defaults.
    std::vector<SettingsGroup> settings;
    TrainingToStore training;
    if (patients_) {
        settings = patients_->Settings();
        if (patient) {
            training.patientId = patient->id;
            training.module = moduleId_;
            training.page = patients_->Page();
        }
    }
    // The training with its tasks, as the module reported them.
    bool journaled = journal_.TrainingReported();
    std::vector<TaskRow> tasks = journal_.TakeRows();
    // A disagreement between the journal and the totals is only reported; the training is stored
    // with the rows as they are. Without a reported journal the check is skipped and HistoryLine
    // gets null for the tasks.
    if (journaled && !TaskRowsAgree(tasks, {results.Correct, results.Incorrect, results.TimeExp, results.Total,
                                                 results.Presentations}))
        std::fprintf(stderr, "orvanta: the module's task journal does not agree with its results (%zu tasks)\n",
                     tasks.size());
    training.uid = NewTrainingUid();
    training.saved = AnsiToUtf8(FormatDateTime("yyyy-mm-dd hh:nn:ss", Now()));
    // The last argument turns exceptions off: a line that does not parse gives a discarded JSON
    // value instead of a throw out of the middle of this method.
    training.record = nlohmann::json::parse(HistoryLine(results, moduleId_, title_, patient,
                                                        patients_ ? &settings : nullptr, journaled ? &tasks : nullptr),
                                            nullptr, false);
    // The answers recorded, each with its task's row.
    if (recorder_) {
        // Problems with single recordings do not stop the training from being stored; it goes with
        // the files that could be taken.
        std::string problems;
        training.recordings = recorder_->TakeFiles(problems);
        if (!problems.empty())
            std::fprintf(stderr, "orvanta: some answers could not be kept:\n%s", problems.c_str());
    }
    std::string error;
    StoredAs how = StoredAs::Stored;
    // A missing store and a refused one end the same way. Only a stored training, including one
    // that is waiting, sets noteUid_, and so only such a training can be given a note.
    if (!store_ || !store_->StoreTraining(training, how, error)) {
        if (!store_)
            error = "no database is open";
        std::fprintf(stderr, "orvanta: the results of the training were not stored: %s\n", error.c_str());
        // The text serves the message after this training and is cleared at the next start; the
        // count lasts for the whole run and decides the exit status.
        notStored_ = error;
        ++notStoredCount_;
        trace_.Write("not-stored", [&](JsonWriter& j) { j.Key("uid").Utf8(training.uid).Key("error").Utf8(error); });
    } else {
        trace_.Write("stored", [&](JsonWriter& j) {
            j.Key("uid").Utf8(training.uid).Member("waiting", how == StoredAs::Waiting);
            j.Member("recordings", static_cast<int>(training.recordings.size()));
        });
        noteUid_ = training.uid;
    }

    TRN_RESULTS copy = results;
    copy.Script = nullptr;  // the module's texts live only as long as the callback
    copy.Props = nullptr;
    // Kept for showSummary. It stays empty when the module reports nothing, which is how a
    // training without results is recognized.
    last_ = copy;
}

// Builds the summary in UTF-8 and converts it to the window's code page once, at the end. `note`
// is an extra line; a note or missing content also sets the flag that goes with failure messages.
void HostSession::showSummary(const std::string& note)
{
    if (!window_)
        return;
    std::string text;
    if (!last_) {
        text = "Trening zakończony; moduł nie przekazał wyników.";
    } else {
        // With Correct 8, Total 10, TimeExp 1 and levels 2 to 4 the sentence reads "dobrze 8 z 10
        // (po czasie 1), poziom od 2 do 4". A training with no tasks gets a shorter sentence with
        // just the working time.
        const TRN_RESULTS& r = *last_;
        char buf[512];
        if (r.Total == 0)
            std::snprintf(buf, sizeof buf, "Ostatni trening: bez zadań, czas pracy %s.", FormatDuration(r.CzasPracy).c_str());
        else
            std::snprintf(buf, sizeof buf,
                          "Ostatni trening: dobrze %d z %d (po czasie %d), poziom od %d do %d, czas pracy %s, "
                          "wynik %.0f.",
                          r.Correct, r.Total, r.TimeExp, r.LevelStart, r.LevelStop, FormatDuration(r.CzasPracy).c_str(),
                          static_cast<double>(r.Score));
        text = buf;
        if (r.UsrBreak)
            text += " Przerwany przed końcem.";
    }
    if (!contentLoaded_)
        text += "\nMateriał ćwiczenia nie został wczytany.";
    if (!note.empty())
        text += "\n" + note;
    window_->SetSummary(Utf8ToAnsi(text), !contentLoaded_ || !note.empty());
}

// Runs one training from start to end; ShowExerForm returns when it is over. Per-training state is
// cleared first, the sound device and recorder are held only around the call, and the window is
// updated last.
void HostSession::startTraining()
{
    // The settings window's handler could be reached again while the module's form runs its own
    // loop; a second start is then ignored.
    if (trainingRunning_)
        return;
    trainingRunning_ = true;
    last_.reset();
    notStored_.clear();
    noteUid_.clear();
    note_.clear();
    // Taken and zeroed before the module runs, so values set during this training remain for the
    // next one.
    long first = nextFirst_, second = nextSecond_;
    nextFirst_ = nextSecond_ = 0;
    trace_.Write("start", [&](JsonWriter& json) {
        json.Member("first", static_cast<long long>(first)).Member("second", static_cast<long long>(second));
    });
    // The sound device, held only while the training runs: SDL's audio, started, keeps a thread
    // that wakes ten times a second looking for sound cards, which the idle settings window
    // would pay for.
    if (device_ && !device_->Open() && !silenceSaid_) {
        // Open stands before silenceSaid_ in the condition, so the device is tried again at every
        // training while the message appears once.
        silenceSaid_ = true;
        std::fprintf(stderr, "orvanta: no sound device could be opened; the trainings run silently\n");
    }
    // The patient's answers, when they are to be recorded and a microphone can be heard.
    if (recordsAnswers()) {
        std::string problem;
        // Both tests are needed: a microphone object can exist and still have a problem. The
        // recorder keeps the raw pointer, so microphone_ must outlive it.
        if (Microphone* mic = microphone(problem); mic && problem.empty()) {
            recorder_ = std::make_unique<AnswerRecorder>(mic);
            journal_.SetRecorder(recorder_.get());
        } else {
            sayNotRecording(problem);
        }
    }
    int result = module_.ShowExerForm(first, second);
    trainingRunning_ = false;
    // The journal holds a plain pointer to the recorder, so it is detached before the recorder is
    // destroyed.
    if (recorder_) {
        journal_.SetRecorder(nullptr);
        recorder_.reset();
        // A microphone that stopped in the middle kept what it had heard; the next training is
        // told by the window.
        if (std::string problem = microphone_ ? microphone_->Problem() : std::string(); !problem.empty())
            sayNotRecording(problem);
    }
    if (!options_.headless)
        microphone_.reset();  // the capture device is not kept open between trainings
    if (device_)
        device_->Close();
    NoteDialogs();
    trace_.Write("end", [&](JsonWriter& json) { json.Member("result", result); });
    if (result != 0)
        std::fprintf(stderr, "orvanta: the training ended with an error (%d)\n", result);
    // The patient may go on pressing Enter after the end: it must not start the next training.
    if (window_ && window_->ActiveControl == window_->BRozpocznij)
        window_->ActiveControl = nullptr;
    // The summary is written first and sayNotStored comes last, because its warning replaces this
    // text when the results were lost.
    showSummary(std::string());
    showRecordsPlace();
    if (window_)
        window_->ShowNoteRow(!noteUid_.empty());
    if (!notStored_.empty())
        sayNotStored();
}

// Saves the note of the last stored training. Without a window, a store or such a training there
// is nothing to attach it to.
void HostSession::saveNote()
{
    if (!window_ || noteUid_.empty() || !store_)
        return;
    std::string note = CleanNote(AnsiToUtf8(window_->EUwagi->GetText()));
    std::string error;
    // A cleaned note equal to the last saved one skips the store but still counts as saved. Since
    // note_ is emptied at each start, an empty note on a new training is not written. On failure
    // note_ keeps its value, so pressing save again retries.
    if (note == note_ || store_->SaveNote(noteUid_, note, error)) {
        note_ = note;
        window_->NoteSaved();
        trace_.Write("note", [&](JsonWriter& json) { json.Key("uid").Utf8(noteUid_); });
    } else {
        std::fprintf(stderr, "orvanta: the note could not be saved: %s\n", error.c_str());
        window_->SetSummary(Utf8ToAnsi("Nie udało się zapisać uwag do treningu."), true);
    }
}

bool HostSession::recordsAnswers() const
{
    return patients_ && patients_->Current() && patients_->Current()->recordAnswers;
}

// Returns the microphone and, in `problem`, why it cannot be heard. In a windowed run it is
// created on first need; a headless run has only the one made in runWithModule, or null with the
// reason kept in noMicrophone_. Callers must look at `problem` as well as the pointer.
Microphone* HostSession::microphone(std::string& problem)
{
    if (!microphone_ && !options_.headless)
        microphone_ = std::make_unique<SdlMicrophone>();
    problem = microphone_ ? microphone_->Problem() : noMicrophone_;
    return microphone_.get();
}

// Tells beforehand whether the answers will be recorded, by trying the microphone.
void HostSession::showRecording()
{
    if (!window_)
        return;
    std::string problem;
    // The comma expression runs the microphone check only when the current patient is to be
    // recorded, so otherwise no capture device is opened.
    if (recordsAnswers() && (microphone(problem), !problem.empty())) {
        sayNotRecording(problem);
    } else {
        window_->SetRecordingNote(Utf8ToAnsi(THostSettingsWindow::kRecordingSentence), false);
    }
    // A device opened just for this check is let go at once, but not during a training, when the
    // recorder may be using it.
    if (!options_.headless && !trainingRunning_)
        microphone_.reset();
}

// The window's note is renewed on each call, while stderr and the trace get the reason once per
// session. An existing microphone_ means that one was found but cannot be listened to; null means
// there is none.
void HostSession::sayNotRecording(const std::string& why)
{
    if (window_)
        window_->SetRecordingNote(Utf8ToAnsi(microphone_ ? "Nic nie jest nagrywane: mikrofonu nie można słuchać."
                                                         : "Nic nie jest nagrywane: brak mikrofonu."),
                                  true, Utf8ToAnsi(why));
    if (notRecordingSaid_)
        return;
    notRecordingSaid_ = true;
    std::fprintf(stderr, "orvanta: the answers are not recorded: %s\n", why.c_str());
    trace_.Write("not-recording", [&](JsonWriter& j) { j.Key("why").Utf8(why); });
}

// Shows where the patients' data are kept and how many trainings wait to be sent. The default
// database path is tested first, so it reads as this computer whatever IsShared says.
void HostSession::showRecordsPlace()
{
    if (!window_ || !store_)
        return;
    bool local = store_->Location() == DefaultDatabasePath();
    std::string text = local ? "Dane: ten komputer" : store_->IsShared() ? "Dane: serwer kliniki" : "Dane: plik bazy";
    std::string hint = "Dane pacjentów: " + store_->Location();
    // Zero adds nothing; 2 waiting on a shared store gives "Dane: serwer kliniki; czeka 2".
    if (int waiting = store_->Waiting()) {
        text += "; czeka " + std::to_string(waiting);
        hint += "; treningi czekające na wysłanie: " + std::to_string(waiting);
    }
    window_->SetRecordsPlace(Utf8ToAnsi(text), Utf8ToAnsi(hint), store_->Waiting() > 0);
}

// The summary is set before the message box, so the warning remains in the window after the box is
// closed.
void HostSession::sayNotStored()
{
    std::string text = "Nie udało się zapisać wyników treningu (" + notStored_ +
                       ").\n\nWyniki wypisano na standardowe wyjście programu; zanotuj je, zanim zamkniesz to okno.";
    if (window_)
        window_->SetSummary(Utf8ToAnsi("Wyniki ostatniego treningu NIE zostały zapisane."), true);
    MessageDlg(Utf8ToAnsi(text), mtError, TMsgDlgButtons{mbOK}, 0);
    NoteDialogs();
}

// Returns the exit status: 2 for a script that cannot be read or parsed, 4 for a headless run
// without records, 1 when the module does not open, otherwise what runWithModule gives. The script
// is checked first, so a faulty one ends the run before records or module are touched.
int HostSession::Run()
{
    std::vector<ScriptCommand> commands;
    if (!options_.script.empty()) {
        std::string text;
        if (!ReadFile(options_.script, text)) {
            std::fprintf(stderr, "orvanta: cannot read the script %s\n", options_.script.c_str());
            return 2;
        }
        ScriptError error;
        if (!ParseScript(text, commands, error)) {
            std::fprintf(stderr, "orvanta: %s:%d: %s\n", options_.script.c_str(), error.line, error.message.c_str());
            return 2;
        }
    }

    std::string exeFolder = ExecutableFolder();
    std::error_code ec;
    // Made absolute so that the home folder does not depend on later changes of the working
    // directory. A folder that does not exist is reported, and the run goes on.
    home_ = options_.home.empty() ? exeFolder : Utf8OfPath(fs::absolute(Utf8Path(options_.home), ec));
    if (!fs::is_directory(Utf8Path(home_), ec))
        std::fprintf(stderr, "orvanta: the home folder %s does not exist\n", home_.c_str());
    SetApplicationFolder(Utf8ToAnsi(home_));
    PrepareSuiteRoot();

    OpenedStore opened;
    std::string storeError;
    if (!OpenRecordStore(options_, opened, storeError)) {
        std::fprintf(stderr, "orvanta: the patients' records cannot be kept: %s\n", storeError.c_str());
        // Headless that is all; a window says it in a message box first (below), then ends.
        if (options_.headless)
            return 4;
        // The run continues with a null store_ just far enough to show this text in a message box;
        // runWithModule then sets status 4 and never opens the settings window.
        storeError_ = storeError;
    }
    store_ = std::move(opened.store);
    // An import is announced on stderr now and in the window later, since no window exists yet.
    // Unreadable items add their number to the sentence and turn it into a warning.
    if (opened.imported.Any()) {
        std::fprintf(stderr, "orvanta: %s\n", opened.imported.Summary().c_str());
        storeNote_ = "Dane z dawnych folderów przeniesiono do bazy: pacjenci " + std::to_string(opened.imported.patients) +
                     ", treningi " + std::to_string(opened.imported.trainings) +
                     (opened.imported.problems.empty()
                          ? std::string(".")
                          : "; nieodczytanych pozycji: " + std::to_string(opened.imported.problems.size()) +
                                " (wypisane na standardowe wyjście błędów).");
        storeWarning_ = !opened.imported.problems.empty();
    }

    // The default module lies beside the executable, not in the home folder, so choosing another
    // home does not change which module is loaded.
    std::string modulePath = options_.modulePath.empty() ? Utf8OfPath(Utf8Path(exeFolder) / kModuleFileName)
                                                         : options_.modulePath;
    std::string error;
    if (!module_.Open(modulePath, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        return 1;
    }
    int status = runWithModule(commands);
    // Everything of the module's is gone by now; its unload hook puts its globals back.
    module_.Close();
    return status;
}

// Builds everything the module needs, runs the settings window and takes it all down again. After
// the backend exists, a failed step sets `status` instead of returning: later steps are skipped,
// but the teardown at the end of the block still runs.
int HostSession::runWithModule(const std::vector<ScriptCommand>& commands)
{
    // The program's one clock, chosen here for the whole run: headless a virtual clock, which
    // the backend's ticks and the captured sounds move; for the windows the real clock stays.
    VirtualClock virtualClock;
    // SIGTERM ends the program in order: a training running then is broken off and its results
    // kept. Before the window backend starts, whose library leaves a handler of ours alone.
    CatchTerminationRequests();
    std::unique_ptr<Backend> backend;
    std::unique_ptr<SoundDevice> device;
    HeadlessBackend* headless = nullptr;
    if (options_.headless) {
        UseClock(&virtualClock);
        auto hb = std::make_unique<HeadlessBackend>(options_.width, options_.height);
        headless = hb.get();
        backend = std::move(hb);
        device = std::make_unique<CaptureSoundDevice>();
        // The microphone hears its file from now on, the time the trace counts from.
        if (options_.microphone.empty()) {
            noMicrophone_ = "no microphone: a headless run hears only the wave file of --microphone";
        } else if (std::string bytes; !ReadFile(options_.microphone, bytes)) {
            // An unreadable wave file does not end the run; the reason is kept for microphone() to
            // give when a patient's answers should be recorded.
            noMicrophone_ = "cannot read the microphone's file " + options_.microphone;
        } else {
            microphone_ = std::make_unique<WaveFileMicrophone>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        }
    } else {
        try {
            backend = std::make_unique<SdlWindowBackend>();
        } catch (const Exception& e) {
            std::fprintf(stderr, "orvanta: no window: %s (without a display, run with --headless)\n",
                         e.Message.c_str());
            return 1;
        }
        if (options_.screenGiven)
            std::fprintf(stderr, "orvanta: --screen sets the headless screen; the windows use the display's size "
                                 "(%dx%d)\n",
                         backend->ScreenWidth(), backend->ScreenHeight());
#ifdef _WIN32
        device = std::make_unique<WinmmSoundDevice>();
#else
        device = std::make_unique<SdlSoundDevice>();  // opened by each training (startTraining)
#endif
    }
    device_ = device.get();

    int status = 0;
    // Outside the block because its exit status is read after the application is gone.
    std::unique_ptr<ScriptRunner> runner;
    {
        auto app = std::make_unique<TApplication>();
        auto screen = std::make_unique<TScreen>();
        Application = app.get();
        Screen = screen.get();
        app_ = app.get();
        app->SetBackend(backend.get());
        app->SetTaskJournal(&journal_);
        if (!options_.trace.empty() && !trace_.Open(options_.trace)) {
            std::fprintf(stderr, "orvanta: cannot write the trace %s\n", options_.trace.c_str());
            status = 2;
        }
        // Wraps the real device so that sounds reach the trace. It lives on this block's stack, so
        // app->Sound must be reset before the block ends.
        TracingSoundDevice sound(*device, trace_);
        app->Sound = &sound;
        InstallPainter(*app, *screen);
        app->Title = "Orvanta";

        SCRIPT_INIT info{};
        module_.GetScriptInfo(&info);
        moduleId_ = Field(info.scriptId, sizeof info.scriptId);
        title_ = Field(info.title, sizeof info.title);

        // Created with the application as owner and never deleted here; window_ is just a pointer
        // to it and is nulled before the application goes.
        window_ = new THostSettingsWindow(app.get(), Utf8ToAnsi(title_));
        window_->OnStartTraining = [this] { startTraining(); };
        window_->OnSaveNote = [this] { saveNote(); };
        // A screen too low for the window and a title bar above it gets the smaller layout.
        if (window_->ClientHeight() + kTitleBarAllowance > backend->ScreenHeight())
            window_->UseCompactLayout();
        // A headless screen smaller than the settings window would hide its buttons: no training
        // could be started or the program ended from it. A real display that small says so in a
        // message box and ends: a window with its buttons out of reach is no use.
        if (status == 0 && !headless && (window_->ClientWidth() > backend->ScreenWidth() ||
                                         window_->ClientHeight() > backend->ScreenHeight())) {
            std::fprintf(stderr, "orvanta: the screen %dx%d is smaller than the settings window (%dx%d)\n",
                         backend->ScreenWidth(), backend->ScreenHeight(), window_->ClientWidth(), window_->ClientHeight());
            char text[256];
            std::snprintf(text, sizeof text, "Ekran (%d × %d) jest za mały dla okna ustawień programu, które potrzebuje %d × %d pikseli.",
                          backend->ScreenWidth(), backend->ScreenHeight(), window_->ClientWidth(), window_->ClientHeight());
            MessageDlg(Utf8ToAnsi(text), mtError, TMsgDlgButtons{mbOK}, 0);
            status = 1;
        }
        // The headless check measures the whole window rather than its client area and ends with 2
        // on stderr, without a message box.
        if (status == 0 && headless && (window_->GetWidth() > backend->ScreenWidth() || window_->GetHeight() > backend->ScreenHeight())) {
            std::fprintf(stderr, "orvanta: the screen %dx%d is smaller than the settings window (%dx%d)\n",
                         backend->ScreenWidth(), backend->ScreenHeight(), window_->GetWidth(), window_->GetHeight());
            status = 2;
        }
        if (status == 0 && !store_) {
            MessageDlg(Utf8ToAnsi("Nie można otworzyć danych pacjentów (" + storeError_ +
                                  ").\n\nBez nich wyniki treningów nie zostałyby zapisane; program kończy działanie."),
                       mtError, TMsgDlgButtons{mbOK}, 0);
            status = 4;
        }
        // A snapshot of the application's components before the module adds its own. At teardown,
        // whatever is not in this set is taken as the module's and deleted.
        std::set<TComponent*> ours;
        for (int i = 0; i < app->GetComponentCount(); ++i)
            ours.insert(app->GetComponent(i));

        gSession = this;
        // After an earlier failure the module's forms are not initialized and -1 stands in. A
        // nonzero result from the module itself does not end the run: the window opens with
        // contentLoaded_ false and says so.
        int init = status == 0 ? module_.InitializeScriptForms(app.get(), screen.get()) : -1;
        if (status == 0) {
            trace_.Write("init", [&](JsonWriter& json) {
                json.Member("result", init).Key("title").Utf8(title_);
                // The screen as the program saw it: the display's usable size and pixels per inch.
                json.Key("screen").BeginObject();
                json.Member("width", screen->GetWidth()).Member("height", screen->GetHeight());
                json.Member("pixelsPerInch", screen->GetPixelsPerInch()).EndObject();
            });
            module_.SetCallbackFunction(&ResultsCallback);
            module_.GetPropFormAddress();
            auto* page = static_cast<TControl*>(module_.GetPanelAddress());
            window_->EmbedPage(page);
            contentLoaded_ = init == 0;
            NoteDialogs();

            showRecordsPlace();
            // Dereferencing store_ holds here because a null store has already set status 4 above.
            patients_ = std::make_unique<PatientChoice>(*window_, dynamic_cast<TWinControl*>(page), moduleId_, headless,
                                                        *store_, options_);
            if (!storeNote_.empty())
                window_->SetSummary(Utf8ToAnsi(storeNote_), storeWarning_);
            patients_->OnRecordingChanged = [this] { showRecording(); };
            patients_->OnReport = [this](const std::string& file) {
                trace_.Write("report", [&](JsonWriter& json) { json.Key("file").Utf8(file); });
            };
            std::string why;
            // A new patient is created first and a named one chosen after. When both options give
            // the same name, creating is enough and Choose is skipped. The last patient is taken
            // only when neither option was given.
            if (options_.newPatientGiven && !patients_->Create(options_.newPatient, why)) {
                std::fprintf(stderr, "orvanta: %s\n", why.c_str());
                status = 2;
            } else if (options_.patientGiven && !(options_.newPatientGiven && options_.patient == options_.newPatient) &&
                       !patients_->Choose(options_.patient, why)) {
                std::fprintf(stderr, "orvanta: %s\n", why.c_str());
                status = 2;
            } else if (!options_.patientGiven && !options_.newPatientGiven) {
                patients_->ChooseLast();
            }
            if (!contentLoaded_) {
                std::fprintf(stderr, "orvanta: the module could not load its content (kwz_Nomiga.dat in %s)\n",
                             home_.c_str());
                // Above what the patient line said, which stays.
                AnsiString said = patients_->Current() ? "\n" + window_->LPodsumowanie->Caption() : AnsiString();
                // SetSummary replaces the whole text, so the present caption is read first and
                // appended.
                window_->SetSummary(Utf8ToAnsi("Nie udało się wczytać materiału ćwiczenia (kwz_Nomiga.dat).") + said,
                                    true);
            }
        }
        if (status == 0) {
            if (headless) {
                runner = std::make_unique<ScriptRunner>(*this, commands, options_.script);
                // The feeder refers to the local runner, so it is removed as soon as the window's
                // loop has ended.
                headless->Feeder = [&](HeadlessBackend& b) { runner->Feed(b); };
            }
            // The whole interactive part happens inside this call, trainings included: they start
            // from the window's OnStartTraining handler.
            window_->ShowModal();
            NoteDialogs();
            if (headless)
                headless->Feeder = nullptr;
        }

        // PatientChoice was given the window and the module's page, so it goes before the module
        // finalizes its forms.
        patients_.reset();
        module_.FinalizeScriptForms();
        // Whatever the module left on the application goes while its code is still loaded.
        for (int i = app->GetComponentCount() - 1; i >= 0; --i) {
            // Deleting one component may take others with it, so the list can shrink by more than
            // one and the index is checked again.
            if (i >= app->GetComponentCount())
                continue;
            TComponent* c = app->GetComponent(i);
            if (!ours.count(c))
                delete c;
        }
        window_ = nullptr;
        // The order matters: the sound wrapper is detached while still alive, the application goes
        // before the screen, and the globals are nulled once their objects are gone. The virtual
        // clock is a local too, so the clock is put back before it ends.
        app->Sound = nullptr;
        app.reset();
        screen.reset();
        app_ = nullptr;
        Application = nullptr;
        Screen = nullptr;
        UseClock(nullptr);
    }
    device_ = nullptr;
    // The script's outcome counts only when the setup succeeded; an earlier failure keeps its own
    // status.
    if (runner && status == 0)
        status = runner->ExitStatus();
    // Results that were not stored count for more than how the script ended.
    if (notStoredCount_ > 0 && (status == 0 || status == 3))
        status = 4;
    // A script that ended during a training gives 3, but 4 if one training was not stored; a
    // failed command stays 2 even then.
    return status;
}
