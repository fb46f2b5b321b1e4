/*
 * Pins down the exercise item, a picture with several lists of texts, and the level that holds
 * such items in order. The item tests cover reading past a list, which entries are dropped or
 * counted, and copying. The level tests build on itemNamed and check that items go in and across
 * as copies. The two differ on a bad index: the item's readers return empty text, while the level
 * throws.
 */
#include <gtest/gtest.h>

#include "content/CwNomiga.h"
#include "platform/text/Exception.h"
#include "tests/content/Utf8.h"

namespace {

// Puts one entry in each list, so a copy that forgot a list could be noticed. The name also goes
// into the picture, which serves to tell items apart.
CCwNomiga itemNamed(const char* name)
{
    CCwNomiga item;
    item.picture = name;
    item.AddName(name);
    item.AddPhrase(AnsiString(name) + " ma");
    item.AddGapPhrase("...   ma");
    item.AddText("tekst");
    item.AddRecording(AnsiString("w:\\") + name + ".wav");
    return item;
}

} // namespace

TEST(CCwNomiga, DefaultIsEmpty)
{
    CCwNomiga item;
    EXPECT_TRUE(item.picture.IsEmpty());
    EXPECT_TRUE(item.texts.empty() && item.phrases.empty() && item.names.empty());
    EXPECT_TRUE(item.gapPhrases.empty() && item.recordings.empty());
    EXPECT_EQ(item.PartsCount(), 0);
}

TEST(CCwNomiga, ReadingOutsideAListGivesEmptyText)
{
    CCwNomiga item;
    item.AddPhrase("kot");
    item.AddPhrase("pies");
    EXPECT_EQ(item.PhraseAt(1), "pies");
    // With two phrases, 2 is the first index past the end; the calls below go further out, below
    // zero and into lists that hold nothing.
    EXPECT_TRUE(item.PhraseAt(2).IsEmpty());
    EXPECT_TRUE(item.PhraseAt(3).IsEmpty());
    EXPECT_TRUE(item.PhraseAt(-1).IsEmpty());
    EXPECT_TRUE(item.TextAt(0).IsEmpty());
    EXPECT_TRUE(item.NameAt(0).IsEmpty());
    EXPECT_TRUE(item.GapPhraseAt(7).IsEmpty());
    EXPECT_TRUE(item.RecordingAt(1000000).IsEmpty());
}

TEST(CCwNomiga, EmptyNameIsIgnoredOthersKeepOrder)
{
    CCwNomiga item;
    item.AddName("kot");
    item.AddName("");
    item.AddName(A("żbik"));
    // Three names were added and the empty one left no gap, so the third now stands at index 1.
    ASSERT_EQ(item.names.size(), 2u);
    EXPECT_EQ(U(item.NameAt(1)), "żbik");
    // Other lists keep empty texts: they are positions, not answers.
    item.AddPhrase("");
    EXPECT_EQ(item.PhrasesCount(), 1);
}

TEST(CCwNomiga, PartsAreTextsPlusPhrases)
{
    CCwNomiga item;
    item.AddText("a");
    item.AddText("b");
    item.AddPhrase("c");
    item.AddName("d");
    item.AddGapPhrase("e");
    EXPECT_EQ(item.TextsCount(), 2);
    EXPECT_EQ(item.PhrasesCount(), 1);
    // Two texts and one phrase give 3; the name and the gap phrase do not count as parts.
    EXPECT_EQ(item.PartsCount(), 3);
}

TEST(CCwNomiga, CopiesAreIndependent)
{
    CCwNomiga source = itemNamed("kot");
    CCwNomiga copy(source);
    // The copy is changed in four ways: a field replaced, an entry added, an entry edited in place
    // and a list cleared. Storage shared with the source would show in one of the checks that
    // follow.
    copy.picture = "pies";
    copy.AddName("mruczek");
    copy.phrases[0] = "zmieniony";
    copy.gapPhrases.clear();
    EXPECT_EQ(source.picture, "kot");
    EXPECT_EQ(source.names.size(), 1u);
    EXPECT_EQ(source.PhraseAt(0), "kot ma");
    EXPECT_EQ(source.gapPhrases.size(), 1u);

    CCwNomiga assigned;
    assigned = source;
    // The reference makes the self-assignment less obvious to the compiler, which may warn about
    // assigning a variable to itself directly.
    const CCwNomiga& same = assigned;
    assigned = same;  // assigning to itself changes nothing
    EXPECT_EQ(assigned.picture, "kot");
    EXPECT_EQ(assigned.TextAt(0), "tekst");
    EXPECT_EQ(assigned.RecordingAt(0), "w:\\kot.wav");
}

TEST(CCwNomiga, PreparePicturePath)
{
    CCwNomiga item;
    item.picture = "dom";
    // The picture field itself is rewritten: the bare name goes in and the full path replaces it.
    item.PreparePicturePath();
    EXPECT_EQ(item.picture, "v:\\dom.jpg");
}

TEST(CPoziom, AssignmentReplacesWithCopiesInOrder)
{
    const char* five[] = {"a", "b", "c", "d", "e"};
    CPoziom<CCwNomiga> big, small;
    for (const char* n : five)
        big.Append(itemNamed(n));
    small.Append(itemNamed("x"));
    small.Append(itemNamed("y"));

    // The target already holds two items; a size of 5 shows that they were replaced and not added
    // to.
    small = big;
    ASSERT_EQ(small.Size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(small.ItemAt(i).picture, five[i]);
    small.ItemAt(0).picture = "z";
    EXPECT_EQ(big.ItemAt(0).picture, "a");

    const CPoziom<CCwNomiga>& alias = big;
    // An assignment that emptied its target before copying would lose the items here and leave a
    // size of 0.
    big = alias;
    EXPECT_EQ(big.Size(), 5);
    big.Clear();
    EXPECT_EQ(big.Size(), 0);
    EXPECT_EQ(small.Size(), 5);
}

TEST(CPoziom, AppendCopiesAndOutOfRangeIsRefused)
{
    CPoziom<CCwNomiga> level;
    CCwNomiga item = itemNamed("kot");
    level.Append(item);
    item.picture = "pies";
    EXPECT_EQ(level.ItemAt(0).picture, "kot");
    // With one item stored, 1 is the first index past the end.
    EXPECT_THROW(level.ItemAt(1), Exception);
    EXPECT_THROW(level.ItemAt(-1), Exception);
}
