// Recorded answers as files: names any file system takes, never a path outside the folder.
#include "host/RecordingFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Checks the names given to recordings, then the files themselves on a real disk. The first test
// compares RecordingFileName with exact strings and calls FileSafeWord alone for its length bound
// and its handling of broken bytes. The second passes three answers to ExportRecordings, lists the
// folder and reads one file back, to see that two answers wanting the same name both survive.
TEST(RecordingFiles, NamesAreTheMomentTheTaskAndASafeWord)
{
    struct Case { const char* word; const char* name; };
    // A run of unsafe characters becomes one underscore, and at either end it disappears:
    // "../../etc/passwd" gives etc_passwd. A word with nothing left becomes slowo. CON needs no
    // change, because the date in front keeps it from being a bare Windows device name.
    for (Case c : {Case{"kot", "2027-01-01_101500_3_kot.ogg"},
                   Case{"żółty ser", "2027-01-01_101500_3_żółty_ser.ogg"},
                   Case{"../../etc/passwd", "2027-01-01_101500_3_etc_passwd.ogg"},
                   Case{"..", "2027-01-01_101500_3_slowo.ogg"},
                   Case{"a\\b:c*?\"<>|d", "2027-01-01_101500_3_a_b_c_d.ogg"},
                   Case{"CON", "2027-01-01_101500_3_CON.ogg"},
                   Case{"\xE2\x80\x8B\xC2\xAD", "2027-01-01_101500_3_slowo.ogg"},  // invisible only
                   Case{"\xFF\xFEkot\xC4", "2027-01-01_101500_3_kot.ogg"},      // not UTF-8
                   Case{"kawa\xCC\x81\xC3\x97", "2027-01-01_101500_3_kawa.ogg"}}) {  // a mark, ×
        SCOPED_TRACE(c.word);
        EXPECT_EQ(RecordingFileName({"2027-01-01 10:15:00", 3, c.word, ""}), c.name);
    }
    EXPECT_LE(FileSafeWord(std::string(200, 'x')).size(), 60u);
    // The input is exactly 60 bytes, within the length bound, so cutting alone could not remove
    // the \xC4 bytes. Each opens a two-byte character that is never completed.
    EXPECT_EQ(FileSafeWord(std::string(40, 'x') + std::string(20, '\xC4') ).find('\xC4'), std::string::npos)
        << "a broken character is never kept";
}

TEST(RecordingFiles, EveryAnswerIsWrittenIntoTheFolderTwiceNamedOnesApart)
{
    // The process id keeps parallel runs out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("kwz_rec_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::vector<RecordedAnswer> answers = {{"2027-01-01 10:15:00", 1, "kot", "A"},
                                           {"2027-01-01 10:15:00", 1, "kot", "B"},
                                           {"2027-01-01 10:15:09", 2, "../x", "C"}};
    int written = 0;
    std::string error;
    ASSERT_TRUE(ExportRecordings(dir.string(), answers, written, error)) << error;
    EXPECT_EQ(written, 3);
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"2027-01-01_101500_1_kot.ogg", "2027-01-01_101500_1_kot-2.ogg",
                                            "2027-01-01_101509_2_x.ogg"}));
    {
        // Closed before the folder goes: Windows removes no file that is open.
        std::ifstream in(dir / "2027-01-01_101500_1_kot-2.ogg");
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes, "B");
    }
#ifndef _WIN32
    // Only the owner may enter the folder. Windows has no such permission bits to compare.
    EXPECT_EQ(std::filesystem::status(dir).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
#endif
    std::filesystem::remove_all(dir);
}

} // namespace
