/*
 * Checks the training summary panel, first as constructed and then after ShowSummary has filled
 * it. ShowSummary takes a results record and a time limit, writes the texts of the value labels,
 * works out the percentages and makes the hidden panel visible. The panel can be filled
 * repeatedly, and each call replaces the earlier values.
 */
#include <gtest/gtest.h>

#include "platform/text/DateTime.h"
#include "tests/widgets/WidgetEnv.h"
#include "widgets/InfoPanel.h"

namespace {

class InfoPanelTest : public WidgetEnv {};

TEST_F(InfoPanelTest, HiddenFixedPanelPlacedOnTheScreen)
{
    auto* p = new InfoPanel(form);
    p->SetParent(form);
    EXPECT_EQ(p->ClassName(), "InfoPanel");
    EXPECT_FALSE(p->GetVisible());
    EXPECT_EQ(p->BoundsRect(), Bounds(283, 438, 457, 230));
    EXPECT_EQ(p->title->GetText(), "Trening - podsumowanie");
    EXPECT_TRUE(p->title->GetFont()->Bold());
    EXPECT_EQ(p->title->GetFont()->GetName(), "MS Sans Serif");
    // Size and height agree at 96 dots per inch: 8 * 96 / 72 = 10.67, rounded to 11.
    EXPECT_EQ(p->title->GetFont()->GetHeight(), 11);
    EXPECT_EQ(p->title->GetFont()->GetSize(), 8);
    // The value labels carry this placeholder until ShowSummary replaces it.
    EXPECT_EQ(p->correct->GetText(), "Data");
    EXPECT_TRUE(p->correct->GetFont()->Bold());
    EXPECT_EQ(p->correct->GetParent(), p->answersGroup);
    // Positions of labels inside a group box are relative to that box, not to the panel.
    EXPECT_EQ(p->correct->GetLeft(), 88);
    EXPECT_EQ(p->correctPercent->GetLeft(), 126);
    EXPECT_EQ(p->levelStart->GetParent(), p->levelGroup);
    EXPECT_EQ(p->levelGroup->BoundsRect(), Bounds(24, 88, 185, 57));
    EXPECT_EQ(p->answersGroup->BoundsRect(), Bounds(232, 88, 205, 105));
    EXPECT_EQ(p->presentations->BoundsRect().Left, 260);
    EXPECT_EQ(p->title->GetHeight(), 13);
}

TEST_F(InfoPanelTest, SummaryValuesAndPercentages)
{
    auto* p = new InfoPanel(form);
    TRN_RESULTS r = PausedTraining(1, 1, 1);
    p->ShowSummary(r, EncodeTime(0, 15, 0, 0));
    EXPECT_TRUE(p->GetVisible());
    EXPECT_EQ(p->pauseMoment->GetText(), "2026-12-31 09:15:30");
    EXPECT_EQ(p->workingTime->GetText(), "00:12:05");
    // The time left is the limit less the working time: 00:15:00 - 00:12:05 = 00:02:55.
    EXPECT_EQ(p->timeLeft->GetText(), "00:02:55");
    EXPECT_EQ(p->levelStart->GetText(), "3");
    EXPECT_EQ(p->levelNow->GetText(), "5");
    EXPECT_EQ(p->correct->GetText(), "1");
    EXPECT_EQ(p->wrong->GetText(), "1");
    EXPECT_EQ(p->late->GetText(), "1");
    EXPECT_EQ(p->presentations->GetText(), "4");
    EXPECT_EQ(p->corrections->GetText(), "2");
    // One of three is 33,00, not 33,33.
    EXPECT_EQ(p->correctPercent->GetText(), "33,00");
    EXPECT_EQ(p->wrongPercent->GetText(), "33,00");
    EXPECT_EQ(p->latePercent->GetText(), "33,00");

    // With all counts zero there is no total to divide by, so each percentage must come out as
    // 0,00. No time was worked either, which leaves the whole hour.
    TRN_RESULTS none{};
    p->ShowSummary(none, EncodeTime(1, 0, 0, 0));
    EXPECT_EQ(p->correctPercent->GetText(), "0,00");
    EXPECT_EQ(p->wrongPercent->GetText(), "0,00");
    EXPECT_EQ(p->latePercent->GetText(), "0,00");
    EXPECT_EQ(p->timeLeft->GetText(), "01:00:00");

    r.Correct = 2;
    r.Incorrect = 1;
    r.TimeExp = 0;
    p->ShowSummary(r, EncodeTime(0, 15, 0, 0));
    // Percentages are cut to whole numbers before the two decimals are printed: 2 * 100 / 3 = 66,
    // neither 66,67 nor 67,00. The three figures therefore need not add up to 100.
    EXPECT_EQ(p->correctPercent->GetText(), "66,00");
    EXPECT_EQ(p->latePercent->GetText(), "0,00");
}

} // namespace
