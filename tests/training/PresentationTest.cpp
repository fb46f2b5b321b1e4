// What a task shows and plays: the caption and its hints, the association row and its
// shrinking font, the association switched on by the kind, the recordings presented, and a
// resize in the middle of a task.
#include "tests/training/TrainingFixture.h"

using namespace trainingtest;

namespace {

// Looks at the form while a task is open and again once its answer is revealed. The tests replace
// single blocks when they need an item with a known name, phrase or number of parts.
class Presentation : public QuietTrainingTest {
protected:
    // The first Escape brings up the end message and the second closes it at once, so these tests
    // need not wait for its countdown.
    void PressEscapeTwice(std::deque<Step>& script)
    {
        script.push_back(Key(vk::Escape));
        script.push_back(Key(vk::Escape));
    }
    // The name comes from the current task, since the item drawn from a default block is not
    // fixed. Call it only while that task is running.
    std::string Name() const { return AnsiToUtf8(form->scenario.currentTask.CaptionHint(HintKind::WholeName)); }
};

TEST_F(Presentation, HintWhileAnsweringAndTheWholeNameAfterJudging)
{
    Blocks blocks = DefaultBlocks();
    // A block of one item makes the drawn task certain, so the caption can be compared with fixed
    // text.
    blocks[0] = {"1 |kot_mruczy kot kot0"};
    Prepare(blocks);
    Settings().firstLetter = true;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] {
            EXPECT_EQ(Caption(), "k ...");
            EXPECT_TRUE(form->captionLabel->Font->Bold());
            // 1024 / 24 is 42 and 768 / 16 is 48, so the width decides.
            EXPECT_EQ(form->captionLabel->Font->Size, 42) << "the smaller of 1024 / 24 and 768 / 16";
            EXPECT_TRUE(form->leftLabels.empty()) << "no association row with the association off";
            TRect photo = form->photo->ScreenBounds();
            EXPECT_EQ(form->captionLabel->Top, form->photo->GetTop() + photo.Height() + photo.Height() / 12);
            // The caption is centred on the form: 512 is half of 1024, and the tolerance of 1
            // absorbs the halving of an odd width.
            int middle = form->captionLabel->Left + form->captionLabel->Width / 2;
            EXPECT_NEAR(middle, 512, 1);
        }),
        Key('T'),
        TickUntil([this] { return State() == TaskState::Revealed; }),
        Check([this] { EXPECT_EQ(Caption(), "kot"); }),
    };
    PressEscapeTwice(script);
    Run(script);
}

TEST_F(Presentation, WithoutAHintTheCaptionIsDots)
{
    Prepare(DefaultBlocks());
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] { EXPECT_EQ(Caption(), "..."); }),
    };
    PressEscapeTwice(script);
    Run(script);
}

// The test does not switch the association on itself; opening a task of this kind does so in the
// settings.
TEST_F(Presentation, AssociationKindSwitchesTheAssociationOnAndRevealsNameAndText)
{
    Prepare(DefaultBlocks(), 14);
    Settings().caption = true;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] {
            EXPECT_TRUE(Settings().association) << "kind 2 is an association task whatever the page says";
            // An assertion that stops the step, because the lines below index both labels.
            ASSERT_EQ(form->rightLabels.size(), 2u);
            EXPECT_EQ(form->rightLabels[0]->GetText(), "szczeka");
            EXPECT_TRUE(form->rightLabels[0]->Visible);
            EXPECT_FALSE(form->rightLabels[1]->Visible) << "only the first right label is seen";
            EXPECT_GT(form->rightLabels[0]->Left, form->captionLabel->Left + form->captionLabel->Width)
                << "the association word after the name";
        }),
        Key('T'),
        TickUntil([this] { return State() == TaskState::Revealed; }),
        Check([this] {
            // Once revealed, the caption holds the name, two spaces and the association word. The
            // separate label must be hidden then, or the word would be seen twice.
            EXPECT_EQ(Caption(), Name() + "  szczeka");
            EXPECT_FALSE(form->rightLabels[0]->Visible);
        }),
    };
    PressEscapeTwice(script);
    Run(script);
}

TEST_F(Presentation, LongAssociationRowShrinksUntilItFits)
{
    Blocks blocks = DefaultBlocks();
    // The phrase is long enough to overflow the width at the starting font size.
    blocks[0] = {"1 |kot_mruczy_glosno_na_kolanach_babci kot kot0"};
    Prepare(blocks);
    Settings().association = true;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] {
            ASSERT_FALSE(form->leftLabels.empty());
            int total = form->captionLabel->Width;
            for (TLabel* l : form->leftLabels) {
                // The row and the caption share one line and one font size, so their widths are
                // added up and must fit together.
                total += l->Width;
                EXPECT_EQ(l->Font->Size, form->captionLabel->Font->Size);
            }
            // In integers 1024 * 19 / 20 is 972, which leaves a twentieth of the width free.
            EXPECT_LE(total, 1024 * 19 / 20);
            EXPECT_LT(form->captionLabel->Font->Size, 50) << "shrunk from 51 and more than once";
            TLabel* last = form->leftLabels.back();
            EXPECT_GE(form->captionLabel->Left, last->Left + last->Width) << "the caption follows the row";
        }),
    };
    PressEscapeTwice(script);
    Run(script);
}

TEST_F(Presentation, AuditoryAssociationPlaysThePhraseFromTheWaveFolder)
{
    Blocks blocks = DefaultBlocks();
    // The underscore of the phrase becomes a space in the name of the recording, as the expected
    // path shows.
    blocks[0] = {"1 |kot_mruczy kot kot0"};
    Prepare(blocks);
    Settings().association = true;
    Settings().auditoryAssociation = true;
    // The presentation before answering uses up this single one, so the Space key below must not
    // play the phrase again.
    Settings().associationPresentations = 1;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] {
            // "w:\kot mruczy.wav" is not in the archive, so every path is taken from "wav\".
            EXPECT_EQ(Heard("wav\\kot mruczy.wav"), 1);
            EXPECT_EQ(form->scenario.currentTask.presentations, 1);
        }),
        Key(vk::Space),
        Check([this] { EXPECT_EQ(Heard("wav\\kot mruczy.wav"), 1) << "one presentation allowed"; }),
    };
    PressEscapeTwice(script);
    Run(script);
}

TEST_F(Presentation, DeclensionWithFivePartsPlaysTheRecordingAtPositionThree)
{
    Blocks blocks = DefaultBlocks();
    // Level index 17 takes its items from block 28. The five words a to e are the parts, and the
    // third of them, c, names the recording that is played.
    blocks[28] = {"1 a b c d e kota (kot28)"};
    Prepare(blocks, 17);
    Settings().auditoryAssociation = true;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] {
            EXPECT_EQ(form->scenario.currentTask.partsCount, 5);
            EXPECT_EQ(form->leftLabels.size(), 5u);
            EXPECT_EQ(Heard("wav\\_odmiana_rzeczownikow\\c.wav"), 1);
        }),
    };
    PressEscapeTwice(script);
    Run(script);
}

// The first check makes sure an item is remembered before the resize; otherwise the -1 at the end
// would prove nothing.
TEST_F(Presentation, ResizeDuringATaskRescalesAndForgetsTheLastItem)
{
    Prepare(DefaultBlocks());
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] { EXPECT_NE(form->scenario.lastItemIndex, -1); }),
        [this] { backend.PushResize(1280, 800); },
        Check([this] {
            EXPECT_EQ(form->Width, 1280);
            // The bar takes 100 of the 800 pixels at the bottom, and PCenter gets the 700 above
            // it.
            EXPECT_EQ(form->controlBar->Top, 700);
            EXPECT_EQ(form->controlBar->Width, 1280);
            EXPECT_EQ(form->controlBar->Height, 100);
            EXPECT_EQ(form->PCenter->Height, 700);
            // 1280 / 32 is 40 and 800 / 24 is 33, so here the height decides.
            EXPECT_EQ(form->messageLine1->Font->Size, 33) << "the smaller of 1280 / 32 and 800 / 24";
            // 800 / 3 is 266 in integers, so the two lines stand at 226 and 306.
            EXPECT_EQ(form->messageLine1->Top, 800 / 3 - 40);
            EXPECT_EQ(form->messageLine2->Top, 800 / 3 + 40);
            EXPECT_EQ(form->scenario.lastItemIndex, -1);
        }),
    };
    PressEscapeTwice(script);
    Run(script);
}

// Wide screens and screens of many pixels per inch leave less height under the photograph than
// the fonts of the caption and the row take: both end above the control bar, while the answer
// is open and once it is revealed.
struct ScreenCase {
    // Also becomes the name of the test, so it may hold only letters, digits and underscores.
    const char* name;
    int width, height, ppi;
    int level;   // 0-based: naming with its row, the word before and after the name, declension
};

class AboveTheBar : public QuietTrainingTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void ExpectAboveTheBar(const char* when)
    {
        const int barTop = form->controlBar->Top;
        std::vector<TLabel*> labels = {form->captionLabel};
        // Goes through pointers to the two rows, so the lists of labels are not copied.
        for (auto* row : {&form->leftLabels, &form->rightLabels})
            labels.insert(labels.end(), row->begin(), row->end());
        for (TLabel* l : labels) {
            // Labels nobody can see are left out: hidden ones, empty ones and those placed beyond
            // the right edge. Their position says nothing about the layout.
            if (!l->Visible || l->Left >= form->GetClientWidth() || l->GetText().IsEmpty())
                continue;
            // At least 4 pixels must stay free between a label and the bar.
            EXPECT_LE(l->Top + l->Height, barTop - 4) << when << ": \"" << AnsiToUtf8(l->GetText()) << "\"";
        }
    }
};

TEST_P(AboveTheBar, CaptionAndRowEndAboveTheControlBar)
{
    const ScreenCase& c = GetParam();
    // The screen is set before Prepare, so that the form is laid out for this size and density
    // from the start.
    screen.SetSize(c.width, c.height);
    screen.SetPixelsPerInch(c.ppi);
    Prepare(DefaultBlocks(), c.level);
    // Switched on for each case, so that the plain naming levels show a row beside the caption
    // too.
    Settings().association = true;
    // Checked twice because revealing the answer changes the texts, and with them possibly the
    // space they need.
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Check([this] { ExpectAboveTheBar("open"); }),
        Key('T'),
        TickUntil([this] { return State() == TaskState::Revealed; }),
        Check([this] { ExpectAboveTheBar("revealed"); }),
        Key(vk::Escape),
        Key(vk::Escape),
    };
    Run(script);
}

// Fonts are sized in points, so 144 pixels per inch make the same size half as tall again as 96:
// 42 points are 56 pixels at 96 and 84 at 144. The small 1366 by 768 screen at 144 therefore
// leaves little room for its text.
INSTANTIATE_TEST_SUITE_P(Screens, AboveTheBar,
                         ::testing::Values(ScreenCase{"full_hd_naming", 1920, 1080, 96, 0},
                                           ScreenCase{"full_hd_word_after", 1920, 1080, 96, 14},
                                           ScreenCase{"qhd_naming", 2560, 1440, 96, 0},
                                           ScreenCase{"qhd_144_naming", 2560, 1440, 144, 0},
                                           ScreenCase{"qhd_144_word_before", 2560, 1440, 144, 11},
                                           ScreenCase{"qhd_144_declension", 2560, 1440, 144, 17},
                                           ScreenCase{"wxga_144_word_after", 1366, 768, 144, 14}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
