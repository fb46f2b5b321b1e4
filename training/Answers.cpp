// How an answer is given: the keys (the therapist's control panel sends the same ones) and the
// buttons of the control bar go to the rules of the training; the speaker plays the recording
// once more; and the bar shows what the rules make of the answer time and of the judging.

#include "training/NomigaFormMain.h"
#include "training/Widgets.h"

using namespace training;

void TNomigaFormMain::FormKeyDown(TObject*, WORD& Key, TShiftState) { rules_.KeyDown(Key); }

void TNomigaFormMain::LTakClick(TObject*) { rules_.ClickCorrect(); }

void TNomigaFormMain::LNieClick(TObject*) { rules_.ClickWrong(); }

void TNomigaFormMain::LMinalCzasClick(TObject*) { rules_.ClickTimeUp(); }

void TNomigaFormMain::SpeakerClick(TObject*)
{
    const CThisProperties& s = scenario.settings;
    if (!controlBar || !(s.auditoryAssociation || s.repetition) ||
        scenario.currentTask.RecordingAt(scenario.partIndex).IsEmpty())
        return;
    PresentAloud();
    scenario.currentTask.StartTiming();
}

int TNomigaFormMain::AskPace(int current) { return PaceDialog(this, current); }

void TNomigaFormMain::ShowAnswerClock(float left) { controlBar->SetClockFraction(left); }

void TNomigaFormMain::OfferNext() { controlBar->ShowButton(ControlKind::Next, true); }

void TNomigaFormMain::HideSpeaker() { controlBar->HideSpeaker(); }

void TNomigaFormMain::HideJudgingButtons()
{
    controlBar->ShowButton(ControlKind::TimeUp, false);
    if (supervised()) {
        controlBar->ShowButton(ControlKind::Correct, false);
        controlBar->ShowButton(ControlKind::Wrong, false);
    } else {
        controlBar->ShowButton(ControlKind::Next, false);
    }
}
