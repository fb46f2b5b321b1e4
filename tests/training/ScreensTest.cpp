// Screenshots of the training form at 1024 x 768 on the sample archive: a task of each level
// kind with its hint, association row and caption, while it is answered, with the verdict, and
// with the answer revealed. The PNGs are written under the build folder to be looked at; the
// test itself checks what the patient must be able to read.
#include "tests/training/TrainingFixture.h"

#include "platform/render/Painter.h"

using namespace trainingtest;

namespace {

struct Screen {
    const char* name;
    int level;          // 0-based
    bool firstLetter;   // the hint: first letter, else first syllable, else the caption
    bool firstSyllable;
    bool association;
};

class Screens : public TrainingTest, public ::testing::WithParamInterface<Screen> {
protected:
    void UseSampleArchive()
    {
        LinkFile(KWZ_SAMPLE_DAT, App() / "kwz_Nomiga.dat");
    }
    Step Shot(const std::string& file)
    {
        return [this, file] {
            app.PaintNow();
            std::filesystem::create_directories(KWZ_SCREENS_DIR);
            std::string path = std::string(KWZ_SCREENS_DIR) + "/" + file + ".png";
            ASSERT_TRUE(backend.WriteScreenshot(path)) << path;
        };
    }
    // Every visible text of the picture area lies inside the screen and above the bar.
    void ExpectReadable() const
    {
        int barTop = form->controlBar->Top;
        auto inside = [&](const TControl* c) {
            if (!c->Showing() || c->GetText().IsEmpty())
                return;
            TRect r = c->ScreenBounds();
            EXPECT_GE(r.Left, 0) << AnsiToUtf8(c->GetText());
            EXPECT_LE(r.Right, 1024) << AnsiToUtf8(c->GetText());
            EXPECT_LE(r.Bottom, barTop) << AnsiToUtf8(c->GetText());
            EXPECT_GE(c->Font->PixelHeight(), 30) << "large enough to read from a distance: " << AnsiToUtf8(c->GetText());
        };
        inside(form->captionLabel);
        inside(form->LDobrzeZle);
        for (TLabel* l : form->leftLabels)
            inside(l);
        for (TLabel* l : form->rightLabels)
            inside(l);
    }
};

TEST_P(Screens, OfATaskBeforeAndAfterJudging)
{
    const Screen& c = GetParam();
    UseSampleArchive();
    InstallPainter(app, screen);
    MakeForm();
    CThisProperties& s = QuietSupervisedNaming();
    s.association = c.association;
    s.firstLetter = c.firstLetter;
    s.firstSyllable = c.firstSyllable;
    s.caption = true;
    s.visualFeedback = true;
    s.infoPanel = 2;
    s.level = c.level;
    std::string name = c.name;
    std::deque<Step> script = {
        TickUntil([this] { return State() == TaskState::Answering; }),
        Ticks(1),
        Shot(name + "_answering"),
        Check([this] {
            ExpectReadable();
            EXPECT_TRUE(form->photo->picture->Visible) << "the photograph is shown";
        }),
        Key('T'),
        TickUntil([this] { return State() == TaskState::VerdictShown; }),
        Shot(name + "_verdict"),
        Check([this] {
            ExpectReadable();
            EXPECT_TRUE(form->LDobrzeZle->Showing());
            EXPECT_LE(form->LDobrzeZle->ScreenBounds().Bottom, form->photo->ScreenBounds().Top)
                << "the verdict stands above the photograph";
        }),
        TickUntil([this] { return State() == TaskState::Revealed; }),
        Shot(name + "_revealed"),
        Check([this] { ExpectReadable(); }),
        Key(vk::Escape),
        Key(vk::Escape),
    };
    Run(script);
}

TEST_F(Screens, OfTheMessages)
{
    UseSampleArchive();
    InstallPainter(app, screen);
    MakeForm();
    CThisProperties& s = QuietSupervisedNaming();
    s.levelChangeFeedback = true;
    s.infoPanel = 1;
    auto readable = [](TLInfo* line) {
        EXPECT_TRUE(line->Showing());
        EXPECT_GE(line->Font->PixelHeight(), 40);
        EXPECT_LE(line->TextSize().cx, 1024) << AnsiToUtf8(line->GetText());
    };
    std::deque<Step> script = {
        Shot("instruction"),
        Check([this, readable] {
            EXPECT_EQ(Line1(), "Proszę powiedzieć,");
            readable(form->messageLine1);
            readable(form->messageLine2);
        }),
        TickUntil([this] { return State() == TaskState::Answering; }),
        Ticks(1),
        Shot("level_number"),
        Key(vk::Pause),
        Shot("pause"),
        Check([this, readable] { readable(form->messageLine1); }),
        Key(vk::Pause),
    };
    // The first level has ten items: the level message follows the eleventh task.
    for (int i = 0; i < 11; ++i) {
        script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
        script.push_back(Key('T'));
        script.push_back(TickUntil([this] { return State() != TaskState::Answering; }));
    }
    script.push_back(TickUntil([this] { return State() == TaskState::LevelMessage; }));
    script.push_back(Shot("level_message"));
    script.push_back(Check([this, readable] { readable(form->messageLine1); }));
    script.push_back(Key(vk::Escape));
    script.push_back(Shot("end"));
    script.push_back(Check([this, readable] { readable(form->messageLine1); }));
    script.push_back(Key(vk::Escape));
    Run(script);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Screens,
                         ::testing::Values(Screen{"kind1_first_letter", 0, true, false, true},
                                           Screen{"kind3_first_syllable", 11, false, true, true},
                                           Screen{"kind2_caption", 14, false, false, true},
                                           Screen{"kind4_first_letter", 17, true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
