// What the training form shows of what the rules decide: the one-second tick handed to them,
// the status lines, the time-out, the verdict, the level and end messages, and the pause.

#include <algorithm>

#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "training/NomigaFormMain.h"
#include "training/Texts.h"
#include "training/Widgets.h"

using namespace training;

namespace {
// Verdict texts on the picture area.
constexpr int kVerdictFontSize = 40;
// Red sits in the lowest byte, then green, then blue: 36 + 96 * 256 = 24612.
constexpr TColor kCorrectColour = static_cast<TColor>(24612);  // red 36, green 96, blue 0
constexpr TColor kWrongColour = static_cast<TColor>(8416);     // red 224, green 32, blue 0
} // namespace

// Nothing is counted here, so stopping TimerSec stops the rules' ticks as well.
void TNomigaFormMain::TimerSecTimer(TObject*) { rules_.Tick(); }

// Needs the control bar, which exists from FormShow to FormClose; BarShown tells the rules whether
// it is there.
void TNomigaFormMain::ShowStatusLines(double worked, double left)
{
    controlBar->SetInfoText(InfoLine::WorkTime, TimeToStr(worked));
    controlBar->SetInfoText(InfoLine::TimeLeft, TimeToStr(left));
    // Settings count levels from 0 and the patient sees them from 1, so level 0 shows as "1";
    // category-set work shows the category number unchanged, as in "Kat.3".
    AnsiString level = scenario.setsMode ? "Kat." + IntToStr(scenario.category) : IntToStr(scenario.settings.level + 1);
    controlBar->SetInfoText(InfoLine::Level, level);
    controlBar->SetInfoText(InfoLine::LevelNumber, level);
    int correct = 0, incorrect = 0;
    scenario.CountBlockAnswers(correct, incorrect);
    controlBar->SetInfoText(InfoLine::Correct, IntToStr(correct));
    controlBar->SetInfoText(InfoLine::Wrong, IntToStr(incorrect));
}

void TNomigaFormMain::ShowTimeOut(bool supervisedWork)
{
    controlBar->HideClock();
    // Without supervision nobody confirms the time-out, so the patient gets Next, whose click runs
    // the same handler as Correct. Supervised work waits for a click on the time-up button
    // instead.
    if (!supervisedWork) {
        controlBar->ShowButton(ControlKind::Next, true);
        return;
    }
    controlBar->ShowButton(ControlKind::TimeUp, true);
    controlBar->HideSpeaker();
}

void TNomigaFormMain::ShowTimeOutConfirmed()
{
    PCenter->Show();
    controlBar->HideClock();
    // Which buttons go depends on supervised(): Correct and Wrong with supervision, Next without
    // it; the time-up button goes in both cases.
    HideJudgingButtons();
}

void TNomigaFormMain::ShowLevelMessage(LevelVerdict verdict)
{
    PCenter->Hide();
    // This line stands alone at a third of the height, without the 40 pixels that make room for a
    // second line.
    sizeMessageLine(messageLine1, GetClientHeight() / 3);
    switch (verdict) {
    case LevelVerdict::Stays:
        messageLine1->Caption = kLevelStays;
        break;
    case LevelVerdict::Up:
        messageLine1->Caption = kLevelUp;
        break;
    case LevelVerdict::Down:
        messageLine1->Caption = kLevelDown;
        break;
    // Any other verdict leaves the caption as it was.
    default:
        break;
    }
}

void TNomigaFormMain::ShowVerdict(bool correct)
{
    LDobrzeZle->Caption = correct ? kCorrectVerdict : kWrongVerdict;
    LDobrzeZle->Font->Size = kVerdictFontSize;
    LDobrzeZle->Font->Color = correct ? kCorrectColour : kWrongColour;
    // Text, font and automatic sizing are set before the centring, which reads the label's width
    // and height.
    LDobrzeZle->AutoSize = true;
    // Centred in the band above the photograph, where the patient's eyes are.
    int top = std::max((photo->GetTop() - LDobrzeZle->GetHeight()) / 2, 0);
    // With the photograph at 200 and a label 60 high the top is 70; with the photograph at 40 it
    // would be -10, so it is held at 0.
    LDobrzeZle->SetBounds((GetWidth() - LDobrzeZle->GetWidth()) / 2, top, LDobrzeZle->GetWidth(),
                          LDobrzeZle->GetHeight());
    LDobrzeZle->Show();
    LDobrzeZle->BringToFront();
    controlBar->ShowButton(ControlKind::TimeUp, false);
    controlBar->ShowVerdict(correct ? VerdictKind::Correct : VerdictKind::Wrong);
}

void TNomigaFormMain::RemoveVerdict() { controlBar->RemoveVerdict(); }

void TNomigaFormMain::ShowEndMessage(EndMessage message)
{
    switch (message) {
    case EndMessage::NoNextTask:
        controlBar->ShowVerdict(VerdictKind::None);
        sizeMessageLine(messageLine1, GetClientHeight() / 3 - 40);
        showMessage(kEndText, "");
        PCenter->Hide();
        break;
    case EndMessage::TimeOver:
        PCenter->Hide();
        controlBar->ShowVerdict(VerdictKind::None);
        // The empty second text clears whatever the lower line still showed; the lines keep their
        // places.
        showMessage(kTimeOverText, "");
        break;
    case EndMessage::BrokenOff:
        controlBar->ShowVerdict(VerdictKind::None);
        sizeMessageLines();
        showMessage(kEndText, "");
        PCenter->Hide();
        break;
    }
}

void TNomigaFormMain::ShowPause(const TRN_RESULTS& summary, double limit)
{
    pauseSummary->ShowSummary(summary, limit);
    pauseSummary->BringToFront();
    PCenter->Hide();
    sizeMessageLine(messageLine1, GetClientHeight() / 3 - 40);
    showMessage(kPauseText, "");
    controlBar->ShowVerdict(VerdictKind::None);
}

void TNomigaFormMain::HidePauseSummary()
{
    // The panel is null when the scenario failed to load, because the constructor returns before
    // building it.
    if (pauseSummary)
        pauseSummary->Hide();
}

// Counterpart of ShowPause: the picture area hidden there comes back, and `line1` replaces the
// pause text.
void TNomigaFormMain::EndPause(const AnsiString& line1)
{
    pauseSummary->Hide();
    showMessage(line1, "");
    PCenter->Show();
    controlBar->RestoreControls(false);
}
