/*
 * Builds a fixed grid of captions and value labels once, in the constructor, and later rewrites
 * just the values. The helpers rest on each other: percent uses value, value uses caption, and
 * caption applies the shared font. ShowSummary copies a training record into the stored labels,
 * derives the time left and the percentages, and then makes the panel visible.
 */
#include "widgets/InfoPanel.h"

#include <algorithm>

#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Screen.h"
#include "widgets/SummaryTexts.h"
#include "widgets/ViewGeometry.h"

namespace {
constexpr int kLabelHeight = 13;
constexpr int kValueWidth = 28;

void SummaryFont(TControl* c)
{
    // Detached from the parent's font first, so that the name and height set below belong to this
    // control alone.
    c->SetParentFont(false);
    TFont* f = c->GetFont();
    f->SetName("MS Sans Serif");
    f->SetHeight(11);
}
} // namespace

InfoPanel::InfoPanel(TComponent* AOwner) : TPanel(AOwner)
{
    SetVisible(false);
    SetText(AnsiString());
    // Without a Screen object the layout assumes 1024 x 768, which puts the panel's top at
    // trunc(768 - 230 - 99.84) = 438.
    int sw = Screen ? Screen->GetWidth() : 1024;
    int sh = Screen ? Screen->GetHeight() : 768;
    widgets::Box b = widgets::SummaryPanelBox(sw, sh);
    SetBounds(b.left, b.top, b.width, b.height);

    title = caption(this, "Trening - podsumowanie", 8, 8, 122, true);
    caption(this, "Zatrzymanie", 32, 40, 23);
    pauseMoment = value(this, 128, 40);
    caption(this, "Czas treningu", 32, 64, 60);
    workingTime = value(this, 128, 64);
    caption(this, "Czas do końca"_a, 232, 64, 60);
    timeLeft = value(this, 328, 64);
    caption(this, "Liczba prezentacji dźwiękowych"_a, 30, 208, 222);
    presentations = value(this, 260, 208);

    levelGroup = new TGroupBox(this);
    levelGroup->SetParent(this);
    levelGroup->SetBounds(24, 88, 185, 57);
    levelGroup->SetText("Poziom");
    SummaryFont(levelGroup);
    caption(levelGroup, "początkowy"_a, 8, 16, 57);
    levelStart = value(levelGroup, 104, 16);
    caption(levelGroup, "aktualny", 8, 36, 43);
    levelNow = value(levelGroup, 104, 36);

    // The member must be set before the first call of percent, which places its labels in
    // answersGroup without being handed a parent.
    answersGroup = new TGroupBox(this);
    answersGroup->SetParent(this);
    answersGroup->SetBounds(232, 88, 205, 105);
    answersGroup->SetText("Odpowiedzi");
    SummaryFont(answersGroup);
    caption(answersGroup, "prawidłowe"_a, 8, 16, 55);
    correct = value(answersGroup, 88, 16);
    correctPercent = percent(16);
    caption(answersGroup, "błędne"_a, 8, 32, 34);
    wrong = value(answersGroup, 88, 32);
    wrongPercent = percent(32);
    caption(answersGroup, "opóźnione"_a, 8, 48, 63);
    late = value(answersGroup, 88, 48);
    latePercent = percent(48);
    caption(answersGroup, "Poprawek", 8, 80, 81);
    corrections = value(answersGroup, 96, 80);
}

InfoPanel::~InfoPanel() { BeginDestruction(); }

TLabel* InfoPanel::caption(TWinControl* parent, const AnsiString& text, int left, int top, int width, bool bold)
{
    // The panel owns the label even when a group box is its parent; the parent decides only where
    // it is drawn.
    auto* l = new TLabel(this);
    l->SetParent(parent);
    SummaryFont(l);
    if (bold)
        l->GetFont()->SetStyle(TFontStyles{fsBold});
    // Labels keep sizing themselves to their texts, so that no text is cut off; the width
    // given is where a label starts out.
    l->SetBounds(left, top, width, kLabelHeight);
    l->SetText(text);
    return l;
}

TLabel* InfoPanel::value(TWinControl* parent, int left, int top)
{
    // ShowSummary overwrites the text of every value label before it shows the panel, so "Data" is
    // not seen there.
    TLabel* l = caption(parent, "Data", left, top, kValueWidth, true);
    l->GetFont()->SetColor(clWindowText);
    return l;
}

TLabel* InfoPanel::percent(int top)
{
    // The closing "%)" stays at 170 whatever the number is, so the value has 44 pixels from its
    // left edge at 126. Only the middle label is returned, as the brackets never change.
    caption(answersGroup, "(", 120, top, 3);
    TLabel* p = value(answersGroup, 126, top);
    caption(answersGroup, "%)", 170, top, 11);
    return p;
}

void InfoPanel::ShowSummary(const TRN_RESULTS& r, double totalTime)
{
    pauseMoment->SetText(DateToStr(r.StartTime) + " " + TimeToStr(r.StartTime));
    // Both times are fractions of a day, so they can be subtracted directly: a limit of 30 minutes
    // with 20 worked leaves 10. Working past the limit would give a negative time, which max turns
    // into 0.
    timeLeft->SetText(TimeToStr(std::max(totalTime - r.CzasPracy, 0.0)));
    workingTime->SetText(TimeToStr(r.CzasPracy));
    levelStart->SetText(IntToStr(r.LevelStart));
    levelNow->SetText(IntToStr(r.LevelStop));
    presentations->SetText(IntToStr(r.Presentations));
    corrections->SetText(IntToStr(r.Corrections));
    correct->SetText(IntToStr(r.Correct));
    wrong->SetText(IntToStr(r.Incorrect));
    late->SetText(IntToStr(r.TimeExp));
    // Added in 64 bits because three int counts can pass the int range, then capped to what
    // PercentText accepts. With 6 correct, 2 wrong and 1 late the total is 9 and the shares are
    // 66, 22 and 11; they add up to 99 because each fraction is cut off.
    long long n = static_cast<long long>(r.Correct) + r.Incorrect + r.TimeExp;
    int total = n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
    correctPercent->SetText(widgets::PercentText(r.Correct, total));
    wrongPercent->SetText(widgets::PercentText(r.Incorrect, total));
    latePercent->SetText(widgets::PercentText(r.TimeExp, total));
    SetVisible(true);
}
