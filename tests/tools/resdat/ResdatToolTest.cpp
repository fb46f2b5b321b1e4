/*
 * Runs the resdat commands from end to end and checks their output, error text and exit status.
 * The tests that pack write a folder below the scratch folder, make an archive of it and read it
 * back with list, find and cat, with the library's reader, or byte by byte. The others give input
 * that must fail and check that no archive or target folder is left behind. Here status 1 stands
 * for a refused folder or an entry not found, and 2 for an archive that cannot be read or a wrong
 * command line.
 */
#include <gtest/gtest.h>

#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"
#include "tests/tools/resdat/ToolFixture.h"
#include "tools/resdat/ArchiveWriter.h"
#include "tools/resdat/Pack.h"

namespace {

using ResdatPackTest = ToolTest;

TEST_F(ResdatPackTest, PackThenListFindAndCatRoundTripPolishNames)
{
#ifdef _WIN32
    GTEST_SKIP() << "a file named \"??\" exists only on POSIX file systems";
#endif
    Write("src/kwz_Nomiga.txt", "[Blok 1]\r\n");
    Write("src/std/STD_GŁOŚNIK.BMP", "BM-speaker");
    // The length is given because the content has a zero byte, at which a plain literal would end:
    // 2 + 1 + 4 = 7 bytes.
    Write("src/Zdjęcia/Żółw.JPEG", std::string("\xFF\xD8\0jpeg", 7));
    Write("src/wav/ćma.wav", "RIFF");
    Write("src/empty", "");
    Write("src/??", "question marks");
    ToolRun pack = Run({"pack", Path("a.dat"), Path("src")});
    ASSERT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(pack.err, "");

    // Directory: 4 + the five names (Windows-1250 lengths) + 17 each; data in sorted order.
    const std::uint32_t d = 4 + 2 + 5 + 14 + 19 + 11 + 17 + 6 * 17;
    ToolRun list = Run({"list", Path("a.dat")});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "0\t255\t14\t" + std::to_string(d) + "\t??\n"
                        "1\t255\t0\t" + std::to_string(d + 14) + "\tempty\n"
                        "2\t1\t10\t" + std::to_string(d + 14) + "\tkwz_nomiga.txt\n"
                        "3\t4\t10\t" + std::to_string(d + 24) + "\tstd\\std_głośnik.bmp\n"
                        "4\t3\t4\t" + std::to_string(d + 34) + "\twav\\ćma.wav\n"
                        "5\t2\t7\t" + std::to_string(d + 38) + "\tzdjęcia\\żółw.jpeg\n");

    struct Case {
        const char* name;
        const char* index;
        std::string bytes;
    } cases[] = {
        {"std\\std_głośnik.bmp", "3", "BM-speaker"},
        {"STD\\STD_GŁOŚNIK.BMP", "3", "BM-speaker"},
        {"ZDJĘCIA\\ŻÓŁW.jpeg", "5", std::string("\xFF\xD8\0jpeg", 7)},
        {"empty", "1", ""},
        {"Kwz_Nomiga.TXT", "2", "[Blok 1]\r\n"},
        {"??", "0", "question marks"},
    };
    // Look-up ignores letter case, Polish letters included, and find prints the index that list
    // gave. cat must return the exact bytes, line ends and the zero byte included.
    for (const auto& c : cases) {
        ToolRun find = Run({"find", Path("a.dat"), c.name});
        EXPECT_EQ(find.status, 0) << c.name;
        EXPECT_EQ(find.out, std::string(c.index) + "\n") << c.name;
        ToolRun cat = Run({"cat", Path("a.dat"), c.name});
        EXPECT_EQ(cat.status, 0) << c.name;
        EXPECT_EQ(cat.out, c.bytes) << c.name;
    }
    // "日本" cannot be spelled in Windows-1250, so it must not match the entry "??".
    for (const char* absent : {"std/std_głośnik.bmp", "zdjęcia", "", "日本"}) {
        // A look-up needs the whole stored name with its backslash, so a forward slash or a
        // folder's name alone finds nothing. find reports this as -1 on its output, cat as an
        // error text with no output.
        ToolRun find = Run({"find", Path("a.dat"), absent});
        EXPECT_EQ(find.status, 1) << absent;
        EXPECT_EQ(find.out, "-1\n") << absent;
        ToolRun cat = Run({"cat", Path("a.dat"), absent});
        EXPECT_EQ(cat.status, 1) << absent;
        EXPECT_EQ(cat.out, "") << absent;
        EXPECT_NE(cat.err.find("no entry"), std::string::npos) << absent;
    }
}

TEST_F(ResdatPackTest, OutputIsDeterministicWithTheDirectoryFirst)
{
    Write("src/b.txt", "bb");
    Write("src/A.wav", "a");
    Write("src/c/d.bmp", "ddd");
    ASSERT_EQ(Run({"pack", Path("one.dat"), Path("src")}).status, 0);
    // Packing again gives the same bytes; an archive inside its own folder is not packed into
    // itself when it is written again.
    ASSERT_EQ(Run({"pack", Path("src/two.dat"), Path("src")}).status, 0);
    std::string one = Slurp(dir_ / "one.dat"), two = Slurp(dir_ / "src/two.dat");
    EXPECT_EQ(one, two);
    // two.dat now lies in the folder being packed. Had it been taken in, the count would be 4
    // instead of 3 and the bytes would differ.
    ASSERT_EQ(Run({"pack", Path("src/two.dat"), Path("src")}).status, 0);
    EXPECT_EQ(Slurp(dir_ / "src/two.dat"), one);

    // A record takes 4 + name + 1 + 12 bytes, here 22, 22 and 24; with the 4 bytes of the count
    // the data starts at 72, or 0x48. b.txt follows one byte later at 0x49 and c\d.bmp two bytes
    // after that at 0x4B. A record ends with offset, size and the number list shows second. A.wav
    // keeps its capital here, since it is the reader that lower-cases names.
    std::string expected = std::string("\3\0\0\0", 4) +
                           std::string("\0\0\0\0A.wav\0", 10) + std::string("\x48\0\0\0\1\0\0\0\3\0\0\0", 12) +
                           std::string("\0\0\0\0b.txt\0", 10) + std::string("\x49\0\0\0\2\0\0\0\1\0\0\0", 12) +
                           std::string("\0\0\0\0c\\d.bmp\0", 12) + std::string("\x4B\0\0\0\3\0\0\0\4\0\0\0", 12) +
                           "abbddd";
    EXPECT_EQ(one, expected);
}

TEST_F(ResdatPackTest, RefusesFoldersThatMakeNoValidArchive)
{
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::vector<std::string> mentions;  // in the message
    } cases[] = {
#ifdef _WIN32
        // Names equal but for their case, and backslashes in names, cannot be made on Windows.
        {"outside Windows-1250", {"ok.txt", "sub/日本.txt"}, {"sub\\日本.txt", "Windows-1250"}},
#else
        {"equal after lower-casing", {"x/Ala.txt", "x/ALA.TXT"}, {"Ala.txt", "ALA.TXT", "lower-casing"}},
        {"Polish capital", {"Łódź.bmp", "łódź.BMP"}, {"Łódź.bmp", "łódź.BMP"}},
        {"outside Windows-1250", {"ok.txt", "sub/日本.txt"}, {"sub/日本.txt", "Windows-1250"}},
        {"backslash in a file name", {"a\\b.txt"}, {"a\\b.txt", "backslash"}},
#endif
    };
    for (const auto& c : cases) {
        // Each case starts with an empty folder; files left from the case before could cause the
        // refusal instead.
        std::filesystem::remove_all(dir_ / "src");
        std::filesystem::create_directories(dir_ / "src");
        for (const auto& f : c.files)
            Write("src/" + f, "x");
        ToolRun r = Run({"pack", Path("out.dat"), Path("src")});
        EXPECT_EQ(r.status, 1) << c.what;
        for (const auto& m : c.mentions)
            EXPECT_NE(r.err.find(m), std::string::npos) << c.what << ": " << r.err;
        // A path that merely begins with out.dat fails the test too, so a partial file with a
        // longer ending is noticed as well.
        for (const auto& p : Tree(dir_))
            EXPECT_NE(p.rfind("out.dat", 0), 0u) << c.what << ": " << p;
    }
    // A missing source folder gives status 1, unlike a missing archive, which gives 2.
    ToolRun missing = Run({"pack", Path("out.dat"), Path("nowhere")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nowhere"), std::string::npos);
}

TEST_F(ResdatPackTest, RefusesADirectoryOver256KiB)
{
    // 1,100 names of 240 bytes need 4 + 1,100 x 257 bytes of directory.
    for (int i = 0; i < 1100; ++i)
        Write("src/" + std::to_string(10000 + i) + std::string(235, 'n'), "");
    // The numbers run from 10000 to 11099 and so keep five digits, which makes each name 5 + 235 =
    // 240 bytes long.
    ToolRun r = Run({"pack", Path("big.dat"), Path("src")});
    EXPECT_EQ(r.status, 1);
    // The message must give both the size needed, 4 + 1,100 x 257 = 282704, and the limit, 256 x
    // 1024 = 262144.
    EXPECT_NE(r.err.find("282704"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("262144"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "big.dat"));
}

TEST_F(ResdatPackTest, LargeFoldersReportProgress)
{
    for (int i = 0; i < 2000; ++i)
        Write("src/f" + std::to_string(i) + ".txt", std::to_string(i));
    ToolRun r = Run({"pack", Path("many.dat"), Path("src")});
    ASSERT_EQ(r.status, 0) << r.err;
    // One line for each thousand files. The six files of the first test stay below that, and there
    // the error output must be empty.
    EXPECT_EQ(r.err, "resdat: packed 1000 of 2000 files\nresdat: packed 2000 of 2000 files\n");
    RESDATFILE reader(AnsiString(Path("many.dat").c_str()));
    ASSERT_EQ(reader.entries.size(), 2000u);
    // The capitals still find f1999.txt, whose content is its own number, so a wrong offset among
    // the 2000 would show.
    std::vector<char> bytes = reader.ReadEntry(reader.FindEntry("F1999.TXT"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "1999");
}

TEST_F(ResdatPackTest, MissingOrUnreadableArchiveIsStatus2)
{
    Write("folder/x", "");
    // An absent file, a folder in place of a file, and a name that Windows-1250 cannot spell but
    // the message must still give unchanged.
    for (const std::string& archive : {Path("absent.dat"), Path("folder"), Path("日本.dat")}) {
        // The first list spells out its type, which settles the element type for the plain braces
        // after it.
        for (std::vector<std::string> args : {std::vector<std::string>{"list", archive},
                                              {"find", archive, "x"},
                                              {"cat", archive, "x"},
                                              {"extract", archive, Path("out")}}) {
            ToolRun r = Run(args);
            EXPECT_EQ(r.status, 2) << args[0] << " " << archive;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_NE(r.err.find(archive), std::string::npos) << r.err;
        }
    }
    // An extract that cannot read its archive must not leave an empty target folder.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
}

TEST_F(ResdatPackTest, HelpOnEveryCommandAndUsageErrors)
{
    for (const char* command : {"pack", "list", "find", "cat", "extract"}) {
        ToolRun r = Run({command, "--help"});
        EXPECT_EQ(r.status, 0) << command;
        EXPECT_EQ(r.out.rfind(std::string("Usage: resdat ") + command + " ", 0), 0u) << r.out;
        // --help is honoured after other arguments, even where they are too many, as two already
        // are for list.
        EXPECT_EQ(Run({command, "a", "b", "c", "--help"}).status, 0) << command;
        EXPECT_EQ(Run({command}).status, 2) << command;
    }
    ToolRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("resdat extract ARCHIVE DIR"), std::string::npos);
    // No command at all, an unknown command and an argument too many are usage errors.
    EXPECT_EQ(Run({}).status, 2);
    EXPECT_EQ(Run({"unpack", "a", "b"}).status, 2);
    EXPECT_EQ(Run({"list", "a", "b"}).status, 2);
}

} // namespace
