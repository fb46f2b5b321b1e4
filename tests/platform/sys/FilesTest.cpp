/*
 * Checks the file, folder, mask and environment helpers against the real file system, each test
 * that writes files doing so in its own temporary folder. Names go in as Windows-1250 text while
 * the disk holds Unicode names, so several tests create a file through one side and look for it
 * through the other. The last test changes the process-wide application folder and an environment
 * variable, and puts both back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/sys/AppFolder.h"
#include "platform/sys/Environment.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"
#include "tests/support/TempFolder.h"

namespace {
// The stream is a temporary, closed at the end of the statement, so the file is complete when the
// call returns.
void Touch(const std::filesystem::path& p, const char* bytes = "x") { std::ofstream(p) << bytes; }
} // namespace

TEST(Paths, JoinUsesTheNativeSeparatorOnce)
{
#ifdef _WIN32
    EXPECT_EQ(JoinPath("C:\\a\\b", "c.log"), "C:\\a\\b\\c.log");
    EXPECT_EQ(JoinPath("C:\\a\\b\\", "c.log"), "C:\\a\\b\\c.log");
#else
    EXPECT_EQ(JoinPath("/a/b", "c.log"), "/a/b/c.log");
    EXPECT_EQ(JoinPath("/a/b/", "c.log"), "/a/b/c.log");
    // A backslash is part of a name here, never a separator.
    EXPECT_EQ(JoinPath("/a", "v:\\kot.jpg"), "/a/v:\\kot.jpg");
#endif
    // An empty folder adds no separator; otherwise a relative name would turn into one at the
    // root.
    EXPECT_EQ(JoinPath("", "c.log"), "c.log");
}

TEST(Folders, CreateOneLevelOnlyAndPolishNames)
{
    TempFolder tmp;
    AnsiString root = tmp.Ansi();
    AnsiString polish = JoinPath(root, "Dziennik źródeł"_a);
    EXPECT_FALSE(FolderExists(polish));
    EXPECT_TRUE(CreateFolder(polish));
    EXPECT_TRUE(FolderExists(polish));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.Path() / Utf8Path("Dziennik źródeł")));  // UTF-8 on disk
    EXPECT_FALSE(CreateFolder(polish));                                         // already there
    EXPECT_FALSE(CreateFolder(JoinPath(JoinPath(root, "a"), "b")));             // parent missing
    // The failed call must not leave the missing parent behind.
    EXPECT_FALSE(FolderExists(JoinPath(root, "a")));
    EXPECT_FALSE(FileExists(polish));
}

TEST(Files, ListByMaskWithWriteTimesAndDelete)
{
    TempFolder tmp;
    Touch(tmp.Path() / "2026-01-02.log");
    Touch(tmp.Path() / "B.LOG");
    Touch(tmp.Path() / "notes.txt");
    Touch(tmp.Path() / ".hidden.log");
    Touch(tmp.Path() / Utf8Path("ñandú.log"));  // no Windows-1250 name: never listed, never deleted by mistake
    Touch(tmp.Path() / Utf8Path("żółw.log"));
    // The name fits the mask, but folders are not listed.
    std::filesystem::create_directory(tmp.Path() / "folder.log");

    AnsiString root = tmp.Ansi();
    // Whole days plus a fraction of a day; the half second checks that the time is kept finer than
    // a second.
    double when = EncodeDate(2026, 1, 2) + EncodeTime(13, 14, 15, 500);
    ASSERT_TRUE(SetFileLastWriteTime(JoinPath(root, "2026-01-02.log"), when));

    auto files = ListFiles(root, "*.log");
    // Of seven entries three remain: the text file fails the mask, and the dot file, the
    // unmappable name and the folder are left out. The indexes below rely on the list being
    // ordered by name.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].Name, "2026-01-02.log");
    EXPECT_EQ(files[1].Name, "B.LOG");
    EXPECT_EQ(files[2].Name, "żółw.log"_a);
    // 1e-9 of a day is about 0.09 ms.
    EXPECT_NEAR(files[0].LastWriteTime, when, 1e-9);

    // A listed name can be handed straight back to reach the same file.
    EXPECT_TRUE(RemoveFile(JoinPath(root, files[2].Name)));
    EXPECT_FALSE(std::filesystem::exists(tmp.Path() / Utf8Path("żółw.log")));
    EXPECT_FALSE(RemoveFile(JoinPath(root, "missing.log")));
    EXPECT_TRUE(ListFiles(JoinPath(root, "missing"), "*.log").empty());
}

TEST(Files, MaskMatching)
{
    struct Case { const char* name; const char* mask; bool match; };
    // A star may stand for nothing, so ".log" matches; leaving dot files out is thus the listing's
    // rule, not the mask's. In "aXbYb" the star has to run past the first b to end on the last.
    for (Case c : {Case{"a.log", "*.log", true}, {"A.LOG", "*.log", true}, {"a.log.bak", "*.log", false},
                   {"a.logx", "*.log", false}, {".log", "*.log", true}, {"abc", "a?c", true},
                   {"ac", "a?c", false}, {"aXbYb", "a*b", true}, {"x", "*", true}})
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
    // Case is ignored for the Polish letters of Windows-1250 too, not just for ASCII.
    EXPECT_TRUE(MatchesMask("ŻÓŁW.LOG"_a, "żółw.*"_a));
}

TEST(Files, AppendKeepsBytesExactly)
{
    TempFolder tmp;
    AnsiString path = JoinPath(tmp.Ansi(), "a.log");
    ASSERT_TRUE(AppendToFile(path, "ab\r\n"));
    // The explicit length keeps the zero byte, which would otherwise end the text after one
    // character.
    ASSERT_TRUE(AppendToFile(path, std::string_view("\xEA\0z", 3)));
    std::ifstream in(tmp.Path() / "a.log", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // 4 + 3 bytes: the second call adds to the first, and the line end is not translated.
    EXPECT_EQ(bytes, std::string("ab\r\n\xEA\0z", 7));
    EXPECT_FALSE(AppendToFile(JoinPath(JoinPath(tmp.Ansi(), "missing"), "a.log"), "x"));
}

// A system's message reaches the UTF-8 log and console as UTF-8, in whatever language the
// system speaks (a Polish Windows's messages have accented letters).
TEST(Files, ErrorTextIsUtf8)
{
    auto validUtf8 = [](const std::string& s) {
        for (std::size_t i = 0; i < s.size();) {
            auto c = static_cast<unsigned char>(s[i]);
            // The lead byte's top bits give the sequence length, 0 meaning it cannot start one.
            // The letter ż is C5 BC in UTF-8, and C5 gives 2; as the single Windows-1250 byte BF
            // it gives 0, so unconverted text is caught.
            std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            if (n == 0 || i + n > s.size())
                return false;
            for (std::size_t k = 1; k < n; ++k)
                if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                    return false;
            i += n;
        }
        return true;
    };
    // The numbers are the system's own and may name other errors elsewhere; only the form of the
    // text is checked, so that does no harm.
    for (int code : {2, 5, 32, 112}) {   // no such file, access denied, sharing violation, disk full
        std::string text = ErrorText(std::error_code(code, std::system_category()));
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_TRUE(validUtf8(text)) << code << ": " << text;
        EXPECT_NE(text.back(), '\n') << code;
    }
    std::string text = ErrorText(std::make_error_code(std::errc::permission_denied));
    EXPECT_TRUE(validUtf8(text)) << text;
}

TEST(System, ApplicationFolderAndEnvironment)
{
    // The test program lives in the build folder's tests/platform/sys.
    AnsiString exeFolder = ApplicationFolder();
    EXPECT_TRUE(FolderExists(exeFolder));
    #ifdef _WIN32
    EXPECT_TRUE(FileExists(JoinPath(exeFolder, "test_sys.exe")));
#else
    EXPECT_TRUE(FileExists(JoinPath(exeFolder, "test_sys")));
#endif
    SetApplicationFolder("/home/host"_a);
    EXPECT_EQ(ApplicationFolder(), "/home/host");
    // An empty folder lifts the override and brings back the program's real one, which also keeps
    // the change from reaching later tests.
    SetApplicationFolder(AnsiString());
    EXPECT_EQ(ApplicationFolder(), exeFolder);

    SetEnvUtf8("KWZ_TEST_VAR", "C:\\Użytkownicy");
    EXPECT_EQ(GetEnvVar("KWZ_TEST_VAR"), "C:\\Użytkownicy"_a);
    // Long enough to show a value cut to a short fixed buffer.
    std::string longValue(1500, 'x');
    SetEnvUtf8("KWZ_TEST_VAR", longValue.c_str());
    EXPECT_EQ(GetEnvVar("KWZ_TEST_VAR").Length(), 1500);
    // Null removes the variable, and a missing one reads as empty.
    SetEnvUtf8("KWZ_TEST_VAR", nullptr);
    EXPECT_TRUE(GetEnvVar("KWZ_TEST_VAR").IsEmpty());
}
