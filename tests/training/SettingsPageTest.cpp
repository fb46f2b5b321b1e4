// A training started from the module's settings page, as the host starts one: the settings
// come from the page when the form is shown, the task selection writes the level back into it,
// and the page's parameter text travels in the results and in the closing log line. A level
// earned or lost by the last block is on the page, in the record and in the next training.
#include "tests/training/TrainingFixture.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/UpDown.h"
#include "settings/NomigaPanelForm.h"
#include "settings/PageControls.h"
#include "settings/ParList.h"

using namespace trainingtest;

namespace {

class FromThePage : public TrainingTest {
protected:
    template <class T>
    T* Ctl(const char* name) const
    {
        T* c = FindPageControlOf<T>(page->Panel_Nomiga, AnsiString(std::string("Nomiga") + name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    TNomigaPanelForm* page = nullptr;
};

TEST_F(FromThePage, SettingsComeFromThePageAndItsTextGoesBack)
{
    WriteArchive(DefaultBlocks());
    // The settings form first, then the training form, as the module creates them.
    app.CreateForm(page);
    MakeForm();
    form->scenario.settingsPanel = page->trainingPage.get();
    Ctl<TRadioButton>("RBNadzorowany")->Checked = true;
    Ctl<TCheckBox>("CkCzasReakcji")->Checked = true;
    Ctl<TEdit>("ECzasReakcji")->Text = "10";
    Ctl<TCheckBox>("CkInformacjaWzrokowa")->Checked = true;
    Ctl<TCheckBox>("CkInformacjaSluchowa")->Checked = false;
    Ctl<TEdit>("EPoziom")->Text = "2";

    std::deque<Step> script = {
        Check([this] {
            EXPECT_TRUE(Settings().supervised);
            EXPECT_EQ(Settings().reactionTime, 10);
            EXPECT_EQ(Settings().level, 1);
            EXPECT_EQ(form->Rules().LevelAtStart(), 2);
            EXPECT_EQ(Ctl<TEdit>("EPoziom")->GetText(), "2") << "written back by the task selection";
        }),
        TickUntil([this] { return State() == TaskState::Answering; }),
        Key('T'),
        TickUntil([this] { return form->scenario.taskResults.size() == 1; }),
        // The time runs out in the second task.
        TickUntil([this] { return BarShows("PMinalCzas"); }, 20),
        Key(vk::Escape),
        Key(vk::Escape),
    };
    Run(script);

    std::string props = AnsiToUtf8(PageParametersText(page->Panel_Nomiga));
    EXPECT_FALSE(props.empty());
    EXPECT_EQ(gCaptured.props, Utf8ToAnsi(props).str());
    std::vector<std::string> closing = LogLinesStarting("Zamknięcie: ");
    ASSERT_EQ(closing.size(), 1u);
    // The log writes "; " as ";" and leaves the module identifier out of the names.
    std::string logged = props;
    for (std::size_t at; (at = logged.find("; ")) != std::string::npos;)
        logged.erase(at + 1, 1);
    for (std::size_t at; (at = logged.find("Nomiga")) != std::string::npos;)
        logged.erase(at, 6);
    EXPECT_NE(closing[0].find(";UsrBreak=1;Props=" + logged + "Script=;"), std::string::npos) << closing[0];
    std::vector<std::string> settings = LogLinesStarting("Właściwości: ");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_NE(settings[0].find("Poziom=2;"), std::string::npos) << settings[0];
    EXPECT_NE(settings[0].find("Nadzorowany=1;"), std::string::npos) << settings[0];
    EXPECT_EQ(gCaptured.record.Total, 1);
    EXPECT_EQ(gCaptured.record.LevelStart, 2);
}

// A block of three judged, then the training ended while the first task of the next block is
// open: the evaluation that moved the level ran when that task was drawn.
struct LevelMove {
    const char* what;
    const char* startLevel;  // the page's level
    int key;                 // the judgement of the block's three tasks
    const char* levelAfter;
    int end;                 // 0 Escape, 1 the window's close
};

void PrintTo(const LevelMove& c, std::ostream* os) { *os << c.what; }

class LevelAtTheEnd : public FromThePage, public ::testing::WithParamInterface<LevelMove> {};

TEST_P(LevelAtTheEnd, IsOnThePageInTheRecordAndWhereTheNextTrainingStarts)
{
    const LevelMove& c = GetParam();
    WriteArchive(DefaultBlocks());
    app.CreateForm(page);
    MakeForm();
    form->scenario.settingsPanel = page->trainingPage.get();
    Ctl<TRadioButton>("RBNadzorowany")->Checked = true;
    Ctl<TCheckBox>("CkInformacjaSluchowa")->Checked = false;
    Ctl<TEdit>("EPoziom")->Text = c.startLevel;

    std::deque<Step> script;
    for (int i = 0; i < 4; ++i) {
        script.push_back(TickUntil([this] { return State() == TaskState::Answering; }));
        if (i < 3)
            script.push_back(Key(c.key));
        script.push_back(TickUntil([this, i] { return i == 3 || State() != TaskState::Answering; }));
    }
    script.push_back(Check([this, &c] { EXPECT_EQ(std::to_string(Settings().level + 1), c.levelAfter); }));
    if (c.end == 0)
        EndWithEscape(script);
    else
        script.push_back(CloseWindow());
    Run(script);

    const int after = std::stoi(c.levelAfter);
    EXPECT_EQ(Ctl<TEdit>("EPoziom")->GetText(), c.levelAfter);
    EXPECT_EQ(Ctl<TUpDown>("UDPoziom")->Position, after);
    EXPECT_NE(gCaptured.props.find(std::string("NomigaEPoziom=") + c.levelAfter + "; "), std::string::npos);
    EXPECT_NE(gCaptured.props.find(std::string("NomigaUDPoziom=") + c.levelAfter + "; "), std::string::npos);
    EXPECT_EQ(gCaptured.record.Total, 3);
    EXPECT_EQ(gCaptured.record.LevelStart, std::stoi(c.startLevel));
    EXPECT_EQ(gCaptured.record.LevelStop, after);
    EXPECT_EQ(gCaptured.record.UsrBreak, 1);

    // The next training starts at that level.
    Run({Check([this, after] { EXPECT_EQ(Settings().level + 1, after); }), Key(vk::Escape), Key(vk::Escape)});
    std::vector<std::string> settings = LogLinesStarting("Właściwości: ");
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_NE(settings[1].find(std::string("Poziom=") + c.levelAfter + ";"), std::string::npos) << settings[1];
}

INSTANTIATE_TEST_SUITE_P(Evaluations, LevelAtTheEnd,
                         ::testing::Values(LevelMove{"EarnedThenEscape", "1", 'T', "2", 0},
                                           LevelMove{"EarnedThenWindowClosed", "1", 'T', "2", 1},
                                           LevelMove{"LostThenEscape", "3", 'N', "2", 0}),
                         [](const auto& test) { return std::string(test.param.what); });

} // namespace
