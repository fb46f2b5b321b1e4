// Nothing of the user's is lost: --content refuses a folder the tool did not make, a failed add
// changes nothing, an archive is written to a file of the run's own and renamed, and check
// names every entry a cut or damaged archive spoils.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/text/Cp1250.h"
#include "tests/tools/material/MaterialFixture.h"
#include "tools/material/Cleanup.h"
#include "tools/resdat/ArchiveWriter.h"

namespace {

class KeepsFilesTest : public MaterialTest {
protected:
    void Folder()
    {
        WriteScenario({{0, {"1 |kot_mruczy kot kot"}}});
        Png("zdjęcia/kot.png");
    }
    // Every file below `root` with its bytes.
    static std::map<std::string, std::string> Files(const fs::path& root)
    {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file())
                files[fs::relative(e.path(), root).string()] = Slurp(e.path());
        return files;
    }
    MaterialRun BuildWithContent(const fs::path& content)
    {
        return Run({"build", source_.string(), (dir_ / "out.dat").string(), "--cache", cache_.string(), "--base",
                    KWZ_SAMPLE_DAT, "--content", content.string()});
    }
};

TEST_F(KeepsFilesTest, ContentIntoAFolderTheToolDidNotMakeIsRefused)
{
    Folder();
    auto source = Files(source_);
    MaterialRun own = BuildWithContent(source_);  // the material's own folder
    EXPECT_EQ(own.status, 1);
    EXPECT_NE(own.err.find("is not empty and was not made by this tool; it is left as it is"), std::string::npos) << own.err;
    EXPECT_EQ(Files(source_), source);
    EXPECT_FALSE(fs::exists(dir_ / "out.dat"));

    // A folder the tool made is made again, also after the material changed.
    fs::path content = dir_ / "content";
    ASSERT_EQ(BuildWithContent(content).status, 0);
    EXPECT_EQ(Slurp(content / "fot/kot.jpg"), Entry(dir_ / "out.dat", "fot\\kot.jpg"));
    WriteScenario({{0, {"1 |kot_mruczy kot kot", "2 kot2 kot"}}});
    MaterialRun again = BuildWithContent(content);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(fs::exists(content / "wav/kot2.wav"));
    // ... but not once something of the user's lies in it.
    Bytes("../content/notatki.txt", "moje notatki");
    EXPECT_EQ(BuildWithContent(content).status, 1);
    EXPECT_EQ(Slurp(content / "notatki.txt"), "moje notatki");
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().string().find(".part"), std::string::npos) << e.path();
}

TEST_F(KeepsFilesTest, AFailedAddChangesNothing)
{
    Folder();
    Png("../telefon/nowe.png");
    Bytes("../telefon/nagranie.mp3", std::string(3000, 'x'));
    auto before = Files(source_);
    for (const char* word : {"kot", "pies"}) {  // a new photograph for a word there, and a new word
        std::vector<std::string> args = {"add", source_.string(), "--block", "1", word, (dir_ / "telefon/nowe.png").string(),
                                         (dir_ / "telefon/nagranie.mp3").string()};
        if (std::string(word) == "kot")
            args.push_back("--replace");
        MaterialRun run = Run(args);
        EXPECT_EQ(run.status, 1) << word;
        EXPECT_NE(run.err.find("nagranie.mp3' is not a recording: it is a text file"), std::string::npos)
            << run.err;
        EXPECT_EQ(Files(source_), before) << word;
    }
}

TEST_F(KeepsFilesTest, EveryRunWritesATemporaryFileOfItsOwn)
{
    fs::path out = dir_ / "kwz_Nomiga.dat";
    fs::path a = material::TemporaryFileBeside(out), b = material::TemporaryFileBeside(out);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.parent_path(), dir_);
    EXPECT_EQ(a.filename().string().rfind("kwz_Nomiga.dat.", 0), 0u);
    EXPECT_TRUE(fs::exists(a) && fs::exists(b));
}

// An archive cut short, an entry that does not decode, a scenario of the wrong size: check
// names each and exits 1.
TEST_F(KeepsFilesTest, CheckNamesWhatIsDamaged)
{
    Folder();
    ASSERT_EQ(Build().status, 0);
    std::string whole = Slurp(dir_ / "out.dat");
    std::string photo = Entry(dir_ / "out.dat", "fot\\kot.jpg");
    std::size_t at = whole.find(photo);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"cut", whole.substr(0, whole.size() - 1000), "its bytes run past the end of the file"},
        {"photo spoilt", whole.substr(0, at + 200) + std::string(photo.size() - 400, '\0') + whole.substr(at + photo.size() - 200),
         "fot\\kot.jpg: a JPEG photograph that does not decode"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir_ / "bad.dat", std::ios::binary) << c.bytes;
        MaterialRun run = Run({"check", (dir_ / "bad.dat").string()});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.what << "\n" << run.out;
    }
    // A directory whose scenario text lies past the end: no scenario to load.
    std::ofstream(dir_ / "bad.dat", std::ios::binary) << whole.substr(0, 300000);
    EXPECT_NE(Run({"check", (dir_ / "bad.dat").string()}).status, 0);

    {
        std::ofstream f(dir_ / "few.dat", std::ios::binary);
        WriteArchive(f, {MemoryMember(AnsiString("kwz_Nomiga.txt"), "POZIOM 1\n")});
    }
    MaterialRun few = Run({"check", (dir_ / "few.dat").string()});
    EXPECT_EQ(few.status, 1);
    EXPECT_NE(few.out.find("the scenario has 1 blocks, and the module uses exactly 44"), std::string::npos) << few.out;
}

} // namespace
