// The settings of a training taken from the page, the properties line of the log, and the
// page's parameter text in the results.

#include <functional>
#include <memory>
#include <string>

#include "content/Scenario.h"
#include "tests/content/ScenarioEnv.h"
#include "tests/settings/PageFixture.h"

namespace {

// Checks how CThisScenario turns the state of the settings page into its settings, the log's
// properties line and the parameter text of the results. A test sets controls, calls Mark, runs
// PropertiesFromForm, then compares the settings, the log text added since the mark and the
// recorded dialogs. Mark has to come right before the call, as NewLog cuts the log at that point.
// The last test goes through FinishTraining and reads trainingResults.Props instead.
const char kExampleLine[] =
    "Właściwości: Poziom=3;CzasTreningu=30;Zestawy=0;Kategoria=1;PierwszaLitera=1;PierwszaSylaba=0;Podpis=0;"
    "Nazywanie=1;Powtarzanie=0;Skojarzenie=1;PrezDzwSkojarz=0;PrezDzwNazwy=0;Nadzorowany=1;Samodzielny=0;";

// Adds a scenario to the page fixture and ties the two together through settingsPanel, which a
// test may set to null to run without a page.
class PropertiesTest : public PageTestOf<ScenarioEnv> {
protected:
    // The base goes first, so the page and the environment stand before the scenario is made and
    // pointed at them.
    void SetUp() override
    {
        PageTestOf<ScenarioEnv>::SetUp();
        scenario = std::make_unique<CThisScenario>();
        scenario->settingsPanel = TrainingPage();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the scenario goes while the page its settingsPanel points to is
        // still there.
        scenario.reset();
        PageTestOf<ScenarioEnv>::TearDown();
    }
    // The log lines written since the scenario was made.
    std::string NewLog() const { return Log().substr(logStart); }
    // NewLog returns what follows the latest Mark; with no Mark, logStart is 0 and it returns the
    // whole log.
    void Mark() { logStart = Log().size(); }

    std::unique_ptr<CThisScenario> scenario;
    size_t logStart = 0;
};

} // namespace

TEST_F(PropertiesTest, TheExampleTrainingLogsItsLine)
{
    // Level 3, 30 minutes, naming with association, first-letter hint, supervised, level mode,
    // category 1: the page's defaults with the level typed in.
    Ed("Poziom")->Text = "3";
    Mark();
    scenario->PropertiesFromForm();
    EXPECT_EQ(NewLog(), LogLine(kExampleLine));
    EXPECT_TRUE(Application->Dialogs.empty());

    const CThisProperties& s = scenario->settings;
    // The setting is one below the number on the page: 3 typed is stored as 2, while the log line
    // still says Poziom=3.
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.trainingTime, 30);
    // 1380 is what a time setting holds while its check box is off. The "training time off" case
    // below gets the same number with 45 in the edit.
    EXPECT_EQ(s.reactionTime, 1380);
    EXPECT_FALSE(s.reactionTimeOn);
    EXPECT_EQ(s.maxCorrections, 2);
    EXPECT_EQ(s.minTasks, 3);
    EXPECT_EQ(s.thresholdDown, 60);
    EXPECT_EQ(s.thresholdUp, 80);
    EXPECT_EQ(s.associationPresentations, 5);
    EXPECT_EQ(s.repetitionPresentations, 5);
    EXPECT_EQ(s.keysInput, 1);
    EXPECT_EQ(s.pointerInput, 1);
    EXPECT_FALSE(s.touchInput);
    EXPECT_TRUE(s.visualFeedback);
    EXPECT_FALSE(s.auditoryFeedback);
    EXPECT_FALSE(s.levelChangeFeedback);
    EXPECT_EQ(s.infoPanel, 1);
    EXPECT_EQ(s.pace, 2);
    EXPECT_TRUE(s.naming);
    EXPECT_TRUE(s.association);
    EXPECT_TRUE(s.firstLetter);
    EXPECT_TRUE(s.supervised);
    EXPECT_FALSE(scenario->independentMode);
    EXPECT_FALSE(scenario->setsMode);
    EXPECT_EQ(scenario->category, 1);
}

TEST_F(PropertiesTest, ControlsToSettings)
{
    struct Case {
        const char* what;
        // Looks its controls up by name when it runs, so it finds the page rebuilt for its case; a
        // control pointer kept in the table would belong to a page already torn down.
        std::function<void()> set;
        // Takes the whole scenario because setsMode, category and independentMode are its own
        // members, not part of settings.
        std::function<bool(const CThisScenario&)> holds;
        // Null where the properties line has no field for the setting, as with the reaction time
        // or the input devices.
        const char* logged;   // a piece the properties line holds, or null
    } cases[] = {
        {"training time off", [&] { Ck("CzasTreningu")->Checked = false; Ed("CzasTreningu")->Text = "45"; },
         [](const CThisScenario& s) { return s.settings.trainingTime == 1380; }, "CzasTreningu=1380;"},
        {"training time on", [&] { Ed("CzasTreningu")->Text = "45"; },
         [](const CThisScenario& s) { return s.settings.trainingTime == 45; }, "CzasTreningu=45;"},
        {"reaction time on", [&] { Ck("CzasReakcji")->Checked = true; Ed("CzasReakcji")->Text = "25"; },
         [](const CThisScenario& s) { return s.settings.reactionTime == 25 && s.settings.reactionTimeOn; }, nullptr},
        {"sound without association",
         [&] { Ck("Skojarzenie")->Checked = false; Ck("PrezentacjaSluchowaSkojarzenia")->Checked = true; },
         [](const CThisScenario& s) { return !s.settings.association && !s.settings.auditoryAssociation; },
         "Skojarzenie=0;PrezDzwSkojarz=0;"},
        {"sound with association", [&] { Ck("PrezentacjaSluchowaSkojarzenia")->Checked = true; },
         [](const CThisScenario& s) { return s.settings.auditoryAssociation; }, "PrezDzwSkojarz=1;"},
        {"both key devices", [&] { Ck("Panel")->Checked = true; },
         [](const CThisScenario& s) { return s.settings.keysInput == 2; }, nullptr},
        {"touch screen", [&] { Ck("Ekran")->Checked = true; },
         [](const CThisScenario& s) { return s.settings.touchInput && s.settings.pointerInput == 2; }, nullptr},
        {"level 1", [&] { Ed("Poziom")->Text = "1"; }, [](const CThisScenario& s) { return s.settings.level == 0; },
         "Poziom=1;"},
        {"third category", [&] { Ck("Zestawy")->Checked = true; Cb("Kategoria")->ItemIndex = 2; },
         [](const CThisScenario& s) { return s.setsMode && s.category == 3; }, "Zestawy=1;Kategoria=3;"},
        {"repetition, independent",
         [&] { Rb("Powtarzanie")->Checked = true; Rb("Samodzielny")->Checked = true; },
         [](const CThisScenario& s) {
             // Only one button of each pair was checked; naming and supervised must go off by
             // themselves.
             return s.settings.repetition && !s.settings.naming && s.independentMode && !s.settings.supervised;
         },
         "Nazywanie=0;Powtarzanie=1;"},
        {"hints and listening", [&] { Ck("Podpis")->Checked = true; Ck("PrezentacjaSluchowaNazwy")->Checked = true; },
         [](const CThisScenario& s) {
             // The page starts with the first-letter hint on, so checking Podpis alone has to
             // switch it off.
             return s.settings.caption && !s.settings.firstLetter && s.settings.auditoryName;
         },
         "PierwszaLitera=0;PierwszaSylaba=0;Podpis=1;"},
        {"counts, pace, bar, feedback",
         [&] {
             // For the two counts and the pace the setting is the list index plus one (1 gives 2,
             // 2 gives 3); for InfoPanel it is the index itself, so 0 stays 0.
             Cb("LiczbaPowtorzen")->ItemIndex = 1;
             Cb("LiczbaPowt")->ItemIndex = 2;
             Cb("Szybkosc")->ItemIndex = 2;
             Cb("InfoPanel")->ItemIndex = 0;
             Ck("InformacjaSluchowa")->Checked = true;
             Ck("InformacjaZmianyPoziomu")->Checked = true;
             Ed("PoziomWyzszy")->Text = "90";
             Ed("PoziomNizszy")->Text = "40";
         },
         [](const CThisScenario& s) {
             const CThisProperties& p = s.settings;
             return p.associationPresentations == 2 && p.repetitionPresentations == 3 && p.pace == 3 &&
                    p.infoPanel == 0 && p.auditoryFeedback && p.levelChangeFeedback && p.thresholdUp == 90 &&
                    p.thresholdDown == 40;
         },
         nullptr},
    };
    // The framework has already called SetUp once and calls TearDown after the test, so TearDown
    // followed by SetUp in each turn keeps the calls paired.
    for (const Case& c : cases) {
        // Each case on the page as built.
        TearDown();
        SetUp();
        c.set();
        // The fixture object, and logStart with it, lives through all the turns, so the position
        // from the previous case has to be replaced.
        Mark();
        scenario->PropertiesFromForm();
        EXPECT_TRUE(c.holds(*scenario)) << c.what;
        if (c.logged) {
            EXPECT_NE(NewLog().find(c.logged), std::string::npos) << c.what << ": " << NewLog();
        }
        EXPECT_TRUE(Application->Dialogs.empty()) << c.what;
    }
}

TEST_F(PropertiesTest, NonNumericTextKeepsTheRestAndTheTrainingGoesOn)
{
    // Values that differ from what the page holds (50 typed below, 80 and 5 by default), so a
    // number read after the failure would show.
    scenario->settings.thresholdDown = 11;
    scenario->settings.thresholdUp = 12;
    scenario->settings.associationPresentations = 1;
    Ed("Poziom")->Text = "7";
    Ed("CzasTreningu")->Text = "40";
    // The reaction time's box is off on the page as built, yet its text is still converted, so it
    // can stop the reading.
    Ed("CzasReakcji")->Text = "3x";           // read third: the numbers after it stay
    Ed("PoziomNizszy")->Text = "50";
    Ck("Litera")->Checked = false;
    Application->SetBackend(nullptr);         // the message box closes at once
    Mark();
    scenario->PropertiesFromForm();

    // Fatal on failure, because the next line indexes the first dialog.
    ASSERT_EQ(Application->Dialogs.size(), 1u);
    EXPECT_EQ(Application->Dialogs[0].Text, "Błąd w PropertiesFromForm()."_a);
    const CThisProperties& s = scenario->settings;
    EXPECT_EQ(s.level, 6);
    EXPECT_EQ(s.trainingTime, 40);
    EXPECT_EQ(s.reactionTime, 1380);          // switched off anyway
    EXPECT_EQ(s.thresholdDown, 11);
    EXPECT_EQ(s.thresholdUp, 12);
    EXPECT_EQ(s.associationPresentations, 1);
    // The steps after the numbers ran, and the line was logged.
    EXPECT_FALSE(s.firstLetter);
    // Mixes both sides of the failure: Poziom=7 and CzasTreningu=40 were read before it,
    // PierwszaLitera=0 after it.
    EXPECT_EQ(NewLog(), LogLine("Właściwości: Poziom=7;CzasTreningu=40;Zestawy=0;Kategoria=1;PierwszaLitera=0;"
                                "PierwszaSylaba=0;Podpis=0;Nazywanie=1;Powtarzanie=0;Skojarzenie=1;"
                                "PrezDzwSkojarz=0;PrezDzwNazwy=0;Nadzorowany=1;Samodzielny=0;"));
}

// The expected line shows the values of a new scenario: the level 0 is logged as Poziom=1, and
// Nazywanie and Powtarzanie are both 0, whereas the page as built would give Nazywanie=1.
TEST_F(PropertiesTest, WithoutAPageTheSettingsStayAndAreLogged)
{
    scenario->settingsPanel = nullptr;
    Mark();
    scenario->PropertiesFromForm();
    EXPECT_EQ(NewLog(), LogLine("Właściwości: Poziom=1;CzasTreningu=30;Zestawy=0;Kategoria=1;PierwszaLitera=0;"
                                "PierwszaSylaba=0;Podpis=0;Nazywanie=0;Powtarzanie=0;Skojarzenie=0;"
                                "PrezDzwSkojarz=0;PrezDzwNazwy=0;Nadzorowany=0;Samodzielny=0;"));
    EXPECT_TRUE(Application->Dialogs.empty());
}

// Covers the three sources of the text: the page when no function is given, the function's result
// when there is one, and nothing when there is neither.
TEST_F(PropertiesTest, FinishTrainingTakesPropsFromThePage)
{
    Ed("Poziom")->Text = "4";
    scenario->FinishTraining();
    std::string props = scenario->trainingResults.Props.str();
    // rfind with position 0 can match only at the start, so this checks the prefix: the text opens
    // with the combo boxes.
    EXPECT_EQ(props.rfind("NomigaCBInfoPanel=poziom; NomigaCBKategoria=Ludzie; ", 0), 0u);
    EXPECT_NE(props.find("NomigaEPoziom=4; "), std::string::npos);
    EXPECT_NE(props.find("NomigaUDPoziom=4; "), std::string::npos);
    const std::string last = "NomigaUDPoziomWyzszy=80; ";
    // Without this guard a shorter text would make the subtraction below wrap round, and substr
    // would throw.
    ASSERT_GE(props.size(), last.size());
    EXPECT_EQ(props.substr(props.size() - last.size()), last);
    // As the training form calls it, with no text of its own.
    Ed("Poziom")->Text = "5";
    // The page now says 5, so finding 5 shows that the text is taken anew at each call and not
    // kept from the first one.
    scenario->FinishTraining({});
    EXPECT_NE(scenario->trainingResults.Props.str().find("NomigaEPoziom=5; "), std::string::npos);
    // A text given instead, and without a page no text.
    scenario->FinishTraining([] { return AnsiString("x=1; "); });
    // The page is still attached here, so the given text replaces the page's and is not added to
    // it.
    EXPECT_EQ(scenario->trainingResults.Props, "x=1; ");
    scenario->settingsPanel = nullptr;
    scenario->FinishTraining();
    EXPECT_TRUE(scenario->trainingResults.Props.IsEmpty());
}
