#pragma once
// TrainingView: what the rules of a training (training/TrainingRules.h) ask of the screen that
// shows it. The training form implements it; the rules' tests implement it with a fake that
// writes down what it was asked. Every call shows what the rules decided and decides nothing.

#include "content/AktualneCw.h"
#include "content/ScenarioBase.h"
#include "module/abi.h"
#include "platform/text/AnsiString.h"

namespace training {

// The message a training ends with.
enum class EndMessage {
    NoNextTask,  // the material or the level range is used up
    TimeOver,    // the training time is over
    BrokenOff,   // Escape broke the training off
};

class TrainingView {
public:
    virtual ~TrainingView() = default;

    // The control bar is built: the training has been shown and has not closed.
    virtual bool BarShown() const = 0;
    // The first message line's text ("PAUZA", the instruction, a level or end message).
    virtual AnsiString MessageText() const = 0;
    // The picture area shown or hidden.
    virtual void ShowPicture(bool shown) = 0;
    // Plays a sound of the archive (flags of platform/sound/PlaySound.h).
    virtual void Play(const char* name, unsigned flags) = 0;

    // --- a task ---
    // Clears what the previous task left on the screen.
    virtual void ClearTask() = 0;
    // Lays out and shows the task just drawn (hidden until its answer time opens); starts the
    // clock of the training.
    virtual void PresentTask() = 0;
    // The answer time opens, `from` the state the task was in: the picture, the clock, the
    // judging buttons; after Presenting the recordings play, after PictureShown the clock of the
    // training starts.
    virtual void OpenAnswer(TaskState from) = 0;
    // Plays the task's recordings once more, within the task's limit of presentations.
    virtual void PresentAloud() = 0;
    // Plays the recorded name.
    virtual void PlayName() = 0;
    // The share of the answer time left, on the bar's clock.
    virtual void ShowAnswerClock(float left) = 0;
    // Independent work: the patient may move on.
    virtual void OfferNext() = 0;
    // The answer time ran out: the clock goes, and the bar offers the time-out (supervised) or
    // the next task.
    virtual void ShowTimeOut(bool supervised) = 0;
    // The therapist confirmed the time-out: the picture back, without clock and judging buttons.
    virtual void ShowTimeOutConfirmed() = 0;
    // The answer has been given: the judging buttons and the speaker go.
    virtual void HideJudgingButtons() = 0;
    virtual void HideSpeaker() = 0;
    // The verdict on the picture area and on the bar.
    virtual void ShowVerdict(bool correct) = 0;
    virtual void RemoveVerdict() = 0;
    // The whole answer on the screen.
    virtual void ShowRevealedAnswer() = 0;

    // --- the training ---
    // The status lines: the time worked and the time left (days).
    virtual void ShowStatusLines(double worked, double left) = 0;
    // The message of the level evaluation, with the picture area hidden.
    virtual void ShowLevelMessage(LevelVerdict verdict) = 0;
    virtual void ShowEndMessage(EndMessage message) = 0;
    // The pause: the summary of the training so far (within a training time of `limit` days),
    // and "PAUZA" in place of the picture area. Hiding the summary alone leaves the rest.
    virtual void ShowPause(const TRN_RESULTS& summary, double limit) = 0;
    virtual void HidePauseSummary() = 0;
    // The pause is over: the message line it replaced is back, with the picture area and the bar.
    virtual void EndPause(const AnsiString& line1) = 0;
    // Asks for the pace (1 to 3) from the current one; another value leaves it.
    virtual int AskPace(int current) = 0;
    // Closes the screen of the training.
    virtual void CloseScreen() = 0;
};

} // namespace training
