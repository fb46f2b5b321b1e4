/*
 * Checks the way from a scenario archive to loaded levels, the report of missing resources, and
 * the resets. A test first writes an archive into the made-up application folder and then builds a
 * CThisScenario, whose constructor opens it; LoadScenario reads the text into levels and
 * CheckResources looks up pictures and recordings. Much of the outcome is judged by the day's log,
 * compared byte for byte, so the order of the steps shows there. The last test fixes the places of
 * three virtual functions in their table.
 */
#include "content/Scenario.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "content/ScenarioBlocks.h"
#include "platform/sys/Files.h"
#include "tests/content/ScenarioEnv.h"
#include "tests/content/Utf8.h"

namespace {

using List = std::vector<std::string>;

// The header of block b (both keywords open blocks alike) and a blank line now and then.
std::string header(int b) { return std::string(b % 3 ? "POZIOM " : "ZESTAWY ") + std::to_string(b + 1) + "\n\n"; }

// A scenario text of 44 blocks with lines of every format in the blocks given (UTF-8).
std::string scenarioText(const std::vector<std::pair<int, std::vector<std::string>>>& lines)
{
    std::string text;
    // Every block gets its header, even one without lines, because a block's place in the text
    // decides how its lines are read; a left-out header would move the later blocks to other
    // formats.
    for (int b = 0; b < kScenarioBlocks; ++b) {
        text += header(b);
        for (const auto& [block, ls] : lines)
            if (block == b)
                for (const auto& l : ls)
                    text += l + "\r\n";
    }
    return text;
}

// The key is the block's index from zero, one below the number the report shows. The blocks are
// picked to meet each line format: naming lines in 0, 1, 11 and 27, text lines in 14, a prefixed
// one in 26, declension lines in 28 and 43.
const std::vector<std::pair<int, std::vector<std::string>>> kLines = {
    {0, {"1 mały kot kot kot2", "2 dom Dom. dom", "3 kot kot"}},
    {1, {"1 Ala_ma_kota pies kot"}},
    {11, {"12 |kot_Ali Ala ala"}},
    {14, {"15 kot dom ładny_dom dom01", "15 kot dom dom02", "15 mysz dom dom_jest dom03"}},
    {26, {"5 *pies ładny_pies *pies01"}},
    {27, {"27 duży_dom dom dom04"}},
    {28, {"7 kot kota kotu (kot_01) x"}},
    {43, {"7 pies psa Psu."}},
};

// The archive of the application folder: the text and the resources it names, except the
// ones the expected report lists (and some found only under their second name).
std::vector<ArchiveMember> members(const std::string& text)
{
    std::vector<ArchiveMember> m = {MemoryMember("kwz_Nomiga.txt", Utf8ToAnsi(text).str())};
    for (const char* name : {
             "v:\\kot2.jpg", "fot\\dom.jpg", "v:\\ala.jpg", "v:\\dom01.jpg", "fot\\dom02.jpg", "v:\\dom03.jpg",
             "v:\\pies01.jpg", "v:\\dom04.jpg", "v:\\kot_01.jpg", "V:\\PSU.JPG",
             "w:\\kot.wav", "wav\\mały.wav", "w:\\dom.wav", "w:\\pies.wav", "w:\\ala ma kota.wav", "w:\\ala.wav",
             "w:\\kot ali.wav", "wav\\ładny dom.wav", "w:\\kot dom.wav", "w:\\dom jest.wav", "w:\\ładny pies.wav",
             "w:\\pies ładny pies.wav", "w:\\duży dom.wav", "wav\\duży dom dom.wav",
             "wav\\_odmiana_rzeczownikow\\kotu.wav", "wav\\_odmiana_rzeczownikow\\kot_kota.wav"})
        m.push_back(MemoryMember(Utf8ToAnsi(name), "data"));
    return m;
}

// block and item count from zero. recordings holds the name first, then the phrases or texts, and
// last the phrases joined by blanks; without phrases that last entry is the bare w:\.wav.
struct Expected {
    int block, item;
    std::string picture;
    List names, phrases, gapPhrases, texts, recordings;
};

// In naming lines an underscore becomes this gap in gapPhrases and a blank in phrases. With a bar
// in front, as in |kot_Ali, the gap takes the place of the first word as well, and just Ali
// follows it.
const std::string gap = "...   ";

const Expected kExpected[] = {
    {0, 0, "v:\\kot2.jpg", {"kot"}, {"mały", "kot"}, {"mały", "kot"}, {},
     {"w:\\kot.wav", "w:\\mały.wav", "w:\\kot.wav", "w:\\mały kot.wav"}},
    {0, 1, "v:\\dom.jpg", {"Dom."}, {"dom"}, {"dom"}, {}, {"w:\\Dom..wav", "w:\\dom.wav", "w:\\dom.wav"}},
    {0, 2, "v:\\kot.jpg", {"kot"}, {}, {}, {}, {"w:\\kot.wav", "w:\\.wav"}},
    {1, 0, "v:\\kot.jpg", {"pies"}, {"Ala ma kota"}, {"Ala" + gap + "ma" + gap + "kota"}, {},
     {"w:\\pies.wav", "w:\\Ala ma kota.wav", "w:\\Ala ma kota.wav"}},
    {11, 0, "v:\\ala.jpg", {"Ala"}, {"kot Ali"}, {gap + "Ali"}, {}, {"w:\\Ala.wav", "w:\\kot Ali.wav", "w:\\kot Ali.wav"}},
    {14, 0, "v:\\dom01.jpg", {"kot"}, {}, {}, {"dom", "ładny dom"},
     {"w:\\kot.wav", "w:\\dom.wav", "w:\\ładny dom.wav", "w:\\.wav"}},
    {14, 1, "v:\\dom02.jpg", {"kot"}, {}, {}, {"dom#1"}, {"w:\\kot.wav", "w:\\dom#1.wav", "w:\\.wav"}},
    {14, 2, "v:\\dom03.jpg", {"mysz"}, {}, {}, {"dom#2", "dom jest"},
     {"w:\\mysz.wav", "w:\\dom#2.wav", "w:\\dom jest.wav", "w:\\.wav"}},
    {26, 0, "v:\\pies01.jpg", {"pies"}, {}, {}, {"ładny pies"}, {"w:\\pies.wav", "w:\\ładny pies.wav", "w:\\.wav"}},
    {27, 0, "v:\\dom04.jpg", {"dom"}, {"duży dom"}, {"duży" + gap + "dom"}, {},
     {"w:\\dom.wav", "w:\\duży dom.wav", "w:\\duży dom.wav"}},
    {28, 0, "v:\\kot_01.jpg", {"kotu"}, {"kot", "kota"}, {"kot", "kota"}, {},
     {"w:\\kotu.wav", "w:\\kot.wav", "w:\\kota.wav", "w:\\kot kota.wav"}},
    {43, 0, "v:\\Psu.jpg", {"Psu."}, {"pies", "psa"}, {"pies", "psa"}, {},
     {"w:\\Psu..wav", "w:\\pies.wav", "w:\\psa.wav", "w:\\pies psa.wav"}},
};

class ScenarioTest : public ScenarioEnv {};

TEST_F(ScenarioTest, LoadsEveryLineFormatAndLogsTheMissingResources)
{
    WriteArchive(members(scenarioText(kLines)));
    CThisScenario s;
    ASSERT_EQ(s.archive.status, 0);
    ASSERT_TRUE(s.LoadScenario());
    ASSERT_EQ(s.levels.size(), 44u);
    std::vector<int> sizes;
    for (const auto& level : s.levels)
        sizes.push_back(level.Size());
    std::vector<int> wantSizes(44, 0);
    for (const auto& [block, ls] : kLines)
        wantSizes[block] = static_cast<int>(ls.size());
    EXPECT_EQ(sizes, wantSizes);

    for (const Expected& e : kExpected) {
        const CCwNomiga& it = s.levels[e.block].ItemAt(e.item);
        std::string where = std::to_string(e.block) + "/" + std::to_string(e.item);
        EXPECT_EQ(U(it.picture), e.picture) << where;
        EXPECT_EQ(U(it.names), e.names) << where;
        EXPECT_EQ(U(it.phrases), e.phrases) << where;
        EXPECT_EQ(U(it.gapPhrases), e.gapPhrases) << where;
        EXPECT_EQ(U(it.texts), e.texts) << where;
        EXPECT_EQ(U(it.recordings), e.recordings) << where;
    }

    // The report goes through the pictures of all blocks first, then the recordings, and gives
    // each missing one by its second name. Level and item count from one: "Poziom: 15" with 3 is
    // block 14, item 2. It looks beyond the recordings list: kot Ali Ala.wav, phrase plus name,
    // stands in no item's list. The #2 of dom#2 is left off, hence mysz dom.wav, and declension
    // phrases are joined by an underscore, as in pies_psa.wav.
    s.CheckResources();
    EXPECT_EQ(Log(), LogLine("Rozpoczęcie ładowania zasobów.") + LogLine("Ładowanie zasobów zakończone pomyślnie.") +
                         LogLine("Lista brakujących zasobów:"
                                 "\nPoziom: 1\t3:\tfot\\kot.jpg"
                                 "\nPoziom: 2\t1:\tfot\\kot.jpg"
                                 "\nPoziom: 1\t2:\twav\\Dom..wav"
                                 "\nPoziom: 12\t1:\twav\\kot Ali Ala.wav"
                                 "\nPoziom: 15\t3:\twav\\mysz.wav"
                                 "\nPoziom: 15\t3:\twav\\mysz dom.wav"
                                 "\nPoziom: 44\t1:\twav\\_odmiana_rzeczownikow\\Psu..wav"
                                 "\nPoziom: 44\t1:\twav\\_odmiana_rzeczownikow\\pies_psa.wav"));
    // Byte for byte in Windows-1250: "ę" is 0xEA, "ł" 0xB3, "ą" 0xB9.
    EXPECT_NE(Log().find("09:00:00 > Rozpocz\xEA" "cie \xB3" "adowania zasob\xF3w.\r\n"), std::string::npos);
    // LogLine builds its text through Utf8ToAnsi, so a wrong conversion there could go unseen; raw
    // bytes rule that out. The literal is split after \xB9 because the following c is a hex digit
    // and would join the escape.
    EXPECT_NE(Log().find("Lista brakuj\xB9" "cych zasob\xF3w:\r\nPoziom: 1\t3:\tfot\\kot.jpg\r\n"), std::string::npos);
}

TEST_F(ScenarioTest, NothingMissingStillWritesTheListLine)
{
    WriteArchive({MemoryMember("kwz_Nomiga.txt", "POZIOM\n1 kot kot\n"), MemoryMember("fot\\kot.jpg", "x"),
                  MemoryMember("wav\\kot.wav", "x")});
    CThisScenario s;
    ASSERT_TRUE(s.LoadScenario());
    s.CheckResources();
    EXPECT_EQ(Log(), LogLine("Rozpoczęcie ładowania zasobów.") + LogLine("Ładowanie zasobów zakończone pomyślnie.") +
                         LogLine("Lista brakujących zasobów:"));
}

TEST_F(ScenarioTest, MissingArchiveOrTextFailsWithTheErrorLine)
{
    // No archive file at all.
    {
        CThisScenario s;
        EXPECT_EQ(s.archive.status, -1);
        EXPECT_FALSE(s.LoadScenario());
        EXPECT_TRUE(s.levels.empty());
    }
    // The error line stands alone: the line that announces the start of loading is not written
    // when there is no text to read.
    EXPECT_EQ(Log(), LogLine("Wystąpił błąd przy ładowaniu zasobów."));

    // An archive without the scenario text.
    std::filesystem::remove(LogFolder() / "2026-12-31.log");
    // The day's log was removed first, as both halves of the test write to it. This archive opens,
    // so the failure comes from the absent kwz_Nomiga.txt.
    WriteArchive({MemoryMember("kwz_Nomiga.dat", "x"), MemoryMember("v:\\kot.jpg", "x")});
    CThisScenario s;
    EXPECT_EQ(s.archive.status, 0);
    EXPECT_FALSE(s.LoadScenario());
    EXPECT_TRUE(s.levels.empty());
    EXPECT_EQ(Log(), LogLine("Wystąpił błąd przy ładowaniu zasobów."));
}

TEST_F(ScenarioTest, DamagedTextLoadsWhatItCanAndNamesTheSkippedLines)
{
    std::string garbage;
    // The remainders of i * 7919 by 251 run through all 251 values in turn, so the bytes cover 1
    // to 251, line feeds included, and are never zero: i = 1 gives 138 + 1 = 139. The sequence is
    // the same on each run.
    for (int i = 0; i < 3000; ++i)
        garbage.push_back(static_cast<char>((i * 7919) % 251 + 1));
    std::string text = "1 przed nagłówkiem\n"            // line 1: before the first block
                       "POZIOM\n"                          // 2
                       "1 kot\n"                           // 3: too few tokens
                       "1 " + std::string(100000, 'x') + "\n"  // 4: too long
                       "1 " + std::string(40, 'y') + " b\n"    // 5: a token too long
                       "1 pies pies\n"                     // 6: kept
                       "POZIOM\n"                          // 7: an empty block
                       "POZIOM\n" + garbage + "\n"         // 8, 9...: whatever the bytes make
                       "POZIOM\n1 mysz mysz";
    WriteArchive({MemoryMember("kwz_Nomiga.txt", Utf8ToAnsi(text).str())});
    CThisScenario s;
    ASSERT_TRUE(s.LoadScenario());
    ASSERT_GE(s.levels.size(), 4u);
    ASSERT_EQ(s.levels[0].Size(), 1);
    EXPECT_EQ(U(s.levels[0].ItemAt(0).picture), "v:\\pies.jpg");
    EXPECT_EQ(s.levels[1].Size(), 0);
    EXPECT_EQ(U(s.levels.back().ItemAt(0).names), List{"mysz"});
    std::string log = Log();
    // rfind with start 0 can match only at the front, so this asks whether the log begins with
    // these lines. How many skip lines the garbage adds is left open; just the two ends of the log
    // are compared.
    EXPECT_EQ(log.rfind(LogLine("Rozpoczęcie ładowania zasobów.") + LogLine("Pominięto wiersz 1 scenariusza (przed pierwszym blokiem).") +
                            LogLine("Pominięto wiersz 3 scenariusza (za mało słów).") +
                            LogLine("Pominięto wiersz 4 scenariusza (wiersz dłuższy niż 9998 znaków).") +
                            LogLine("Pominięto wiersz 5 scenariusza (słowo dłuższe niż 39 znaków)."),
                        0),
              0u);
    EXPECT_EQ(log.substr(log.size() - LogLine("Ładowanie zasobów zakończone pomyślnie.").size()),
              LogLine("Ładowanie zasobów zakończone pomyślnie."));
    // Whatever the garbage made of items is looked up and reported without harm.
    s.CheckResources();
    // 60 bytes reach to the end of fot\pies: 11 for the time, 26 for the heading, 2 for the line
    // end and 21 of the first entry. Whatever follows in the list does not matter.
    EXPECT_NE(Log().find(LogLine("Lista brakujących zasobów:\nPoziom: 1\t1:\tfot\\pies.jpg").substr(0, 60)),
              std::string::npos);
}

TEST_F(ScenarioTest, ManySkippedLinesAreCountedAfterTheFirstFifty)
{
    std::string text = "POZIOM\n";
    for (int i = 0; i < 120; ++i)
        text += "1 a\n";
    WriteArchive({MemoryMember("kwz_Nomiga.txt", text)});
    CThisScenario s;
    ASSERT_TRUE(s.LoadScenario());
    std::string want = LogLine("Rozpoczęcie ładowania zasobów.");
    for (int line = 2; line < 52; ++line)
        want += LogLine("Pominięto wiersz " + std::to_string(line) + " scenariusza (za mało słów).");
    want += LogLine("Liczba pominiętych wierszy scenariusza: 120.");
    want += LogLine("Ładowanie zasobów zakończone pomyślnie.");
    EXPECT_EQ(Log(), want);
}

TEST_F(ScenarioTest, ConstructionAndResets)
{
    // An old log goes when the scenario is built; the log folder is made.
    std::filesystem::create_directories(LogFolder());
    std::ofstream(LogFolder() / "2026-01-01.log") << "old";
    // A file just created carries the machine's real time, so its write time is set by hand to 200
    // days before the virtual clock; date values count in days.
    SetFileLastWriteTime(Utf8ToAnsi((LogFolder() / "2026-01-01.log").string()), clock_.Now() - 200);
    WriteArchive({MemoryMember("kwz_Nomiga.txt", "POZIOM\n1 kot kot\n")});
    CThisScenario s;
    EXPECT_FALSE(std::filesystem::exists(LogFolder() / "2026-01-01.log"));
    EXPECT_EQ(s.trainingStart, clock_.Now());
    EXPECT_EQ(s.pauseTotal, 0.0);
    EXPECT_EQ(s.levelVerdict, LevelVerdict::None);
    EXPECT_EQ(s.settingsPanel, nullptr);
    EXPECT_EQ(s.lastItemIndex, -1);
    EXPECT_EQ(s.settings.trainingTime, 30);
    EXPECT_EQ(s.settings.associationPresentations, 5);
    EXPECT_TRUE(s.settings.auditoryFeedback);
    // Construction leaves this field at zero; the start value of 100 comes in with TrainingReset,
    // as checked further down.
    EXPECT_EQ(s.trainingResults.LevelStart, 0);
    EXPECT_TRUE(s.trainingResults.Props.IsEmpty());
    ASSERT_TRUE(s.LoadScenario());

    // A training changes things; its reset keeps the settings, the levels, the last item and
    // the host's values.
    clock_.AdvanceSeconds(60);
    s.settings.level = 7;
    s.lastItemIndex = 3;
    s.itemIndex = s.partIndex = 2;
    s.usedItems[5] = true;
    s.levelVerdict = LevelVerdict::Up;
    s.pauseTotal = 1.0;
    s.trainingResults.HostValue1 = 11;
    s.trainingResults.Total = 9;
    s.currentTask.state = TaskState::Finished;
    s.currentTask.presentations = 2;
    s.TrainingReset();
    EXPECT_EQ(s.trainingStart, clock_.Now());
    EXPECT_EQ(s.pauseTotal, 0.0);
    EXPECT_EQ(s.levelVerdict, LevelVerdict::None);
    EXPECT_EQ(s.trainingResults.HostValue1, 11);
    EXPECT_EQ(s.trainingResults.Total, 0);
    EXPECT_EQ(s.trainingResults.LevelStart, 100);
    EXPECT_EQ(s.currentTask.state, TaskState::Answering);
    EXPECT_EQ(s.currentTask.presentations, 0);
    EXPECT_EQ(s.currentTask.taskStart, Time());
    EXPECT_EQ(s.itemIndex, 0);
    EXPECT_EQ(s.partIndex, 0);
    EXPECT_FALSE(s.usedItems[5]);
    EXPECT_EQ(s.settings.level, 7);
    EXPECT_EQ(s.lastItemIndex, 3);
    EXPECT_EQ(s.levels.size(), 1u);

    // The full reset takes everything back.
    s.taskResults.push_back(CWyniki{});
    s.FullReset();
    EXPECT_TRUE(s.levels.empty());
    EXPECT_TRUE(s.taskResults.empty());
    EXPECT_EQ(s.settings.level, 0);
    EXPECT_EQ(s.lastItemIndex, -1);
}

TEST_F(ScenarioTest, VirtualOperationsThroughTheBase)
{
    CBaseScenario base;
    EXPECT_FALSE(base.LoadScenario());
    EXPECT_FALSE(base.NextTask());
    base.PropertiesFromForm();

    WriteArchive({MemoryMember("kwz_Nomiga.txt", "POZIOM\n1 kot kot\n")});
    CThisScenario s;
    CBaseScenario& asBase = s;
    EXPECT_TRUE(asBase.LoadScenario());
    // The scenario's own task selection: the one item of the first level.
    EXPECT_TRUE(asBase.NextTask());
    EXPECT_EQ(s.currentTask.item.picture, "v:\\kot.jpg");
    EXPECT_EQ(s.levels.size(), 1u);
    // Loading again starts from no blocks.
    EXPECT_TRUE(asBase.LoadScenario());
    EXPECT_EQ(s.levels.size(), 1u);
}

#if defined(__GNUC__) && !defined(_WIN32)
// The slots of the three operations in the table of virtual functions: with the Itanium C++
// ABI a pointer to a virtual member holds 1 + the byte offset of its slot.
template <class F>
std::ptrdiff_t slotOf(F f)
{
    // A member pointer can't be cast to an integer, so its first word is copied out; the whole
    // pointer may be larger than that word. With 8-byte pointers the second slot is held as 1 + 8
    // = 9, and (9 - 1) / 8 gives index 1.
    std::ptrdiff_t raw;
    static_assert(sizeof(f) >= sizeof(raw));
    std::memcpy(&raw, &f, sizeof(raw));
    return (raw - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

TEST(ScenarioSlots, ThreeOperationsInTheFirstThreeSlots)
{
    EXPECT_EQ(slotOf(&CBaseScenario::PropertiesFromForm), 0);
    EXPECT_EQ(slotOf(&CBaseScenario::LoadScenario), 1);
    EXPECT_EQ(slotOf(&CBaseScenario::NextTask), 2);
    EXPECT_EQ(slotOf(&CThisScenario::LoadScenario), 1);
}
#endif

} // namespace
