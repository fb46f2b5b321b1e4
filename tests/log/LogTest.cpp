/*
 * Checks the daily log files byte by byte on a virtual clock, inside a temporary APPDATA. A test
 * prepares the module's log folder, writes lines while moving the clock, and reads the files back
 * raw, so encoding, line ends and file names are all compared. The fixture creates the root
 * folder, because logging does not create a missing one. Retention is tested by giving files
 * chosen write times and then asking for the old ones to be removed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "log/Log.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "tests/support/InstalledUi.h"
#include "tests/support/SavedEnv.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

// A temporary APPDATA holding Vostrel/Orvanta, on a virtual clock at 2026-12-31 09:00:00.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetEnvUtf8("APPDATA", tmp_.Utf8().c_str());
        fs::create_directories(Root());
    }
    // The format settings, the application folder and the environment belong to the whole process,
    // so a test that changed them would otherwise affect the next one.
    void TearDown() override
    {
        ResetFormatSettings();
        SetApplicationFolder(AnsiString());
        savedAppData_.Restore();
    }
    fs::path Root() const { return tmp_.Path() / "Vostrel" / "Orvanta"; }
    fs::path Folder() const { return Root() / "Log" / "kwz_Nomiga"; }
    // Opened in binary, so that the CR LF pairs reach the comparison unchanged on every platform.
    static std::string Read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    TempFolder tmp_;
    VirtualClock clock_;
    // Declared after clock_, whose address it takes, and so destroyed before it.
    InstalledUi time_{&clock_};
    // Takes the value of APPDATA while the fixture is constructed, before SetUp replaces it.
    SavedEnv savedAppData_{"APPDATA"};
};

TEST_F(LogTest, LinesInWindows1250WithTimeAndCrLf)
{
    PrepareLogFolder("kwz_Nomiga");
    ASSERT_TRUE(fs::is_directory(Folder()));
    WriteLog("kwz_Nomiga", "Rozpoczęcie ładowania zasobów."_a);
    clock_.AdvanceSeconds(65);
    WriteLog("kwz_Nomiga", "Lista brakujących zasobów:\nPoziom: 1\t3:\tfot\\kot.jpg"_a);
    // The literals are split after \xEA, \xB3 and \xB9 because the next letter, c or a, would be
    // read as another hex digit. The newline inside the second message becomes CR LF, and its
    // second line gets no time of its own.
    EXPECT_EQ(Read(Folder() / "2026-12-31.log"),
              "09:00:00 > Rozpocz\xEA" "cie \xB3" "adowania zasob\xF3w.\r\n"
              "09:01:05 > Lista brakuj\xB9" "cych zasob\xF3w:\r\nPoziom: 1\t3:\tfot\\kot.jpg\r\n");
}

// Two rewrites on the way to the file: one space after a semicolon is dropped, so two spaces leave
// one, and the word Nomiga is removed in any letter case.
TEST_F(LogTest, TheTwoRewrites)
{
    PrepareLogFolder("kwz_Nomiga");
    WriteLog("kwz_Nomiga", "Ustawienia: LevelStart=1; LevelStop=2;  Total=3;");
    WriteLog("kwz_Nomiga", "TNomigaFormMain tnomigaformmain NOMIGAx CkPoziom NomigaCkPoziom");
    // Removing the inner word from Nom-Nomiga-iga joins the rest into Nomiga, which stays.
    WriteLog("kwz_Nomiga", "NomNomigaiga");  // one pass: what is left is not searched again
    EXPECT_EQ(Read(Folder() / "2026-12-31.log"),
              "09:00:00 > Ustawienia: LevelStart=1;LevelStop=2; Total=3;\r\n"
              "09:00:00 > TFormMain tformmain x CkPoziom CkPoziom\r\n"
              "09:00:00 > Nomiga\r\n");
}

TEST_F(LogTest, ADayPerFileAndTheDateFormatOfTheSettings)
{
    PrepareLogFolder("kwz_Nomiga");
    // One second before midnight, so the next step crosses into a new day and a new year.
    clock_.Set(EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 59, 0));
    WriteLog("kwz_Nomiga", "a");
    clock_.AdvanceSeconds(1);
    WriteLog("kwz_Nomiga", "b");
    EXPECT_EQ(Read(Folder() / "2026-12-31.log"), "23:59:59 > a\r\n");
    EXPECT_EQ(Read(Folder() / "2027-01-01.log"), "00:00:00 > b\r\n");

    FormatSettings().ShortDateFormat = "mm/dd/yyyy";
    FormatSettings().DateSeparator = '/';
    WriteLog("kwz_Nomiga", "c");
    // The name follows the short date format, here 01/01/2027, with the slashes turned into
    // dashes; a slash would be read as a folder separator.
    EXPECT_EQ(Read(Folder() / "01-01-2027.log"), "00:00:00 > c\r\n");
}

// All three calls must pass quietly over a missing root, without an exception and without making
// any folder.
TEST_F(LogTest, MissingRootCreatesNothing)
{
    fs::remove_all(tmp_.Path() / "Vostrel");
    PrepareLogFolder("kwz_Nomiga");
    RemoveOldLogs("kwz_Nomiga");
    WriteLog("kwz_Nomiga", "x");
    EXPECT_TRUE(fs::is_empty(tmp_.Path()));
}

TEST_F(LogTest, WithoutAppDataTheApplicationFolderIsTheRoot)
{
    // An empty APPDATA counts the same as none. The Log folder then stands directly in the
    // application folder, without the two folder levels used under APPDATA.
    for (bool empty : {false, true}) {
        TempFolder home;
        SetApplicationFolder(home.Ansi());
        if (empty)
            SetEnvUtf8("APPDATA", "");
        else
            SetEnvUtf8("APPDATA", nullptr);
        EXPECT_EQ(LogRoot(), home.Ansi());
        PrepareLogFolder("kwz_Nomiga");
        WriteLog("kwz_Nomiga", "x");
        EXPECT_EQ(Read(home.Path() / "Log" / "kwz_Nomiga" / "2026-12-31.log"), "09:00:00 > x\r\n");
    }
}

TEST_F(LogTest, AVeryLongAppDataIsTakenWhole)
{
    // Over 1,000 characters: the log still goes exactly where the value says.
    fs::path deep = tmp_.Path();
    // Six names of 200 characters give over 1,200 in all, while each name stays within the usual
    // 255 limit of file systems.
    for (int i = 0; i < 6; ++i)
        deep /= std::string(200, static_cast<char>('a' + i));
    fs::create_directories(deep / "Vostrel" / "Orvanta");
    ASSERT_GT(deep.string().size(), 1000u);
    SetEnvUtf8("APPDATA", Utf8OfPath(deep).c_str());
    EXPECT_EQ(LogRoot(), Utf8ToAnsi((deep / "Vostrel" / "Orvanta").string()));
    PrepareLogFolder("kwz_Nomiga");
    WriteLog("kwz_Nomiga", "x");
    EXPECT_EQ(Read(deep / "Vostrel" / "Orvanta" / "Log" / "kwz_Nomiga" / "2026-12-31.log"), "09:00:00 > x\r\n");
}

TEST_F(LogTest, RetentionOf92DaysFromTodaysMidnight)
{
    PrepareLogFolder("kwz_Nomiga");
    AnsiString folder = Utf8ToAnsi(Folder().string());
    // Times are counted in days, so 1.0 / 86400 below is one second. Going back 92 days crosses
    // the 31 of December, 30 of November and 31 of October.
    double midnight92 = EncodeDate(2026, 12, 31) - 92;  // 2026-09-30 00:00:00
    struct Case { const char* name; double written; bool kept; };
    const Case cases[] = {
        {"at-midnight.log", midnight92, true},
        {"second-before.log", midnight92 - 1.0 / 86400, false},
        {"old.LOG", midnight92 - 30, false},
        {"recent.log", midnight92 + 0.5, true},
        {"old.txt", midnight92 - 30, true},  // not a log file
    };
    for (const Case& c : cases) {
        std::ofstream(Folder() / c.name) << "x";
        // Set after the temporary stream has closed the file, as writing would give it the present
        // time again.
        ASSERT_TRUE(SetFileLastWriteTime(JoinPath(folder, c.name), c.written));
    }
    fs::create_directory(Folder() / "old-folder.log");
    // Late in the day: only today's date counts, not the time.
    clock_.Set(EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 0, 0));
    // Were the time of day counted, the limit would be 23:59 on 2026-09-30, and both the file from
    // midnight and the one from noon would go.
    RemoveOldLogs("kwz_Nomiga");
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(Folder() / c.name), c.kept) << c.name;
    EXPECT_TRUE(fs::is_directory(Folder() / "old-folder.log"));
}
