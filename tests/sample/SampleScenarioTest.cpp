// The built sample archive loaded by the module's own scenario loader: 44 blocks, the items the
// builder meant (so the entries it generated are the ones the module asks for), and an empty
// missing-resources report.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/ResourceNames.h"
#include "content/Scenario.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "tests/support/InstalledUi.h"
#include "tests/support/SavedEnv.h"
#include "tests/support/TempFolder.h"

namespace {

// The archive in an application folder of its own, and a log root under a temporary APPDATA.
class SampleScenarioTest : public ::testing::Test {
protected:
    // Runs before the test body, so the application folder already holds the linked archive when
    // the test constructs its scenario and looks at the archive's status.
    void SetUp() override
    {
        auto app = tmp_.Path() / "app";
        std::filesystem::create_directories(app);
        LinkFile(KWZ_SAMPLE_DAT, app / "kwz_Nomiga.dat");
        std::filesystem::create_directories(tmp_.Path() / "appdata" / "Vostrel" / "Orvanta");
        SetEnvUtf8("APPDATA", Utf8OfPath(tmp_.Path() / "appdata").c_str());
        SetApplicationFolder(Utf8ToAnsi(Utf8OfPath(app)));
    }
    void TearDown() override
    {
        // Reset while tmp_ still exists, so that a later test in the same process is not left with
        // a deleted folder.
        SetApplicationFolder(AnsiString());
        savedAppData_.Restore();
    }

    TempFolder tmp_;
    VirtualClock clock_;
    // Keeps the address of clock_, so clock_ must stay declared above it: members are built in the
    // order of declaration and destroyed in reverse.
    InstalledUi time_{&clock_};
    SavedEnv savedAppData_{"APPDATA"};
};

std::vector<std::string> Utf8(const std::vector<AnsiString>& list)
{
    std::vector<std::string> out;
    for (const auto& s : list)
        out.push_back(AnsiToUtf8(s));
    return out;
}

// The builder's reading: "block TAB item TAB field TAB values..." per line.
using Model = std::map<std::string, std::vector<std::string>>;
Model ReadModel()
{
    Model model;
    std::ifstream in(KWZ_SAMPLE_MODEL);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, '\t');)
            cells.push_back(cell);
        // getline gives no cell after a final tab, so an empty last value is added here. "0 TAB 1
        // TAB texts TAB" yields three cells in the loop and an empty fourth, which keeps one empty
        // value apart from no value.
        if (!line.empty() && line.back() == '\t')
            cells.push_back("");
        // The key needs three cells, and begin() + 3 below must not pass the end. Exactly three
        // cells mean an empty list.
        if (cells.size() < 3)
            continue;
        std::string key = cells[0] + "/" + cells[1] + "/" + cells[2];
        model[key] = std::vector<std::string>(cells.begin() + 3, cells.end());
    }
    return model;
}

TEST_F(SampleScenarioTest, LoadsAsTheBuilderReadItWithNothingMissing)
{
    CThisScenario s;
    ASSERT_EQ(s.archive.status, 0);
    ASSERT_TRUE(s.LoadScenario());
    ASSERT_EQ(s.levels.size(), 44u);

    Model model = ReadModel();
    ASSERT_FALSE(model.empty());
    std::size_t items = 0;
    for (std::size_t b = 0; b < s.levels.size(); ++b) {
        EXPECT_GE(s.levels[b].Size(), 8) << "block " << b;
        for (int i = 0; i < s.levels[b].Size(); ++i, ++items) {
            const CCwNomiga& it = s.levels[b].ItemAt(i);
            std::string key = std::to_string(b) + "/" + std::to_string(i) + "/";
            EXPECT_EQ(std::vector<std::string>{AnsiToUtf8(it.picture)}, model[key + "picture"]) << key;
            EXPECT_EQ(Utf8(it.names), model[key + "names"]) << key;
            EXPECT_EQ(Utf8(it.phrases), model[key + "phrases"]) << key;
            EXPECT_EQ(Utf8(it.gapPhrases), model[key + "gap_phrases"]) << key;
            EXPECT_EQ(Utf8(it.texts), model[key + "texts"]) << key;
            EXPECT_EQ(Utf8(it.recordings), model[key + "recordings"]) << key;
        }
    }
    // Looking up a key with [] adds it when it is absent, so after the loops the model holds at
    // least six keys per item. It holds more only when the builder listed an item or field that
    // the loader did not produce.
    EXPECT_EQ(items * 6, model.size());

    EXPECT_EQ(AnsiToUtf8(MissingResourcesReport(s.archive, s.levels)), "");
}

} // namespace
