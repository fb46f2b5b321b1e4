/*
 * Checks how the names in an archive become files on disk. The first test calls the name splitter
 * directly; the others run the extract command on an archive in the scratch folder and then
 * compare the exit status, the error lines and the file tree. Archives come from the pack command
 * or, where the names must be odd, from members put together in memory. A refused entry turns the
 * status to 1 and adds one error line, while the good entries beside it are still written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/text/Cp1250.h"
#include "tests/tools/resdat/ToolFixture.h"
#include "tools/resdat/ArchiveWriter.h"
#include "tools/resdat/Extract.h"

namespace {

using ResdatExtractTest = ToolTest;

TEST(SafeEntryPath, SplitsGoodNamesAndRefusesTheRest)
{
    std::string why;
    // The literal is cut after \xEA because a hex escape takes in every hex digit that follows,
    // and the next letter, c, is one. The bytes are Windows-1250; the parts come back in UTF-8.
    auto good = SafeEntryPath(AnsiString("zdj\xEA" "cia\\\xBF\xF3\xB3w.jpg"), why);
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, (std::vector<std::string>{"zdjęcia", "żółw.jpg"}));
    // Both separators split a name, and a longer part may begin with dots, so ..c and .d pass.
    EXPECT_EQ(*SafeEntryPath("a/b\\..c\\.d", why), (std::vector<std::string>{"a", "b", "..c", ".d"}));
    // Refused are an empty part, a part that is . or .., a leading separator and a drive letter.
    // a\.. is refused too, although it would only lead back to the folder itself.
    for (const char* bad : {"", "..\\evil.txt", "a\\..\\..\\evil.txt", "a\\..", "\\abs.txt", "/abs.txt", "c:\\evil.txt",
                            "C:evil.txt", "a\\\\b", "a\\", "a//b", ".\\x", "..", "."}) {
        // Emptied for each name, so that a reason left by the one before cannot pass for this
        // one's.
        why.clear();
        EXPECT_FALSE(SafeEntryPath(bad, why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST_F(ResdatExtractTest, WritesEveryEntryBelowTheFolder)
{
    Write("src/Zdjęcia/Żółw.jpg", "jpeg");
    Write("src/kwz_Nomiga.txt", "tekst");
    Write("src/a/b/c/deep.wav", "");
    ASSERT_EQ(Run({"pack", Path("a.dat"), Path("src")}).status, 0);
    // The old file has 26 bytes and the new content 5, so the comparison with "tekst" fails if the
    // old end is left standing.
    Write("out/kwz_nomiga.txt", "old content that is longer");
    ToolRun r = Run({"extract", Path("a.dat"), Path("out")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Names come back as the reader holds them, lower-cased.
    EXPECT_EQ(Tree(dir_ / "out"), (std::vector<std::string>{"a", "a/b", "a/b/c", "a/b/c/deep.wav", "kwz_nomiga.txt",
                                                            "zdjęcia", "zdjęcia/żółw.jpg"}));
    EXPECT_EQ(Slurp(dir_ / Utf8Path("out/zdjęcia/żółw.jpg")), "jpeg");
    EXPECT_EQ(Slurp(dir_ / "out/kwz_nomiga.txt"), "tekst");
}

TEST_F(ResdatExtractTest, RefusesNamesThatLeaveTheFolderAndWritesNothingOutside)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links to folders need an administrator on Windows";
#endif
    std::vector<ArchiveMember> members;
    for (const char* name : {"..\\evil.txt", "sub\\..\\..\\evil2.txt", "\\abs.txt", "/tmp/abs.txt", "c:\\drive.txt",
                             "D:drive.txt", "", "a\\\\b.txt", "link\\x.txt", "ok.txt", "sub\\ok.txt"})
        members.push_back(MemoryMember(name, std::string("payload of ") + name));
    Write("crafted.dat", ArchiveBytes(members));
    // A symbolic link inside the target folder that points outside it.
    std::filesystem::create_directories(dir_ / "outside");
    std::filesystem::create_directories(dir_ / "work/out");
    std::filesystem::create_directory_symlink(dir_ / "outside", dir_ / "work/out/link");

    ToolRun r = Run({"extract", Path("crafted.dat"), Path("work/out")});
    EXPECT_EQ(r.status, 1);
    // The empty name is listed as '' and brings its own opening quote, so none is added: the texts
    // sought are refused '..\evil.txt and refused ''. D: is sought as d: because the reader
    // lower-cases names.
    for (const char* refused : {"..\\evil.txt", "sub\\..\\..\\evil2.txt", "\\abs.txt", "/tmp/abs.txt", "c:\\drive.txt",
                                "d:drive.txt", "''", "a\\\\b.txt", "link\\x.txt"})
        EXPECT_NE(r.err.find(std::string("refused ") + (refused[0] == '\'' ? "" : "'") + refused), std::string::npos)
            << refused << "\n" << r.err;
    // Eleven members less the two good ones leave nine refusals, one line each.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 9) << r.err;

    // The whole scratch folder is listed, so a file written beside the target would show. The walk
    // does not enter linked folders; that "outside" has nothing below it shows that link\x.txt was
    // not written through the link.
    EXPECT_EQ(Tree(dir_), (std::vector<std::string>{"crafted.dat", "outside", "work", "work/out", "work/out/link",
                                                    "work/out/ok.txt", "work/out/sub", "work/out/sub/ok.txt"}));
    EXPECT_EQ(Slurp(dir_ / "work/out/sub/ok.txt"), "payload of sub\\ok.txt");
    // A file of this name may be there for other reasons, so only one with this test's payload is
    // a failure.
    EXPECT_FALSE(std::filesystem::exists("/tmp/abs.txt") && Slurp("/tmp/abs.txt") == "payload of /tmp/abs.txt");
}

TEST_F(ResdatExtractTest, RefusesAnEntryWhoseFileWasWrittenForAnotherOne)
{
    // Pairs of entries that come to the same file (named last): bytes without a Windows-1250
    // character (both become "?", which a Windows file name cannot hold), "\" against "/",
    // letter case (the reader lower-cases names).
    struct Pair {
        std::string first, second, file;
    };
    std::vector<Pair> pairs = {{"d\\b.txt", "d/b.txt", "d/b.txt"}, {"Kot.txt", "kot.txt", "kot.txt"}};
#ifndef _WIN32
    pairs.insert(pairs.begin(), Pair{"a\x81.txt", "a\x83.txt", "a?.txt"});
#endif
    std::vector<ArchiveMember> members;
    for (const Pair& p : pairs) {
        members.push_back(MemoryMember(AnsiString(p.first.c_str()), "payload of " + p.first));
        members.push_back(MemoryMember(AnsiString(p.second.c_str()), "payload of " + p.second));
    }
    members.push_back(MemoryMember("ok.txt", "ok"));
    Write("same.dat", ArchiveBytes(members));

    ToolRun r = Run({"extract", Path("same.dat"), Path("out")});
    EXPECT_EQ(r.status, 1);
    // Each pair gives one file and one refusal: three lines in all, or two on Windows, where the
    // first pair is left out.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), static_cast<std::ptrdiff_t>(pairs.size())) << r.err;
    std::vector<std::string> tree{"d", "ok.txt"};
    for (const Pair& p : pairs)
        tree.push_back(p.file);
    std::sort(tree.begin(), tree.end());
    EXPECT_EQ(Tree(dir_ / "out"), tree);
    // Each file holds the entry written first, and the refusal names the other one.
    for (const Pair& p : pairs) {
        std::string held = Slurp(dir_ / "out" / p.file);
        ASSERT_TRUE(held == "payload of " + p.first || held == "payload of " + p.second) << p.file;
        const std::string& other = held == "payload of " + p.first ? p.second : p.first;
        // The message gives the name as the reader holds it, lower-cased, and in UTF-8.
        std::string refused = AnsiToUtf8(AnsiString(other.c_str()).LowerCase());
        EXPECT_NE(r.err.find("refused '" + refused + "': its file '"), std::string::npos) << refused << "\n" << r.err;
    }
    EXPECT_EQ(Slurp(dir_ / "out/ok.txt"), "ok");
}

} // namespace
