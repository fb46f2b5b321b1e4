#pragma once
// TNomigaFormMain: the full-screen form in which a training runs. It is created once when the
// module starts and shown modally for every training. It owns the scenario (content, settings,
// current task, results), builds the control bar each time it is shown, and drives the training
// with one timer that ticks once a second and the state kept in the current task (TaskState,
// content/AktualneCw.h).
//
// A state that waits sets its countdown to N / currentPace (N a constant of the state); each
// tick first decrements the countdown and acts when it has become negative, so a countdown of c
// lasts c + 1 ticks.

#include <set>
#include <string>
#include <vector>

#include "content/Scenario.h"
#include "module/abi.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"
#include "training/JournalFeed.h"
#include "training/TaskRules.h"

class ControlPanel;
class InfoPanel;
class CClock;
class CGlosnik;
class TMyImage;
class TLTakNie;
class TLInfo;

// How a recorded task ended: it ran through its verdict and its reveal, or the training ended
// while they were still on the screen.
enum class TaskEnd {
    RanThrough,
    CutShort,
};

class TNomigaFormMain : public TForm {
public:
    // Builds the form and its controls, opens the archive and loads the scenario. When the
    // scenario cannot be loaded, scenarioLoadFailed is set and the form closes as soon as it is
    // shown.
    explicit TNomigaFormMain(TComponent* AOwner);
    ~TNomigaFormMain() override;

    // --- the controls of the form's resource ---
    TPanel* PCenter = nullptr;     // the picture area: photo, caption and row labels
    TLabel* LDobrzeZle = nullptr;  // the verdict on the picture area
    TTimer* TimerSec = nullptr;    // the one clock of the training, once a second

    // --- event handlers ---
    void FormShow(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void TimerSecTimer(TObject* Sender);
    void LTakClick(TObject* Sender);        // "PDobrze" and "PDalej"
    void LNieClick(TObject* Sender);        // "PZle"
    void LMinalCzasClick(TObject* Sender);  // "PMinalCzas"
    void SpeakerClick(TObject* Sender);     // the speaker icon: the recording once more

    // --- task presentation ---
    // Draws and presents the next task; false when there is none and the training ends instead.
    bool StartTask();
    // Shows the item's photograph (its "fot\" name when the archive lacks the first one), or
    // the empty frame when it cannot be shown; that is logged once a training per picture.
    void LoadPhoto();
    // A tick of Presenting and PictureShown: opens the answer time when the countdown has run out.
    void OpenAnswerPhase();
    // Plays the task's recordings, within the task's limit of presentations.
    void PresentAloud();
    // Plays the recorded name, joined with the association word where the kind has one.
    void PlayName();
    // Revealed, with the whole answer on the screen, for N ticks at the current pace.
    void RevealAnswer(int n);

    // --- fields, in the order the training relies on ---
    bool answerTimedOut = false;       // the answer time ran out in supervised work
    bool userBreak = false;            // Escape broke the training off
    InfoPanel* pauseSummary = nullptr; // the summary shown during a pause
    bool timeoutSoundPending = false;  // the time-out sound may still play in this task
    bool taskClosed = false;           // no task is open for answers
    bool trainingEnding = false;       // the training time is over
    ControlPanel* controlBar = nullptr;  // built when the form is shown, freed when it closes
    int currentPace = 1;               // 1 slow, 2 normal, 3 fast
    int levelAtStart = 1;              // the level (from 1) the training started at
    bool namePending = false;          // the name is still to be played in the presentation
    bool firstTask = false;            // the first task waits for the spoken instruction
    double shownAt = 0;                // time of day the form was shown
    // The host's results callback (module/abi.h): called once at the end of every training
    // with the training's record; the host copies what it needs before it returns.
    KWZ_RESULTS_CALLBACK hostCallback = nullptr;
    // The host's task journal (platform/ui/TaskJournal.h), taken from the host's application
    // when the module starts; null: the tasks are reported to nobody. Every task of a training
    // is reported before hostCallback runs.
    TaskJournal* journal = nullptr;
    CThisScenario scenario;
    std::vector<TLabel*> leftLabels;   // row labels left of the caption, freed at every task
    std::vector<TLabel*> rightLabels;  // row labels right of the caption
    TLabel* captionLabel = nullptr;    // the caption or hint under the picture
    TMyImage* photo = nullptr;         // the task's photograph
    TLInfo* messageLine1 = nullptr;    // instruction, "PAUZA", level and end messages
    TLInfo* messageLine2 = nullptr;
    bool scenarioLoadFailed = false;   // the scenario could not be loaded
    std::set<std::string> photosLogged;  // pictures of this training that could not be shown
    // The current task has its answer (judged, or moved on by the patient) and is not recorded
    // yet: however the training ends from now on, the task counts.
    bool taskAnswered = false;

    // The picture area's own clock, speaker and yes/no labels: kept hidden, as the control
    // bar's serve instead.
    CClock* hiddenClock = nullptr;
    CGlosnik* hiddenSpeaker = nullptr;
    TLTakNie* hiddenTimeUp = nullptr;
    TLTakNie* hiddenYes = nullptr;
    TLTakNie* hiddenNo = nullptr;

private:
    // --- construction and the end of a training ---
    void buildFormResource();
    void buildTaskWidgets();
    void handOverResults();
    void hideCursorForTouch();

    // --- the tick ---
    void tickAnswering();        // Answering
    void tickTaskFinished();     // Finished
    void tickTimeOutConfirmed(); // TimeOutConfirmed
    void tickLevelMessage();     // LevelMessage
    // Elapsed training time (now less the start and the pause total), and the limit.
    double elapsedTraining() const;
    double trainingLimit() const;
    bool trainingTimeOver() const;
    void refreshStatusLines();
    void setState(TaskState state, int n);

    // --- keys ---
    void escapePressed();
    void pausePressed();
    void replayPressed();
    void paceKey();

    // --- feedback and ends ---
    void showVerdict();
    void answerTimeRanOut();
    void showLevelMessage();
    void endNoNextTask();
    void endTrainingTime();

    // --- judging ---
    // Sets the judgement and waits N ticks in Judged for the verdict.
    void judged(bool correct, int n);
    // Hides the judging buttons and reveals the answer without a verdict.
    void revealed(int n);
    void hideJudgingButtons();
    // The one place where a task's result is made and kept: the task has left its last state
    // (RanThrough), or the training ended during its verdict or reveal (CutShort).
    void recordTask(TaskEnd end);
    // At the end of a training: records the current task when it has its answer, cut short when
    // its verdict or reveal is still running. A task still open for its answer is not recorded.
    void recordAnsweredTask();

    // --- presentation helpers ---
    void freeRowLabels();
    TLabel* newRowLabel(const AnsiString& text, int position);
    void buildRowLabels(training::LevelKind kind, bool associationRow);
    void layoutRows(training::LevelKind kind);
    void placeCaption();
    void showStatusPanel();
    void playIfHeld(const AnsiString& path, const AnsiString& fallback, unsigned flags);

    // --- message lines ---
    void sizeMessageLine(TLInfo* line, int top);
    void sizeMessageLines();
    // Lays the task on screen out again for the form's size (after a resize).
    void relayoutTask();
    void showMessage(const AnsiString& line1, const AnsiString& line2);

    bool supervised() const { return scenario.settings.supervised; }
    training::LevelKind levelKind() const;
    HintKind hintKind() const;

    // --- the task journal ---
    // The facts of the task just drawn, as the journal keeps them.
    training::DrawnTask drawnTask() const;
    // The verdict the task carries now, as the results will count it.
    JournalVerdict verdictNow() const;
    training::JournalFeed journalFeed_;

    TCursor cursorBeforeTouch_ = crDefault;
    bool cursorHidden_ = false;
};
