#include "content/ResourceNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/ScenarioBlocks.h"
#include "resdat/ResDatFile.h"
#include "tests/content/Utf8.h"
#include "tests/support/TempFolder.h"
#include "tools/resdat/ArchiveWriter.h"

namespace {

using Levels = std::vector<CPoziom<CCwNomiga>>;

// An archive holding an empty entry of each name (UTF-8).
class Archive {
public:
    explicit Archive(const std::vector<std::string>& names)
    {
        std::vector<ArchiveMember> members;
        for (const std::string& n : names)
            members.push_back(MemoryMember(A(n), "x"));
        auto path = folder_.Path() / "a.dat";
        std::ofstream(path, std::ios::binary) << ArchiveBytes(members);
        reader_ = std::make_unique<RESDATFILE>(folder_.Ansi() + "/a.dat");
    }
    const RESDATFILE& Reader() const { return *reader_; }

private:
    TempFolder folder_;
    std::unique_ptr<RESDATFILE> reader_;
};

CCwNomiga item(const std::string& picture, const std::vector<std::string>& recordings,
               const std::vector<std::string>& phrases = {}, const std::vector<std::string>& texts = {})
{
    CCwNomiga it;
    it.picture = A(picture);
    for (const auto& r : recordings)
        it.AddRecording(A(r));
    for (const auto& p : phrases)
        it.AddPhrase(A(p));
    for (const auto& t : texts)
        it.AddText(A(t));
    return it;
}

Levels blocks(int count) { return Levels(static_cast<std::size_t>(count)); }

TEST(ResourceNames, Conventions)
{
    EXPECT_EQ(PhotoAlternative("v:\\kot.jpg"), "fot\\kot.jpg");
    EXPECT_EQ(RecordingAlternative("w:\\kot.wav"), "wav\\kot.wav");
    EXPECT_EQ(RecordingLookupName("wav\\dom#2.wav"), "w:\\dom.wav");
    EXPECT_EQ(RecordingLookupName("w:\\dom#1 dom#3#4.wav"), "w:\\dom dom#4.wav");
    EXPECT_EQ(ReplaceAll("aaa", "a", "bb"), "bbbbbb");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("W:\\kot", "w:\\", "wav\\"), "W:\\kot");  // case-sensitive
}

TEST(ResourceNames, PhotographsUnderEitherFolder)
{
    // Stored under "v:\", only under "fot\" (in capitals), or under neither.
    Archive a({"v:\\dom.jpg", "FOT\\KOT.JPG", "w:\\dom.wav", "w:\\kot.wav", "w:\\mysz.wav", "w:\\.wav"});
    Levels levels = blocks(1);
    levels[0].Append(item("v:\\dom.jpg", {"w:\\dom.wav", "w:\\.wav"}));
    levels[0].Append(item("v:\\kot.jpg", {"w:\\kot.wav"}));
    levels[0].Append(item("v:\\mysz.jpg", {"w:\\mysz.wav"}));
    // An item without parts looks up only its photograph.
    EXPECT_EQ(U(MissingResourcesReport(a.Reader(), levels)), "\nPoziom: 1\t3:\tfot\\mysz.jpg");
}

TEST(ResourceNames, RecordingsPhrasesAndTextsOfNamingAndTextBlocks)
{
    Archive a({"v:\\p.jpg", "w:\\kot.wav", "wav\\mały.wav", "w:\\dom.wav", "w:\\ładny dom.wav"});
    Levels levels = blocks(kLastTextBlock + 1);
    // Naming block: the parts are the phrases; for k below their count, recording k, phrase k
    // and text k. Recording 3 (pies) is not looked at, phrase 2 (pies) is.
    levels[0].Append(item("v:\\p.jpg", {"w:\\kot.wav", "w:\\mały.wav", "w:\\kot.wav", "w:\\pies.wav"},
                          {"mały", "kot", "pies"}));
    // Text block: the parts are the texts; the suffix #2 is not part of the name; the item's
    // recordings 0 and 1 spoken together ("w:\" r0 " " r1) are looked up too.
    levels[14].Append(item("v:\\p.jpg", {"w:\\kot.wav", "w:\\dom#2.wav", "w:\\.wav"}, {}, {"dom#2", "ładny dom"}));
    EXPECT_EQ(U(MissingResourcesReport(a.Reader(), levels)),
              "\nPoziom: 1\t1:\twav\\pies.wav"
              "\nPoziom: 15\t1:\twav\\kot dom.wav");
}

TEST(ResourceNames, CombinedRecordingsByBlock)
{
    // Blocks 11 to 13 and the last naming set say recording 1 first; text blocks and the
    // prefixed text block recording 0 first; other blocks have none.
    Archive a({"v:\\p.jpg", "w:\\a.wav", "w:\\b.wav"});
    for (int b : {0, 10, 11, 13, 14, 16, 17, 25, kPrefixedTextBlock, kLastNamingSetBlock}) {
        Levels levels = blocks(b + 1);
        levels[b].Append(item("v:\\p.jpg", {"w:\\a.wav", "wav\\b#1.wav"}, {"a", "b"}));
        std::string report = U(MissingResourcesReport(a.Reader(), levels));
        std::string at = "\nPoziom: " + std::to_string(b + 1) + "\t1:\t";
        std::string want;
        if ((b >= 11 && b <= 13) || b == kLastNamingSetBlock)
            want = at + "wav\\b a.wav";
        else if (b >= 14 && b <= kPrefixedTextBlock && b != 17 && b != 25)
            want = at + "wav\\a b.wav";
        EXPECT_EQ(report, want) << b;
    }
}

TEST(ResourceNames, DeclensionBlocksUseTheirOwnFolder)
{
    Archive a({"v:\\p.jpg", "wav\\_odmiana_rzeczownikow\\kotu.wav", "wav\\_odmiana_rzeczownikow\\kot_kota.wav",
               "w:\\psu.wav"});
    Levels levels = blocks(kFirstDeclensionBlock + 1);
    levels.back().Append(item("v:\\p.jpg", {"w:\\kotu.wav", "w:\\kot.wav"}, {"kot", "kota"}));
    // Recording 0 missing: reported by its declension-folder name, no alternative.
    levels.back().Append(item("v:\\p.jpg", {"w:\\psu.wav"}, {" pies", "psa "}));
    // No phrases: the joined name has nothing between the folder and ".wav".
    levels.back().Append(item("v:\\p.jpg", {}));
    EXPECT_EQ(U(MissingResourcesReport(a.Reader(), levels)),
              "\nPoziom: 29\t2:\twav\\_odmiana_rzeczownikow\\psu.wav"
              "\nPoziom: 29\t2:\twav\\_odmiana_rzeczownikow\\pies_psa.wav"
              "\nPoziom: 29\t3:\t"
              "\nPoziom: 29\t3:\twav\\_odmiana_rzeczownikow\\.wav");
}

TEST(ResourceNames, FailedArchiveReportsEverything)
{
    RESDATFILE failed("/nonexistent/kwz_Nomiga.dat");
    Levels levels = blocks(1);
    levels[0].Append(item("v:\\p.jpg", {"w:\\a.wav"}, {"a"}));
    EXPECT_EQ(U(MissingResourcesReport(failed, levels)),
              "\nPoziom: 1\t1:\tfot\\p.jpg\nPoziom: 1\t1:\twav\\a.wav\nPoziom: 1\t1:\twav\\a.wav");
}

TEST(ResourceNames, AReportOfManyLinesGrowsInPlace)
{
    // A damaged archive misses everything a long scenario names: ten blocks of 1,000 items
    // make 30,000 report lines. Copying the report for every line made this take 6 s (and a
    // scenario of 44,000 items four minutes), the time growing with the square of the lines;
    // growing the report in place takes some 30 ms.
    RESDATFILE failed("/nonexistent/kwz_Nomiga.dat");
    Levels levels = blocks(44);
    for (int b = 0; b < 10; ++b)
        for (int i = 0; i < 1000; ++i)
            levels[b].Append(item("v:\\p.jpg", {"w:\\a.wav"}, {"a"}));
    const std::string line = "\nPoziom: 1\t1000:\tfot\\p.jpg";
    std::string report = MissingResourcesReport(failed, levels).str();
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 10 * 1000 * 3);
    EXPECT_NE(report.find(line), std::string::npos);
    EXPECT_TRUE(report.ends_with("\nPoziom: 10\t1000:\twav\\a.wav"));
}

} // namespace
