#pragma once
// TNomigaFormMain: the full-screen form in which a training runs. It is created once when the
// module starts and shown modally for every training. It owns the scenario (content, settings,
// current task, results) and the rules of the training (training/TrainingRules.h), builds the
// control bar each time it is shown, lays out and presents the tasks, and feeds the rules its
// one timer, which ticks once a second, and the keys and clicks; it shows what they decide as
// their TrainingView.

#include <set>
#include <string>
#include <vector>

#include "content/Scenario.h"
#include "module/abi.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"
#include "training/TaskRules.h"
#include "training/TrainingRules.h"
#include "training/TrainingView.h"

class ControlPanel;
class InfoPanel;
class CClock;
class CGlosnik;
class TMyImage;
class TLTakNie;
class TLInfo;

class TNomigaFormMain : public TForm, private training::TrainingView {
public:
    // Builds the form and its controls, opens the archive and loads the scenario. When the
    // scenario cannot be loaded (ScenarioLoadFailed), the form closes as soon as it is shown.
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
    bool StartTask() { return rules_.StartTask(); }
    // Shows the item's photograph (its "fot\" name when the archive lacks the first one), or
    // the empty frame when it cannot be shown; that is logged once a training per picture.
    void LoadPhoto();
    // A tick of Presenting and PictureShown: opens the answer time when the countdown has run out.
    void OpenAnswerPhase() { rules_.TickPresenting(); }
    // Plays the task's recordings, within the task's limit of presentations.
    void PresentAloud() override;
    // Plays the recorded name, joined with the association word where the kind has one.
    void PlayName() override;

    // The rules of the training: its pace, and what it decided of the task and of its end.
    const training::TrainingRules& Rules() const { return rules_; }

    // --- fields ---
    InfoPanel* pauseSummary = nullptr; // the summary shown during a pause
    ControlPanel* controlBar = nullptr;  // built when the form is shown, freed when it closes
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
    // The scenario could not be loaded: the form closes as soon as it is shown.
    bool ScenarioLoadFailed() const { return scenarioLoadFailed_; }

private:
    // --- construction ---
    void buildFormResource();
    void buildTaskWidgets();
    void hideCursorForTouch();

    // --- what the rules show (TrainingView) ---
    bool BarShown() const override { return controlBar != nullptr; }
    AnsiString MessageText() const override;
    void ShowPicture(bool shown) override;
    void Play(const char* name, unsigned flags) override;
    void ClearTask() override;
    void PresentTask() override;
    void OpenAnswer(TaskState from) override;
    void ShowAnswerClock(float left) override;
    void OfferNext() override;
    void ShowTimeOut(bool supervised) override;
    void ShowTimeOutConfirmed() override;
    void HideJudgingButtons() override;
    void HideSpeaker() override;
    void ShowVerdict(bool correct) override;
    void RemoveVerdict() override;
    void ShowRevealedAnswer() override;
    void ShowStatusLines(double worked, double left) override;
    void ShowLevelMessage(LevelVerdict verdict) override;
    void ShowEndMessage(training::EndMessage message) override;
    void ShowPause(const TRN_RESULTS& summary, double limit) override;
    void HidePauseSummary() override;
    void EndPause(const AnsiString& line1) override;
    int AskPace(int current) override;
    void CloseScreen() override { Close(); }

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

    training::TrainingRules rules_{scenario, *this};
    bool scenarioLoadFailed_ = false;
    // The picture area's own clock, speaker and yes/no labels: kept hidden, as the control
    // bar's serve instead.
    CClock* hiddenClock = nullptr;
    CGlosnik* hiddenSpeaker = nullptr;
    TLTakNie* hiddenTimeUp = nullptr;
    TLTakNie* hiddenYes = nullptr;
    TLTakNie* hiddenNo = nullptr;
    std::set<std::string> photosLogged_;  // pictures of this training that could not be shown
    TCursor cursorBeforeTouch_ = crDefault;
    bool cursorHidden_ = false;
};
