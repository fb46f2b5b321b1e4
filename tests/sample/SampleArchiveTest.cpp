// The built sample archive read through the module's own reader: every entry the builder
// listed is found by name and reads back whole, also when asked for in capitals.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sys/Files.h"
#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"

namespace {

// Checks the archive against a manifest with one entry name per line and a folder tree holding the
// same content as plain files. Names are UTF-8 on the test side and are converted to the ANSI code
// page just before each lookup. The file size on disk is the measure for what the reader returns.
// The fixture opens the archive anew for each test, so no test depends on another.
std::vector<std::string> ManifestNames()
{
    std::vector<std::string> names;
    std::ifstream in(KWZ_SAMPLE_MANIFEST);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            names.push_back(line);
    return names;
}

std::filesystem::path ContentPath(const std::string& name)
{
    std::filesystem::path p(KWZ_SAMPLE_CONTENT);
    std::string part;
    // The added backslash closes the last part too, so nothing is left over after the loop:
    // "fot\żółw.jpg" gives "fot" and "żółw.jpg". Splitting by hand works also where the system's
    // own paths know only the slash.
    for (char c : name + "\\") {
        if (c == '\\') {
            p /= Utf8Path(part);
            part.clear();
        } else {
            part += c;
        }
    }
    return p;
}

class SampleArchiveTest : public ::testing::Test {
protected:
    RESDATFILE archive{Utf8ToAnsi(KWZ_SAMPLE_DAT)};
};

TEST_F(SampleArchiveTest, EveryListedEntryIsFoundAndReadsBackWhole)
{
    ASSERT_EQ(archive.status, 0);
    auto names = ManifestNames();
    // A manifest that cannot be opened gives no names, and the loop below would then pass without
    // checking anything.
    ASSERT_GT(names.size(), 1000u);
    EXPECT_EQ(archive.entries.size(), names.size());
    for (const auto& name : names) {
        int i = archive.FindEntry(Utf8ToAnsi(name));
        ASSERT_GE(i, 0) << name;
        auto bytes = archive.ReadEntry(i);
        ASSERT_EQ(bytes.size(), std::filesystem::file_size(ContentPath(name))) << name;
    }
}

TEST_F(SampleArchiveTest, FixedNamesAreFoundInCapitals)
{
    for (const char* name : {"std\\_głośnik.bmp", "minął czas.wav", "Proszę powiedzieć, kto lub co to jest.wav",
                             "wav\\_odmiana_rzeczownikow\\Mikołaju.wav", "fot\\żółw.jpg", "kwz_Nomiga.txt"}) {
        AnsiString upper = AnsiUpperCase(Utf8ToAnsi(name));
        EXPECT_GE(archive.FindEntry(upper), 0) << name;
    }
}

TEST_F(SampleArchiveTest, ScenarioIsWindows1250WithFortyFourBlocks)
{
    int i = archive.FindEntry(AnsiString("kwz_Nomiga.txt"));
    ASSERT_GE(i, 0);
    auto bytes = archive.ReadEntry(i);
    std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("POZIOM 1 nazywanie: krótkie, częste wyrazy\n"_a), std::string::npos);
    int headers = 0;
    // A last line without a newline moves the position straight to the end of the text, which
    // stops the loop.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.rfind("POZIOM", 0) == 0 || line.rfind("ZESTAWY", 0) == 0)
            ++headers;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    EXPECT_EQ(headers, 44);
}

} // namespace
