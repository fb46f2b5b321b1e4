/*
 * Covers two kinds of label placed from their parent's size: an answer label with a coloured box
 * behind it, and a message line across the full width. The answer label shrinks its font until the
 * text fits and picks its colour from the text given at construction. Its box is a separate
 * control on the same parent that has to move, hide and disappear together with the label. Neither
 * kind is expected to follow a resized parent without a call to its fitting method.
 */
#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "tests/widgets/WidgetEnv.h"
#include "widgets/TLInfo.h"
#include "widgets/TLTakNie.h"

namespace {

class LabelsTest : public WidgetEnv {
protected:
    void SetUp() override
    {
        WidgetEnv::SetUp();
        area = NewArea();
    }
    TPanel* area = nullptr;
};

TEST_F(LabelsTest, AnswerLabelAndItsBox)
{
    auto* label = new TLTakNie(area, "MINĄŁ CZAS"_a);
    EXPECT_EQ(label->ClassName(), "TLTakNie");
    EXPECT_EQ(label->GetParent(), area);
    ASSERT_TRUE(label->box);
    TShape* box = label->box.get();
    EXPECT_EQ(box->GetParent(), area);
    // The box belongs to the area, although the label keeps a handle to it; the label still has to
    // remove it, as the count at the end shows.
    EXPECT_EQ(box->GetOwner(), area);
    // The width is a tenth of the parent's, 1024 / 10 = 102, and the height a twelfth, 768 / 12 =
    // 64.
    EXPECT_EQ(label->BoundsRect(), Bounds(871, 672, 102, 64));
    EXPECT_EQ(box->BoundsRect(), Bounds(871, 672, 102, 64));
    EXPECT_EQ(box->GetPen()->GetWidth(), 3);
    EXPECT_EQ(box->GetPen()->GetColor(), clGreen);
    EXPECT_EQ(box->GetBrush()->GetColor(), static_cast<TColor>(0xF0FBFF));
    EXPECT_FALSE(label->GetAutoSize());
    EXPECT_TRUE(label->GetTransparent());
    EXPECT_EQ(label->GetAlignment(), taCenter);
    EXPECT_EQ(label->GetLayout(), tlCenter);
    // In front of its box.
    int li = -1, bi = -1;
    // Controls are listed from back to front, so the label needs the higher index or the box would
    // paint over the text.
    for (int i = 0; i < area->GetControlCount(); ++i) {
        if (area->GetControl(i) == label)
            li = i;
        if (area->GetControl(i) == box)
            bi = i;
    }
    EXPECT_GT(li, bi);
    EXPECT_EQ(label->GetFont()->GetColor(), clRed);

    // The font: the largest size from 64 / 2 + 2 down whose text is at most 102 - 14 wide.
    int size = label->GetFont()->GetSize();
    EXPECT_LT(size, 34);
    EXPECT_LE(label->TextSize().cx, 88);
    // One size more must overflow 88, which proves that the chosen size is the largest that fits
    // and not just some size that does.
    label->GetFont()->SetSize(size + 1);
    EXPECT_GT(label->TextSize().cx, 88);

    label->SetLeftFactor(2.8f);
    label->FitToParent();
    // The factor counts label widths back from the right edge: 1024 - 2.8 * 102 = 738.4, cut to
    // 738. A larger factor moves the label left.
    EXPECT_EQ(label->BoundsRect(), Bounds(738, 672, 102, 64));
    EXPECT_EQ(box->GetLeft(), 738);
    label->SetShown(false);
    EXPECT_FALSE(label->GetVisible());
    EXPECT_FALSE(box->GetVisible());
    label->SetShown(true);
    EXPECT_TRUE(box->GetVisible());

    // Taken before the delete, because two components must go: the label and the box owned by the
    // area.
    int count = area->GetComponentCount();
    delete label;
    EXPECT_EQ(area->GetComponentCount(), count - 2) << "the box goes with its label";
}

TEST_F(LabelsTest, AnswerLabelColourAndShortText)
{
    auto* yes = new TLTakNie(area, "TAK");
    auto* wrong = new TLTakNie(area, "ŹLE"_a);
    EXPECT_EQ(yes->GetFont()->GetColor(), RGB(23, 198, 19));
    EXPECT_EQ(wrong->GetFont()->GetColor(), clRed);
    // A short text keeps the starting size: 64 / 2 + 2.
    EXPECT_EQ(yes->GetFont()->GetSize(), 34);
    // The colour is chosen once.
    yes->SetText("NIE");
    // Refitting may change size and position but must not choose the colour again from the new
    // text.
    yes->FitToParent();
    EXPECT_EQ(yes->GetFont()->GetColor(), RGB(23, 198, 19));
}

TEST_F(LabelsTest, TinyParentKeepsAPositiveFontSize)
{
    area->SetBounds(0, 0, 100, 80);
    auto* label = new TLTakNie(area, "MINĄŁ CZAS"_a);
    // The label is 100 / 10 = 10 wide, and 10 - 14 leaves a negative width for the text. No size
    // can fit, so the search has to stop at 1 or above.
    EXPECT_EQ(label->GetWidth(), 10);
    EXPECT_GE(label->GetFont()->GetSize(), 1);
}

TEST_F(LabelsTest, MessageLine)
{
    auto* line = new TLInfo(area);
    EXPECT_EQ(line->ClassName(), "TLInfo");
    EXPECT_EQ(line->GetParent(), area);
    EXPECT_FALSE(line->GetAutoSize());
    EXPECT_TRUE(line->GetTransparent());
    EXPECT_EQ(line->GetAlignment(), taCenter);
    EXPECT_EQ(line->GetLayout(), tlCenter);
    line->Fit();
    // The line is a sixth of the parent's height and centred: 768 / 6 = 128, and 384 - 64 = 320.
    // At 672 high the same rule gives 112 and 336 - 56 = 280.
    EXPECT_EQ(line->BoundsRect(), Bounds(0, 320, 1024, 128));
    area->SetBounds(0, 0, 1024, 672);
    line->Fit();
    EXPECT_EQ(line->BoundsRect(), Bounds(0, 280, 1024, 112));
}

} // namespace
