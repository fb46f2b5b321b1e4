// The command line, `add`, `check`, `start` and `sheet`.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/text/Cp1250.h"
#include "tests/tools/material/MaterialFixture.h"
#include "tools/material/Add.h"
#include "tools/material/Material.h"
#include "tools/resdat/ArchiveWriter.h"

namespace {

using material::ItemLine;

// Two exit codes are pinned here: 0 for help, 2 for a command line that cannot be understood.
// Status 1 is kept for a well-formed command that is refused or finds faults, as the tests below
// expect.
TEST_F(MaterialTest, EveryCommandHasHelpAndAWrongLineIsRefused)
{
    for (const char* command : {"build", "start", "add", "check", "sheet"}) {
        MaterialRun help = Run({command, "--help"});
        EXPECT_EQ(help.status, 0);
        // rfind with a start position of 0 can match only at the beginning, so this tests that the
        // help starts with the usage line of the command asked for.
        EXPECT_EQ(help.out.rfind(std::string("Usage: nomiga-material ") + command, 0), 0u) << help.out;
    }
    EXPECT_EQ(Run({"--help"}).status, 0);
    // In order: no command, an unknown one, a missing argument, no archive, add without --block,
    // an unknown option, and a number that is not one.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{}, {"bake"}, {"build", "only-one"}, {"check"}, {"add", "src", "kot", "kot.jpg"},
          {"build", "a", "b", "--colour", "red"}, {"build", "a", "b", "--jobs", "many"}})
        EXPECT_EQ(Run(wrong).status, 2) << (wrong.empty() ? "" : wrong[0]);
}

// The line `add` writes, by the format of the block (0-based here, 1-based on the command line).
TEST(ItemLineTest, WritesTheLineInTheBlocksFormat)
{
    // An empty phrase gives the word twice, and spaces inside a phrase become underscores because
    // spaces separate the fields. A phrase that begins with the word gets a leading bar, so "koń
    // galopuje" becomes |koń_galopuje. In the last row the combining marks U+0307 and U+0301 must
    // be composed into ż and ó.
    struct Case {
        int block;
        const char* word;
        const char* phrase;
        const char* line;
    } cases[] = {
        {0, "koń", "", "7 koń koń"},
        {0, "koń", "koń galopuje", "7 |koń_galopuje koń koń"},       // the name hidden in its phrase
        {0, "koń", "szybki koń", "7 szybki_koń koń koń"},
        {11, "koń", "szybki", "7 szybki koń koń"},                   // describing word before the name
        {14, "pies", "szczeka", "7 pies szczeka pies"},              // the word after the name
        {16, "szczoteczka", "do zębów", "7 szczoteczka do_zębów szczoteczka"},
        {26, "niebieski", "jak niebo", "7 *niebieski jak_niebo *niebieski"},
        {28, "kota", "Widzę", "7 Widzę kota (kota)"},                // declension
        {43, "Anię", "Widzę", "7 Widzę Anię (Anię)"},
        {0, "z\xCC\x87o\xCC\x81\xC5\x82w", "", "7 żółw żółw"},           // typed decomposed, as a Mac writes
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemLine(c.block, 7, c.word, c.phrase), c.line) << c.block << " " << c.word;
    // These formats have a place for a second word, so an empty phrase is an error here, while
    // block 0 accepts one in the first row above.
    for (int block : {11, 14, 26, 28})
        EXPECT_THROW(ItemLine(block, 1, "koń", ""), material::MaterialError) << block;
    // The word becomes both a field of the line and the name of its files. A space would split the
    // field, a slash or dots would change the path, and Cyrillic has no place in code page 1250.
    for (const char* word : {"dwa słowa", "kot(ek)", "a/b", "..", ".ukryty", "#1", "кот", ""})
        EXPECT_THROW(ItemLine(0, 1, word, ""), material::MaterialError) << word;
    // The message matters as well as the exception, hence the try block instead of EXPECT_THROW.
    // 40 is the first length past the limit of 39.
    try {
        ItemLine(0, 1, std::string(40, 'a'), "");
        ADD_FAILURE() << "a word of 40 characters";
    } catch (const material::MaterialError& e) {
        EXPECT_NE(std::string(e.what()).find("has 40 characters, and the module reads words of at most 39: shorten it"),
                  std::string::npos) << e.what();
    }
}

// The steps build on each other: a successful add, two refusals that must leave the scenario as it
// was, a replacement, then bad arguments.
TEST_F(MaterialTest, AddPutsTheItemAtTheEndOfItsBlockWithItsFilesUnderTheWord)
{
    // Block 2 has an item too, so a line put at the end of the file instead of the end of block 1
    // would be noticed.
    WriteScenario({{0, {"1 |kot_mruczy kot kot"}}, {1, {"1 |ryba_pływa ryba ryba"}}});
    Png("kot.png");
    // The leading ../ leaves the source folder, so add has to bring the files in from elsewhere
    // and rename them.
    PhoneJpeg("../telefon/IMG_0001.jpg");
    Mp3("../telefon/nagranie.mp3");
    MaterialRun run = Run({"add", source_.string(), "--block", "1", "żyrafa", (dir_ / "telefon/IMG_0001.jpg").string(),
                           (dir_ / "telefon/nagranie.mp3").string(), "--phrase", "żyrafa je"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string text = Slurp(source_ / "kwz_Nomiga.txt");
    // The new item takes the next number, 2, and must stand before the heading of block 2. Its
    // phrase starts with the word, hence the bar.
    EXPECT_NE(text.find("1 |kot_mruczy kot kot\n2 |żyrafa_je żyrafa żyrafa\nPOZIOM 2\n"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(source_ / "zdjęcia/żyrafa.jpg"));
    EXPECT_TRUE(fs::exists(source_ / "nagrania/żyrafa.mp3"));

    // Another photograph of the word replaces the first only when asked to, in place: the
    // block keeps one item of the word.
    Png("../telefon/inne.png");
    std::string before = Slurp(source_ / "kwz_Nomiga.txt");
    // Block 2 has no such item, so this refusal comes from the photograph alone: a word has one
    // photograph, whichever block uses it.
    MaterialRun refused = Run({"add", source_.string(), "--block", "2", "żyrafa", (dir_ / "telefon/inne.png").string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("zdjęcia/żyrafa.jpg' is already the photograph of 'żyrafa'"), std::string::npos) << refused.err;
    // Here the word is already an item of the block, which is refused with a different message
    // from the one above.
    MaterialRun twice = Run({"add", source_.string(), "--block", "1", "żyrafa", (dir_ / "telefon/IMG_0001.jpg").string()});
    EXPECT_EQ(twice.status, 1);
    EXPECT_NE(twice.err.find("block 1 already has 'żyrafa' (item 2): to give it another photograph or recording, add --replace"),
              std::string::npos) << twice.err;
    EXPECT_EQ(Slurp(source_ / "kwz_Nomiga.txt"), before);
    // The new photograph is a PNG, so its file name differs from the old one. The JPEG must go, or
    // the word would have two photographs. The recording is not given and has to stay.
    MaterialRun replaced =
        Run({"add", source_.string(), "--block", "1", "żyrafa", (dir_ / "telefon/inne.png").string(), "--replace"});
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    // The line keeps its phrase although this command passes none.
    EXPECT_EQ(Slurp(source_ / "kwz_Nomiga.txt"), before);
    EXPECT_FALSE(fs::exists(source_ / "zdjęcia/żyrafa.jpg"));
    EXPECT_TRUE(fs::exists(source_ / "zdjęcia/żyrafa.png"));
    EXPECT_TRUE(fs::exists(source_ / "nagrania/żyrafa.mp3"));
    // The numbers just outside 1 to 44 are well formed, so they end with status 1, while a block
    // that is not a number, below, ends with 2.
    for (const char* block : {"0", "45"}) {
        MaterialRun bad = Run({"add", source_.string(), "--block", block, "koń", (dir_ / "telefon/inne.png").string()});
        EXPECT_EQ(bad.status, 1) << block;
        EXPECT_NE(bad.err.find("no block"), std::string::npos) << bad.err;
    }
    MaterialRun word = Run({"add", source_.string(), "--block", "abc", "koń", (dir_ / "telefon/inne.png").string()});
    EXPECT_EQ(word.status, 2);
    EXPECT_NE(word.err.find("--block wants the number of a block, 1 to 44"), std::string::npos) << word.err;
    // A recording alone is not enough for a word that has no photograph yet.
    EXPECT_EQ(Run({"add", source_.string(), "--block", "3", "koń", (dir_ / "telefon/nagranie.mp3").string()}).status, 1);
    // Covers all the refused commands for this word above: none may leave a line behind.
    EXPECT_EQ(Slurp(source_ / "kwz_Nomiga.txt").find("koń"), std::string::npos);
}

// The archive is written directly rather than built, so that it can hold faults on purpose.
TEST_F(MaterialTest, CheckListsWhatTheModuleSkipsAndLacks)
{
    // Only the third line becomes an item. The first stands before any block and the last has too
    // few words.
    std::string text = "1 przed blokiem\nPOZIOM 1\n1 |kot_mruczy kot kot\n2 krótki\n";
    fs::path archive = dir_ / "a.dat";
    {
        std::ofstream f(archive, std::ios::binary);
        // The scenario is stored in code page 1250, so the UTF-8 text is converted first. The
        // one-byte photograph is present but is no JPEG.
        WriteArchive(f, {MemoryMember(AnsiString("kwz_Nomiga.txt"), Utf8ToAnsi(text).str()),
                         MemoryMember(AnsiString("fot\\kot.jpg"), "x")});
    }
    MaterialRun run = Run({"check", archive.string()});
    EXPECT_EQ(run.status, 1);
    // The item needs a recording of its word and one of its phrase, whose file name has a space
    // where the scenario has an underscore.
    for (const char* line : {"skipped: line 1 of the scenario: an item line before the first POZIOM",
                             "skipped: line 4 of the scenario: fewer words", "missing: block 1, item 1 (kot): wav\\kot.wav",
                             "missing: block 1, item 1 (kot): wav\\kot mruczy.wav"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    EXPECT_EQ(run.out.find("(kot): fot\\kot.jpg"), std::string::npos);  // there, though damaged:
    EXPECT_NE(run.out.find("damaged: fot\\kot.jpg: a JPEG photograph without its end"), std::string::npos);
    // An archive that cannot be read gives 2, unlike 1 for faults found in one.
    EXPECT_EQ(Run({"check", (dir_ / "none.dat").string()}).status, 2);
    EXPECT_EQ(Run({"check", KWZ_SAMPLE_DAT}).status, 0);
}

TEST_F(MaterialTest, StartGivesAFolderThatBuildsBackIntoTheSample)
{
    fs::path started = dir_ / "start";
    // The base must be named, because Run passes a default sample path that does not exist.
    MaterialRun run = Run({"start", started.string(), "--base", KWZ_SAMPLE_DAT});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string text = Slurp(started / "kwz_Nomiga.txt");
    EXPECT_EQ(text.rfind("# ", 0), 0u);
    EXPECT_NE(text.find("nomiga-material build"), std::string::npos);
    EXPECT_TRUE(fs::exists(started / "zdjęcia/żółw.jpg"));
    EXPECT_TRUE(fs::exists(started / "nagrania/autobusem.wav"));   // a declension recording
    EXPECT_EQ(Run({"start", started.string(), "--base", KWZ_SAMPLE_DAT}).status, 1);  // not empty any more
}

TEST_F(MaterialTest, SheetDrawsEveryItemAsPngOrPdf)
{
    // The item of block 29 shows the photograph of the word in parentheses, so kot.png serves two
    // items.
    WriteScenario({{0, {"1 |kot_mruczy kot kot", "2 |pies_szczeka pies pies"}}, {28, {"1 Widzę kota (kot)"}}});
    Png("kot.png");
    ASSERT_EQ(Build().status, 1);  // pies has no photograph: the sheet shows its place empty
    // A photograph of 40 x 40, red: a stamp on the sheet as in the training, not a full cell.
    Tool({"convert", "-size", "40x40", "xc:red", "png:" + (source_ / "pies.png").string()});
    ASSERT_EQ(Build().status, 0);
    fs::path png = dir_ / "arkusz.png", pdf = dir_ / "arkusz.pdf";
    MaterialRun run = Run({"sheet", (dir_ / "out.dat").string(), png.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("44 blocks, 3 items"), std::string::npos) << run.out;
    EXPECT_EQ(Tool({"identify", "-format", "%m", png.string()}), "PNG");
    // Everything not close to red turns white and the red turns black, so one minus the mean,
    // times the area, is the number of red pixels.
    std::string red = Tool({"convert", png.string(), "-fuzz", "20%", "-fill", "white", "+opaque", "red", "-fill", "black",
                            "-opaque", "red", "-format", "%[fx:round((1-mean)*w*h)]", "info:"});
    // 40 x 40 is 1600 pixels. The tolerance allows for blurred edges, while a photograph enlarged
    // to its cell would go far beyond it.
    EXPECT_NEAR(std::stod(red), 1600, 200);
    ASSERT_EQ(Run({"sheet", (dir_ / "out.dat").string(), pdf.string()}).status, 0);

    // A4 pages, each block from a new one; every object where the cross-reference table says.
    std::string doc = Slurp(pdf);
    EXPECT_EQ(doc.rfind("%PDF-1.4", 0), 0u);
    std::size_t pages = 0;
    // The space after Page keeps the /Type /Pages node out of the count, and ++at moves the search
    // past the last match.
    for (std::size_t at = 0; (at = doc.find("/Type /Page ", at)) != std::string::npos; ++at) {
        ++pages;
        const std::string a4 = "/MediaBox [0 0 595.28 841.89] ";
        EXPECT_EQ(doc.compare(doc.find("/MediaBox", at), a4.size(), a4), 0);
    }
    // Only two blocks have items, so an empty block gets its page too.
    EXPECT_EQ(pages, 44u);
    // The marker is 10 characters long, and the number after it is the byte offset of the table.
    std::size_t xref = std::stoul(doc.substr(doc.rfind("startxref\n") + 10));
    ASSERT_EQ(doc.compare(xref, 5, "xref\n"), 0);
    std::size_t entry = doc.find('\n', doc.find('\n', xref + 5) + 1) + 1;  // past "0 N" and object 0
    // A table entry is exactly 20 bytes and starts with a ten-digit offset. The loop covers
    // objects 1 to 132.
    for (int object = 1; object <= 3 + 3 * 43; ++object, entry += 20) {
        std::size_t offset = std::stoul(doc.substr(entry, 10));
        // The 6 is the length of " 0 obj", so object 12 compares the 8 characters "12 0 obj".
        EXPECT_EQ(doc.compare(offset, std::to_string(object).size() + 6, std::to_string(object) + " 0 obj"), 0) << object;
    }
    // The ending of the output name chooses the format, and an unknown one is a wrong command
    // line.
    EXPECT_EQ(Run({"sheet", (dir_ / "out.dat").string(), (dir_ / "arkusz.gif").string()}).status, 2);
}

} // namespace
