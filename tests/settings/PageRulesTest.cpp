// The rules between the controls of the page, driven as a user drives them (clicks on the
// controls of the shown page) or as the host and the training do (values set from code).

#include <string>
#include <vector>

#include "tests/settings/PageFixture.h"

namespace {

// The states of the association controls that the rules decide.
struct Association {
    bool assocTicked, assocEnabled;
    bool soundTicked, soundEnabled;
    bool labelEnabled, countEnabled;
};

class PageRulesTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ShowFormAtOrigin();
    }
    Association State() const
    {
        return {Ck("Skojarzenie")->Checked(),
                Ck("Skojarzenie")->GetEnabled(),
                Ck("PrezentacjaSluchowaSkojarzenia")->Checked(),
                Ck("PrezentacjaSluchowaSkojarzenia")->GetEnabled(),
                Ctl("LSkojarzenia")->GetEnabled(),
                Cb("LiczbaPowtorzen")->GetEnabled()};
    }
    void ExpectState(const Association& want, const std::string& what) const
    {
        Association got = State();
        EXPECT_EQ(got.assocTicked, want.assocTicked) << what;
        EXPECT_EQ(got.assocEnabled, want.assocEnabled) << what;
        EXPECT_EQ(got.soundTicked, want.soundTicked) << what;
        EXPECT_EQ(got.soundEnabled, want.soundEnabled) << what;
        EXPECT_EQ(got.labelEnabled, want.labelEnabled) << what;
        EXPECT_EQ(got.countEnabled, want.countEnabled) << what;
    }
    // A click on the upper or lower arrow of an up-down.
    void Arrow(TUpDown* ud, bool up) { ClickOn(ud, ud->GetWidth() / 2, up ? 3 : ud->GetHeight() - 3); }
    // The user opens a drop-down and picks an item.
    void Pick(TComboBox* cb, int index) { cb->UserSelect(index); }
};

} // namespace

TEST_F(PageRulesTest, StateRightAfterBuilding)
{
    EXPECT_TRUE(Ck("Poziom")->Checked());
    EXPECT_EQ(Ed("Poziom")->GetText(), "1");
    EXPECT_FALSE(Ck("Zestawy")->Checked());
    EXPECT_EQ(Cb("Kategoria")->GetText(), "Ludzie");
    EXPECT_FALSE(Cb("Kategoria")->GetEnabled());
    EXPECT_TRUE(Rb("Nazywanie")->Checked());
    EXPECT_FALSE(Rb("Powtarzanie")->Checked());
    ExpectState({true, true, false, true, true, false}, "built");
    EXPECT_FALSE(Ck("PrezentacjaSluchowaNazwy")->Checked());
    EXPECT_TRUE(Ck("PrezentacjaSluchowaNazwy")->GetEnabled());
    EXPECT_FALSE(Cb("LiczbaPowt")->GetEnabled());
    EXPECT_TRUE(Ck("Litera")->Checked());
    EXPECT_FALSE(Ck("Sylaba")->Checked());
    EXPECT_FALSE(Ck("Podpis")->Checked());
    EXPECT_TRUE(Rb("Nadzorowany")->Checked());
    EXPECT_FALSE(Rb("Samodzielny")->Checked());
    EXPECT_FALSE(Ck("CzasReakcji")->Checked());
    EXPECT_FALSE(Ed("CzasReakcji")->GetEnabled());
}

TEST_F(PageRulesTest, AssociationByLevelAtElevenAndTwelve)
{
    Ed("Poziom")->Text = "11";
    Arrow(Ud("Poziom"), true);
    EXPECT_EQ(Ed("Poziom")->GetText(), "12");
    ExpectState({true, false, false, false, false, false}, "level 12");

    Arrow(Ud("Poziom"), false);
    EXPECT_EQ(Ed("Poziom")->GetText(), "11");
    ExpectState({true, true, false, true, true, false}, "back at 11");

    // At level 12 an auditory association that was on is switched off and locked.
    ClickOn(Ck("PrezentacjaSluchowaSkojarzenia"));
    ExpectState({true, true, true, true, true, true}, "sound ticked at 11");
    Arrow(Ud("Poziom"), true);
    ExpectState({true, false, false, false, false, false}, "sound at 12");
}

TEST_F(PageRulesTest, SetsAgainstLevel)
{
    ClickOn(Ck("Zestawy"));
    EXPECT_TRUE(Ck("Zestawy")->Checked());
    EXPECT_FALSE(Ck("Poziom")->Checked());
    EXPECT_FALSE(Ed("Poziom")->GetEnabled());
    EXPECT_FALSE(Ud("Poziom")->GetEnabled());
    EXPECT_TRUE(Cb("Kategoria")->GetEnabled());

    // Clicking the ticked one switches to the other.
    ClickOn(Ck("Zestawy"));
    EXPECT_FALSE(Ck("Zestawy")->Checked());
    EXPECT_TRUE(Ck("Poziom")->Checked());
    EXPECT_TRUE(Ed("Poziom")->GetEnabled());
    EXPECT_TRUE(Ud("Poziom")->GetEnabled());
    EXPECT_FALSE(Cb("Kategoria")->GetEnabled());

    ClickOn(Ck("Poziom"));
    EXPECT_FALSE(Ck("Poziom")->Checked());
    EXPECT_TRUE(Ck("Zestawy")->Checked());
    EXPECT_FALSE(Ed("Poziom")->GetEnabled());
    EXPECT_TRUE(Cb("Kategoria")->GetEnabled());

    // The same from code (the host setting the controls).
    Ck("Poziom")->Checked = true;
    EXPECT_FALSE(Ck("Zestawy")->Checked());
    EXPECT_TRUE(Ed("Poziom")->GetEnabled());
    Ck("Zestawy")->Checked = true;
    EXPECT_FALSE(Ck("Poziom")->Checked());
}

TEST_F(PageRulesTest, CategoryKinds)
{
    ClickOn(Ck("Zestawy"));
    struct Case {
        int index;
        const char* category;
        Association state;
    } cases[] = {
        {10, "Okreslenia (cz.2)", {true, false, false, true, true, false}},
        {7, "Transport", {true, true, false, true, true, false}},
        {9, "Okreslenia (cz.1)", {true, false, false, true, true, false}},
        {11, "Odmiana rzecz. (cz.1)", {true, false, true, false, false, true}},
        {26, "Odmiana rzecz. (cz.16)", {true, false, true, false, false, true}},
        {8, "Przedmioty rozne", {true, true, true, true, true, true}},
        {0, "Ludzie", {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        Pick(Cb("Kategoria"), c.index);
        EXPECT_EQ(Cb("Kategoria")->GetText(), c.category);
        ExpectState(c.state, c.category);
    }
    // Under "Okreslenia" the sound stays free: the user may switch it off.
    Pick(Cb("Kategoria"), 9);
    ClickOn(Ck("PrezentacjaSluchowaSkojarzenia"));
    ExpectState({true, false, false, true, true, false}, "sound off under Okreslenia");
}

TEST_F(PageRulesTest, HintsExcludeEachOther)
{
    struct Step {
        const char* click;
        bool litera, sylaba, podpis;
    } steps[] = {
        {"Sylaba", false, true, false},
        {"Podpis", false, false, true},
        {"Podpis", false, false, false},   // unticking the ticked hint leaves none
        {"Litera", true, false, false},
        {"Sylaba", false, true, false},
    };
    for (const Step& s : steps) {
        ClickOn(Ck(s.click));
        EXPECT_EQ(Ck("Litera")->Checked(), s.litera) << s.click;
        EXPECT_EQ(Ck("Sylaba")->Checked(), s.sylaba) << s.click;
        EXPECT_EQ(Ck("Podpis")->Checked(), s.podpis) << s.click;
    }
}

TEST_F(PageRulesTest, RepetitionAndNaming)
{
    Ed("Poziom")->Text = "5";
    ClickOn(Rb("Powtarzanie"));
    EXPECT_TRUE(Rb("Powtarzanie")->Checked());
    EXPECT_FALSE(Rb("Nazywanie")->Checked());
    EXPECT_TRUE(Cb("LiczbaPowt")->GetEnabled());
    EXPECT_FALSE(Ck("PrezentacjaSluchowaNazwy")->GetEnabled());
    EXPECT_FALSE(Ctl("LNazwy")->GetEnabled());
    // Unticked by repetition, enabled again by the level rule.
    ExpectState({false, true, false, true, true, false}, "repetition at 5");

    ClickOn(Rb("Nazywanie"));
    EXPECT_FALSE(Cb("LiczbaPowt")->GetEnabled());
    EXPECT_TRUE(Ck("PrezentacjaSluchowaNazwy")->GetEnabled());
    EXPECT_TRUE(Ctl("LNazwy")->GetEnabled());
    ExpectState({false, true, false, true, true, false}, "naming at 5");

    // Above level 11 repetition cannot keep the association off: the rules tick it again.
    Ed("Poziom")->Text = "20";
    ClickOn(Rb("Powtarzanie"));
    ExpectState({true, false, false, false, false, false}, "repetition at 20");
    ClickOn(Rb("Nazywanie"));
    ExpectState({true, false, false, false, false, false}, "naming at 20");
}

TEST_F(PageRulesTest, UntickingAssociationTakesItsSoundAlong)
{
    ClickOn(Ck("PrezentacjaSluchowaSkojarzenia"));
    ExpectState({true, true, true, true, true, true}, "sound on");
    ClickOn(Ck("Skojarzenie"));
    ExpectState({false, true, false, false, false, false}, "association off");
    ClickOn(Ck("Skojarzenie"));
    ExpectState({true, true, false, true, true, false}, "association on again");
}

TEST_F(PageRulesTest, DeviceRuleKeepsOneDevice)
{
    // Keyboard and mouse are ticked: the keyboard may go, then the mouse may not.
    ClickOn(Ck("Klawiatura"));
    EXPECT_FALSE(Ck("Klawiatura")->Checked());
    ClickOn(Ck("Mysz"));
    EXPECT_TRUE(Ck("Mysz")->Checked());
    ClickOn(Ck("Ekran"));
    ClickOn(Ck("Mysz"));
    EXPECT_FALSE(Ck("Mysz")->Checked());
    ClickOn(Ck("Ekran"));
    EXPECT_TRUE(Ck("Ekran")->Checked());
    // From code the same.
    Ck("Ekran")->Checked = false;
    EXPECT_TRUE(Ck("Ekran")->Checked());
}

TEST_F(PageRulesTest, ReactionTimeSwitchesItsRow)
{
    ClickOn(Ck("CzasReakcji"));
    EXPECT_TRUE(Ed("CzasReakcji")->GetEnabled());
    EXPECT_TRUE(Ud("CzasReakcji")->GetEnabled());
    Arrow(Ud("CzasReakcji"), true);
    EXPECT_EQ(Ed("CzasReakcji")->GetText(), "35");
    ClickOn(Ck("CzasReakcji"));
    EXPECT_FALSE(Ed("CzasReakcji")->GetEnabled());
    EXPECT_FALSE(Ud("CzasReakcji")->GetEnabled());
}

TEST_F(PageRulesTest, TrainingWritesBackWithoutEventsAndShowingAppliesTheRules)
{
    // The task selection writes the level silently; the next showing of the form applies the
    // rules of the new level.
    form->Hide();
    Ed("Poziom")->Text = "15";
    Ud("Poziom")->Position = 15;
    ExpectState({true, true, false, true, true, false}, "written back");
    ShowForm();
    ExpectState({true, false, false, false, false, false}, "shown at 15");
}
