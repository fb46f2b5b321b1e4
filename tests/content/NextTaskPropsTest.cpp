// The task selection on the module's real settings page: what it writes back shows in the
// page's parameter text, the Props of the training's results.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenario.h"
#include "tests/content/ScenarioEnv.h"
#include "tests/settings/PageFixture.h"

namespace {

class NextTaskPropsTest : public PageTestOf<ScenarioEnv> {
protected:
    void SetUp() override
    {
        PageTestOf<ScenarioEnv>::SetUp();
        s = std::make_unique<CThisScenario>();
        s->settingsPanel = TrainingPage();
    }
    void TearDown() override
    {
        s.reset();
        PageTestOf<ScenarioEnv>::TearDown();
    }
    // The start of a training on a scenario of 44 blocks of two items each.
    void start()
    {
        s->PropertiesFromForm();
        s->TrainingReset();
        s->levels.assign(44, CPoziom<CCwNomiga>());
        for (auto& level : s->levels)
            for (int i = 0; i < 2; ++i) {
                CCwNomiga item;
                item.AddPhrase("p");
                level.Append(item);
            }
    }
    void answer(bool correct, int n)
    {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(s->NextTask());
            CWyniki w;
            w.correct = correct;
            w.level = s->settings.level + 1;
            s->AddTaskResult(w);
        }
    }
    std::string props()
    {
        s->FinishTraining();
        return AnsiToUtf8(s->trainingResults.Props);
    }
    static bool has(const std::string& text, const std::string& pair)
    {
        return text.find(pair + "; ") != std::string::npos;
    }

    std::unique_ptr<CThisScenario> s;
};

TEST_F(NextTaskPropsTest, LevelAndPaceInProps)
{
    Ed("Poziom")->Text = "6";
    Cb("Szybkosc")->ItemIndex = 2;
    start();
    answer(true, 2);
    answer(true, 1);  // the level rises to 7 while this task is drawn ...
    std::string text = props();
    EXPECT_TRUE(has(text, "NomigaEPoziom=6")) << text;
    answer(true, 1);  // ... and the next call writes it
    text = props();
    EXPECT_TRUE(has(text, "NomigaEPoziom=7")) << text;
    EXPECT_TRUE(has(text, "NomigaUDPoziom=7")) << text;
    EXPECT_TRUE(has(text, "NomigaCBSzybkosc=szybkie")) << text;
    EXPECT_TRUE(has(text, "NomigaCkZestawy=0")) << text;
}

TEST_F(NextTaskPropsTest, CategoryInPropsInSetsMode)
{
    Ck("Zestawy")->Checked = true;
    Cb("Kategoria")->ItemIndex = 4;  // "Klimat", category 5
    start();
    ASSERT_TRUE(s->setsMode);
    ASSERT_EQ(s->category, 5);
    answer(true, 2);
    answer(false, 1);
    EXPECT_EQ(s->category, 6);
    std::string text = props();
    EXPECT_TRUE(has(text, "NomigaCBKategoria=Rosliny i zwierzeta")) << text;
    EXPECT_TRUE(has(text, "NomigaCkZestawy=1")) << text;

    answer(false, 1);
    answer(true, 1);  // the pass failed: back to category 5
    EXPECT_EQ(s->category, 5);
    EXPECT_TRUE(has(props(), "NomigaCBKategoria=Klimat"));
}

TEST_F(NextTaskPropsTest, ListeningSwitchIsReadFromThePageAtEveryTask)
{
    Ed("Poziom")->Text = "3";
    start();
    ASSERT_TRUE(s->NextTask());
    EXPECT_FALSE(s->settings.auditoryName);
    Ck("PrezentacjaSluchowaNazwy")->Checked = true;
    ASSERT_TRUE(s->NextTask());
    EXPECT_TRUE(s->settings.auditoryName);
}

} // namespace
