// The task selection keeps the settings page in step: level, pace and category written into the
// page's controls, the auditory presentation boxes read from it, and a page without those
// controls passed over.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenario.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Strings.h"
#include "platform/ui/UpDown.h"
#include "settings/PanelSettingsPage.h"
#include "tests/content/ScenarioEnv.h"

namespace {

constexpr int kBlocks = 44;

// A page panel holding, inside a group panel as the real page does, the controls the task
// selection touches, named with the page's prefix.
struct Page {
    TComponent owner{nullptr};
    TPanel* panel;
    std::unique_ptr<CPanelSettingsPage> view;  // the panel as the scenario sees it
    TEdit* level;
    TUpDown* levelUpDown;
    TComboBox* pace;
    TComboBox* category;
    TCheckBox* associationSound;
    TCheckBox* nameSound;

    Page()
    {
        panel = new TPanel(&owner);
        panel->Name = "Panel_Nomiga";
        view = std::make_unique<CPanelSettingsPage>(panel);
        auto* group = new TPanel(&owner);
        group->Name = "Nomiga3";
        group->Parent = panel;
        level = make<TEdit>(group, "NomigaEPoziom");
        level->Text = "1";
        levelUpDown = make<TUpDown>(group, "NomigaUDPoziom");
        levelUpDown->Min = 1;
        levelUpDown->Max = 33;
        levelUpDown->Associate = level;
        pace = make<TComboBox>(group, "NomigaCBSzybkosc");
        for (const char* s : {"wolne", "normalne", "szybkie"})
            pace->Items->Add(s);
        pace->ItemIndex = 1;
        category = make<TComboBox>(panel, "NomigaCBKategoria");
        for (int i = 1; i <= 27; ++i)
            category->Items->Add(AnsiString(("kategoria " + std::to_string(i)).c_str()));
        category->ItemIndex = 0;
        associationSound = make<TCheckBox>(group, "NomigaCkPrezentacjaSluchowaSkojarzenia");
        nameSound = make<TCheckBox>(group, "NomigaCkPrezentacjaSluchowaNazwy");
    }
    template <class T>
    T* make(TWinControl* parent, const char* name)
    {
        T* c = new T(&owner);
        c->Name = name;
        c->Parent = parent;
        return c;
    }
};

class NextTaskPageTest : public ScenarioEnv {
protected:
    void SetUp() override
    {
        ScenarioEnv::SetUp();
        s = std::make_unique<CThisScenario>();
        for (int b = 0; b < kBlocks; ++b) {
            CPoziom<CCwNomiga> level;
            for (int i = 0; i < 2; ++i) {
                CCwNomiga item;
                item.AddText("t");
                level.Append(item);
            }
            s->levels.push_back(level);
        }
    }
    void TearDown() override
    {
        s.reset();
        ScenarioEnv::TearDown();
    }
    // The result of the task drawn last.
    void record(bool correct)
    {
        CWyniki w;
        w.correct = correct;
        w.level = s->settings.level + 1;
        s->AddTaskResult(w);
    }
    // n tasks drawn and answered.
    void answer(bool correct, int n)
    {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(s->NextTask());
            record(correct);
        }
    }

    std::unique_ptr<CThisScenario> s;
};

TEST_F(NextTaskPageTest, LevelAndPaceAreWrittenBackAtTheStartOfEveryCall)
{
    Page page;
    s->settingsPanel = page.view.get();
    s->settings.level = 6;
    s->settings.pace = 3;
    answer(true, 2);
    EXPECT_EQ(page.level->Text, "7");
    EXPECT_EQ(page.levelUpDown->Position, 7);
    EXPECT_EQ(page.pace->ItemIndex, 2);

    // The call that raises the level writes the level it started from.
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->settings.level, 7);
    EXPECT_EQ(page.level->Text, "7");
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(page.level->Text, "8");
    EXPECT_EQ(page.levelUpDown->Position, 8);
}

TEST_F(NextTaskPageTest, CategoryFollowsTheLevelInSetsMode)
{
    Page page;
    s->settingsPanel = page.view.get();
    s->setsMode = true;
    s->category = 5;
    s->settings.level = 5;
    page.category->ItemIndex = 4;
    answer(true, 2);
    // Each call below starts a pass: it evaluates the last one and draws the first task.
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, 6);
    EXPECT_EQ(page.category->ItemIndex, 5);

    record(false);
    answer(false, 1);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, 5);
    EXPECT_EQ(page.category->ItemIndex, 4);

    // The list selects the trained category's own entry, wherever it stood before.
    page.category->ItemIndex = 0;
    record(false);
    answer(false, 1);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, 4);
    EXPECT_EQ(page.category->ItemIndex, 3);
    page.category->ItemIndex = 26;
    record(true);
    answer(true, 1);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, 5);
    EXPECT_EQ(page.category->ItemIndex, 4);

    // A fall at the first set keeps it and its entry; a rise takes both to the second.
    s->category = 1;
    page.category->ItemIndex = 0;
    record(false);
    answer(false, 1);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, 1);
    EXPECT_EQ(page.category->ItemIndex, 0);
    record(true);
    answer(true, 1);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, 2);
    EXPECT_EQ(page.category->ItemIndex, 1);

    // Not in sets mode the category and its entry stay.
    s->setsMode = false;
    page.category->ItemIndex = 3;
    record(true);
    answer(true, 1);
    int level = s->settings.level;
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->settings.level, level + 1);
    EXPECT_EQ(s->category, 2);
    EXPECT_EQ(page.category->ItemIndex, 3);
}

TEST_F(NextTaskPageTest, AuditoryPresentationsAreReadFromThePage)
{
    Page page;
    s->settingsPanel = page.view.get();
    s->settings.level = 3;

    s->settings.association = true;
    page.associationSound->Checked = true;
    page.nameSound->Checked = false;
    ASSERT_TRUE(s->NextTask());
    EXPECT_TRUE(s->settings.auditoryAssociation);
    EXPECT_FALSE(s->settings.auditoryName);

    // The association's sound needs the association itself.
    s->settings.association = false;
    page.nameSound->Checked = true;
    ASSERT_TRUE(s->NextTask());
    EXPECT_FALSE(s->settings.auditoryAssociation);
    EXPECT_TRUE(s->settings.auditoryName);

    // Block 12 wants the name only, whatever the page says.
    s->TrainingReset();
    s->settings.level = 12;
    s->settings.association = true;
    page.associationSound->Checked = true;
    page.nameSound->Checked = false;
    ASSERT_TRUE(s->NextTask());
    EXPECT_FALSE(s->settings.auditoryAssociation);
    EXPECT_TRUE(s->settings.auditoryName);
}

TEST_F(NextTaskPageTest, MissingPageOrControlsArePassedOver)
{
    // Controls of other kinds under the expected names, and no page at all.
    TComponent owner(nullptr);
    auto* panel = new TPanel(&owner);
    for (const char* name : {"NomigaEPoziom", "NomigaUDPoziom", "NomigaCBSzybkosc", "NomigaCBKategoria",
                             "NomigaCkPrezentacjaSluchowaSkojarzenia"}) {
        auto* c = new TPanel(&owner);
        c->Name = name;
        c->Parent = panel;
    }
    CPanelSettingsPage view(panel);
    s->settingsPanel = &view;
    s->setsMode = true;
    s->settings.auditoryAssociation = true;
    s->settings.auditoryName = true;
    answer(true, 2);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, 2);
    EXPECT_TRUE(s->settings.auditoryAssociation);
    EXPECT_TRUE(s->settings.auditoryName);

    s->settingsPanel = nullptr;
    answer(true, 1);
    ASSERT_TRUE(s->NextTask());
    EXPECT_EQ(s->category, 3);
}

} // namespace
