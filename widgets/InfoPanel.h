#pragma once
// InfoPanel: the summary shown while a training is paused: the pause moment, working time and
// time left, the starting and current level, the counts of correct, wrong and late answers with
// their percentages, corrections and auditory presentations. A fixed 457 x 230 panel, created
// hidden; ShowSummary fills and shows it.

#include "module/abi.h"
#include "platform/ui/Component.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

class InfoPanel : public TPanel {
public:
    // Placed centred across the screen, its top trunc(screen height - 230 - screen height x 0.13).
    explicit InfoPanel(TComponent* AOwner);
    ~InfoPanel() override;

    // Writes the values of the record and shows the panel; `totalTime` is the training's time
    // limit (a time-of-day value), from which the time left is counted (never below zero).
    void ShowSummary(const TRN_RESULTS& results, double totalTime);

    TLabel* title = nullptr;
    TGroupBox* levelGroup = nullptr;
    TGroupBox* answersGroup = nullptr;
    TLabel* pauseMoment = nullptr;
    TLabel* workingTime = nullptr;
    TLabel* timeLeft = nullptr;
    TLabel* presentations = nullptr;
    TLabel* levelStart = nullptr;
    TLabel* levelNow = nullptr;
    TLabel* correct = nullptr;
    TLabel* correctPercent = nullptr;
    TLabel* wrong = nullptr;
    TLabel* wrongPercent = nullptr;
    TLabel* late = nullptr;
    TLabel* latePercent = nullptr;
    TLabel* corrections = nullptr;

private:
    TLabel* caption(TWinControl* parent, const AnsiString& text, int left, int top, int width, bool bold = false);
    TLabel* value(TWinControl* parent, int left, int top);
    // "(" value "%)" on a row of the answers group.
    TLabel* percent(int top);
};
