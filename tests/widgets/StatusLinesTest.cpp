/*
 * Checks the status panel of the control bar: its thirteen labels, the display modes, and how
 * width, rows and font follow the size of the bar. Twelve labels form six lines, a caption at each
 * even index and its value at the next odd one, and the last label is the large level number. The
 * info mode must be set before SetLayout, which builds the panel, or builds none for mode 0.
 * ApplyInfoMode later switches the labels of an existing panel. Most tests make their bar through
 * one helper and read the labels back by index.
 */
#include <gtest/gtest.h>

#include "tests/widgets/WidgetEnv.h"
#include "widgets/UntControlPanel.h"

namespace {

// The order is the contract: entry i must be the name of InfoLabel(i), and the tests also rely on
// caption and value being neighbours.
const char* const kNames[kInfoLabels] = {
    "LabelNazwa",       "LabelModuleName",  "LabelCzasMiniony", "LabelTimeExpired", "LabelCzasPozostaly",
    "LabelTimeLeft",    "LabelPoziomTrudn", "LabelLevel",       "LabelPoprawne",    "LabelCorrect",
    "LabelBledne",      "LabelFailed",      "LabelLevelNumber",
};

// The bar as the training form makes it: the full client width and an eighth of the height.
class StatusLinesTest : public WidgetEnv {
protected:
    ControlPanel* Bar(int mode, widgets::BarLayout layout = widgets::BarLayout::Supervised)
    {
        auto* bar = new ControlPanel(form, &sampleArchive);
        bar->SetParent(form);
        int h = form->GetHeight() / 8;
        bar->SetBounds(0, form->GetHeight() - h, form->GetWidth(), h);
        bar->SetInfoMode(mode);
        // The share is 80 for Supervised and 40 for Independent with both icons on, the same sums
        // the screenshot tests work out.
        bar->SetLayout(layout, {true, true, layout == widgets::BarLayout::Supervised ? 80 : 40, true, true});
        return bar;
    }
    void Resize(int w, int h) { form->SetBounds(0, 0, w, h); }
    // Reads each label's own visible flag, whatever the state of the panel around it. The bar
    // needs a status panel, since InfoLabel gives null without one.
    static std::vector<bool> Visible(const ControlPanel* bar)
    {
        std::vector<bool> v;
        for (int i = 0; i < kInfoLabels; ++i)
            v.push_back(bar->InfoLabel(i)->GetVisible());
        return v;
    }
};

TEST_F(StatusLinesTest, ThirteenNamedLabelsOnTheStatusPanel)
{
    ControlPanel* bar = Bar(2);
    ASSERT_TRUE(bar->infoPanel);
    TPanel* p = bar->infoPanel.get();
    EXPECT_EQ(p->GetColor(), RGB(131, 168, 209));
    EXPECT_EQ(p->GetBevelInner(), bvLowered);
    EXPECT_EQ(p->GetBevelOuter(), bvNone);
    // A temporary label used to measure the font must be removed again, or the count would be one
    // higher.
    EXPECT_EQ(p->GetControlCount(), kInfoLabels) << "the font probe is gone";
    for (int i = 0; i < kInfoLabels; ++i) {
        TLabel* l = bar->InfoLabel(i);
        ASSERT_NE(l, nullptr) << i;
        EXPECT_EQ(l->GetName(), kNames[i]);
        EXPECT_EQ(l->GetParent(), p);
        EXPECT_EQ(l->GetOwner(), p);
        EXPECT_EQ(l->GetFont()->GetName(), "Arial");
    }
    EXPECT_EQ(bar->InfoLabel(0)->GetText(), "Moduł:"_a);
    EXPECT_EQ(bar->InfoLabel(6)->GetText(), "Poziom trudności:"_a);
    EXPECT_EQ(bar->InfoLabel(10)->GetText(), "Odp. błędne:"_a);
    // Value labels: left and colour of their line, the rest of the panel's width less 2.
    struct {
        int index, left;
        TColor color;
    } values[] = {{1, 60, clBlue}, {3, 100, clBlue}, {5, 100, clBlue}, {7, 136, clBlue}, {9, 136, clGreen},
                  {11, 136, clRed}};
    for (auto v : values) {
        TLabel* l = bar->InfoLabel(v.index);
        EXPECT_EQ(l->GetLeft(), v.left);
        // With a panel 170 wide, the module value at 60 gets 170 - 60 - 2 = 108 and the values at
        // 136 get 32.
        EXPECT_EQ(l->GetWidth(), 170 - v.left - 2);
        EXPECT_EQ(l->GetFont()->GetColor(), v.color);
        EXPECT_FALSE(l->GetAutoSize());
        EXPECT_EQ(l->GetTop(), bar->InfoLabel(v.index - 1)->GetTop());
    }
    TLabel* number = bar->InfoLabel(12);
    EXPECT_EQ(number->GetLeft(), 4);
    EXPECT_EQ(number->GetWidth(), 170 - 8);
    EXPECT_EQ(number->GetAlignment(), taCenter);
    EXPECT_TRUE(number->GetFont()->Bold());
    // The number is four times the size of the lines, so it depends on their fitted size: 8 gives
    // 32.
    EXPECT_EQ(number->GetFont()->GetSize(), 4 * bar->InfoLabel(0)->GetFont()->GetSize());
    EXPECT_EQ(number->GetTop(), p->GetHeight() / 2 - number->GetHeight() / 2);

    bar->SetInfoText(InfoLine::Module, "Rzeczowniki, wyr.");
    bar->SetInfoText(InfoLine::LevelNumber, "12");
    // Values outside the known lines, here 0 and 8, must be ignored and leave the other texts as
    // they were.
    bar->SetInfoText(static_cast<InfoLine>(0), "x");
    bar->SetInfoText(static_cast<InfoLine>(8), "x");
    EXPECT_EQ(bar->InfoLabel(1)->GetText(), "Rzeczowniki, wyr.");
    EXPECT_EQ(bar->InfoLabel(12)->GetText(), "12");
}

TEST_F(StatusLinesTest, ModesShowTheLinesOrTheLevelNumber)
{
    // The two modes are opposites: the twelve line labels without the number, or the number
    // without them.
    std::vector<bool> lines(kInfoLabels, true), number(kInfoLabels, false);
    lines.back() = false;
    number.back() = true;
    EXPECT_EQ(Visible(Bar(2)), lines);
    EXPECT_EQ(Visible(Bar(1)), number);
    EXPECT_EQ(Visible(Bar(-1)), number) << "-1 counts as 1";
    ControlPanel* bar = Bar(2);
    bar->ApplyInfoMode(7);
    EXPECT_EQ(Visible(bar), lines) << "other modes change nothing";
    bar->ApplyInfoMode(0);
    // Mode 0 applied to an existing panel hides its labels but leaves the panel itself visible.
    EXPECT_EQ(Visible(bar), std::vector<bool>(kInfoLabels, false));
    EXPECT_TRUE(bar->infoPanel->GetVisible());
}

TEST_F(StatusLinesTest, ModeZeroBuildsNoStatusPanel)
{
    ControlPanel* bar = Bar(0);
    EXPECT_FALSE(bar->infoEnabled);
    EXPECT_FALSE(bar->infoPanel);
    EXPECT_EQ(bar->FindChildControl("PanelInfo"), nullptr);
    bar->SetInfoText(InfoLine::Module, "x");
    // Applying a mode later does not create the panel: it is missing because the mode was 0 when
    // the layout was made. Both calls must cope with that.
    bar->ApplyInfoMode(2);
    EXPECT_EQ(bar->InfoLabel(1), nullptr);
}

TEST_F(StatusLinesTest, PanelWidthByBarWidth)
{
    struct {
        int W, width;
    } cases[] = {{1024, 170}, {1280, 182}, {1600, 200}, {800, 160}};
    for (auto c : cases) {
        Resize(c.W, 768);
        ControlPanel* bar = Bar(2);
        EXPECT_EQ(bar->infoPanel->GetWidth(), c.width) << c.W;
        EXPECT_EQ(bar->infoPanel->GetHeight(), 96 - 16);
        delete bar;
    }
}

TEST_F(StatusLinesTest, RowsAndBoldnessByScreenHeight)
{
    Resize(1024, 768);  // bar 96 high: lines at 3 + 12 per line, size 8, not bold
    ControlPanel* bar = Bar(2);
    EXPECT_EQ(bar->InfoLabel(0)->GetTop(), 3);
    EXPECT_EQ(bar->InfoLabel(2)->GetTop(), 15);
    EXPECT_EQ(bar->InfoLabel(10)->GetTop(), 63);
    EXPECT_FALSE(bar->InfoLabel(0)->GetFont()->Bold());
    EXPECT_EQ(bar->InfoLabel(0)->GetFont()->GetSize(), 8);
    delete bar;

    Resize(1280, 1024);  // bar 128 high: lines at 128 / 16 + 16 per line, bold
    bar = Bar(2);
    EXPECT_EQ(bar->InfoLabel(0)->GetTop(), 8);
    EXPECT_EQ(bar->InfoLabel(4)->GetTop(), 40);
    EXPECT_EQ(bar->InfoLabel(10)->GetTop(), 88);
    for (int i = 0; i < kInfoLabels; ++i)
        EXPECT_TRUE(bar->InfoLabel(i)->GetFont()->Bold()) << i;
    EXPECT_EQ(bar->InfoLabel(0)->GetFont()->GetSize(), 8);
    delete bar;

    Resize(800, 600);  // bar 75 high: size 7 from CH / 64
    bar = Bar(2);
    EXPECT_EQ(bar->InfoLabel(0)->GetTop(), 1);
    // An upper bound, since the fitting step may go below the starting size of 7 when the text is
    // too large.
    EXPECT_LE(bar->InfoLabel(0)->GetFont()->GetSize(), 7);
    EXPECT_FALSE(bar->InfoLabel(0)->GetFont()->Bold());
}

TEST_F(StatusLinesTest, NoSizeFitsAPanelThatLow)
{
    auto* bar = new ControlPanel(form, &sampleArchive);
    bar->SetParent(form);
    bar->SetBounds(0, 700, 1024, 21);  // status panel 5 high: IH / 6 is 0
    bar->SetInfoMode(2);
    bar->SetLayout(widgets::BarLayout::Supervised, {false, false, 60, true, true});
    ASSERT_TRUE(bar->InfoLabel(0));
    // The panel is 21 - 16 = 5 high, and 5 / 6 is 0 in whole numbers. The size stays 0 with no
    // lower limit of 1, and four times 0 is 0 for the level number as well.
    EXPECT_EQ(bar->InfoLabel(0)->GetFont()->GetSize(), 0);
    EXPECT_EQ(bar->InfoLabel(12)->GetFont()->GetSize(), 0);
}

TEST_F(StatusLinesTest, AVerdictHidesThePanelAndRestoreBringsItBack)
{
    ControlPanel* bar = Bar(1);
    bar->ShowVerdict(VerdictKind::Correct);
    EXPECT_FALSE(bar->infoPanel->GetVisible());
    bar->RestoreControls(false);
    EXPECT_TRUE(bar->infoPanel->GetVisible());
    // The label comes back along with the panel, so the mode chosen before the verdict still
    // applies.
    EXPECT_TRUE(bar->InfoLabel(12)->GetVisible());
}

} // namespace
