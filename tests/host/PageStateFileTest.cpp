// The patients' saved pages on disc: what counts as damaged (and is kept aside, the page then
// starting from its defaults), what is read, and saving that keeps the other modules' pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/PageStateFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Writes page-state files into temporary folders and checks what LoadPageState and SavePageState
// make of them. The first test feeds raw bytes and tells three outcomes apart: damaged and moved
// aside, whole but without the module asked for, and found. The second saves two modules into one
// file in turn, so the later save must carry the earlier one's entry over.
TEST(PageStateFile, DamagedFilesAreKeptAsideAndGiveNoState)
{
    struct Case {
        std::string bytes;
        bool damaged, found;
    };
    // The first seven break at different depths: no bytes, cut short, a wrong type at each level,
    // and a byte that is not UTF-8.
    const Case cases[] = {
        {"", true, false},
        {"{\"modules\": {\"Nomiga\": {\"state\": {\"NomigaEPoziom\": \"3\"", true, false},
        {"[]", true, false},
        {"{\"modules\": []}", true, false},
        {"{\"modules\": {\"Nomiga\": {\"state\": {\"NomigaEPoziom\": 3}}}}", true, false},
        {"{\"modules\": {\"Nomiga\": {\"state\": [\"NomigaEPoziom\"]}}}", true, false},
        {"{\"modules\": {\"Nomiga\": {\"state\": {\"NomigaEPoziom\": \"\xff\"}}}}", true, false},
        {"{\"modules\": {\"Inny\": {\"state\": {\"IEPoziom\": \"3\"}}}}", false, false},
        {"{\"format\": 1, \"modules\": {\"Nomiga\": {\"saved\": \"x\", \"state\": {\"NomigaEPoziom\": \"3\", "
         "\"NomigaCBKategoria\": \"Owoce i warzywa\"}}}}",
         false, true},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the kept copy is numbered 1 every time.
        TempFolder temp;
        std::string path = (temp.Path() / "page-state.json").string();
        // The unnamed stream closes at the end of this statement, so the bytes are on disc before
        // the load.
        std::ofstream(path, std::ios::binary) << c.bytes;
        LoadedPageState loaded = LoadPageState(path, "Nomiga");
        EXPECT_EQ(loaded.damaged, c.damaged) << c.bytes;
        EXPECT_EQ(loaded.found, c.found) << c.bytes;
        EXPECT_EQ(fs::exists(path), !c.damaged) << c.bytes;
        if (c.damaged) {
            EXPECT_EQ(loaded.keptAs, path + ".damaged-1");
            std::ifstream kept(loaded.keptAs, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes);
        }
        // The state comes back in name order: the file has NomigaEPoziom first, yet it is expected
        // second.
        if (c.found) {
            ASSERT_EQ(loaded.state.size(), 2u);
            EXPECT_EQ(loaded.state[0].first, "NomigaCBKategoria");
            EXPECT_EQ(loaded.state[1].second, "3");
        }
    }
}

TEST(PageStateFile, SavedStateReadsBackBesideOtherModules)
{
    TempFolder temp;
    std::string path = (temp.Path() / "page-state.json").string(), error;
    // A file that does not exist is neither found nor damaged.
    EXPECT_FALSE(LoadPageState(path, "Nomiga").found);
    EXPECT_FALSE(LoadPageState(path, "Nomiga").damaged);
    PageState other{{"IEPoziom", "7"}};
    PageState ours{{"NomigaCBKategoria", "Odmiana rzecz. (cz.10)"}, {"NomigaLPodpis", "ąę \"ł\"; x=y"}};
    ASSERT_TRUE(SavePageState(path, "Inny", other, "2026-12-31 09:00:00", error)) << error;
    ASSERT_TRUE(SavePageState(path, "Nomiga", ours, "2026-12-31 09:01:00", error)) << error;
    EXPECT_EQ(LoadPageState(path, "Nomiga").state, ours);
    EXPECT_EQ(LoadPageState(path, "Inny").state, other);
}

} // namespace
