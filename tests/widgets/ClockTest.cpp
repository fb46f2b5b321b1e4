/*
 * Runs the clock control on a form, with its bitmaps taken from an archive that the test passes in
 * by pointer. SetFraction clamps and stores the fraction, derives clockState from it and loads new
 * bitmaps for the tiles whose name differs; tileNames records the name each tile last took. The
 * tests compare that record and the pictures themselves with what ClockTileName gives, and then
 * repeat the steps with bitmaps that are absent or do not decode.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Panel.h"
#include "tests/widgets/WidgetEnv.h"
#include "tools/resdat/ArchiveWriter.h"
#include "tests/support/TempFolder.h"
#include "widgets/CClock.h"

namespace {

class ClockTest : public WidgetEnv {
protected:
    RESDATFILE archive{SampleArchive()};

    // Puts a 1 x 1 marker bitmap into every tile, so that a reload shows as a bitmap of
    // another size.
    static void MarkTiles(CClock& clock)
    {
        for (int i = 0; i < 8; ++i) {
            auto marker = std::make_unique<TBitmap>();
            marker->SetWidth(1);
            marker->SetHeight(1);
            clock.Tile(i)->GetPicture()->SetGraphic(std::move(marker));
        }
    }
    // Needs MarkTiles to have run first: a tile still 1 pixel wide kept its marker, and one with
    // another width was loaded since. The digits come out in ascending order, as the tables below
    // write them.
    static std::string Reloaded(const CClock& clock)
    {
        std::string s;
        for (int i = 0; i < 8; ++i)
            if (clock.Tile(i)->GetPicture()->GetWidth() != 1)
                s += char('0' + i);
        return s;
    }
};

TEST_F(ClockTest, StartsFullWithEveryTileLoaded)
{
    auto* clock = new CClock(form, &archive);
    EXPECT_EQ(clock->ClassName(), "CClock");
    EXPECT_EQ(clock->GetParent(), form);
    EXPECT_EQ(clock->clockState, 60);
    EXPECT_EQ(clock->fraction, 1.0f);
    EXPECT_TRUE(clock->GetParentColor());
    EXPECT_EQ(clock->GetBevelOuter(), bvNone);
    for (int i = 0; i < 8; ++i) {
        TImage* tile = clock->Tile(i);
        EXPECT_EQ(tile->GetParent(), clock);
        EXPECT_EQ(tile->GetOwner(), form) << "tiles belong to the clock's owner";
        EXPECT_TRUE(tile->GetStretch());
        EXPECT_TRUE(tile->GetCenter());
        EXPECT_FALSE(tile->GetAutoSize());
        EXPECT_FALSE(tile->GetPicture()->Empty()) << i;
        EXPECT_EQ(clock->tileNames[i], widgets::ClockTileName(i, 60));
    }
    EXPECT_EQ(clock->tileNames[4], "std\\clock_4_3C.bmp");
    // The tiles are owned by the form, not by the clock, so the form's component count shows
    // whether deleting the clock took them along.
    delete clock;
    EXPECT_EQ(form->GetComponentCount(), 0) << "the tiles go with the clock";
}

TEST_F(ClockTest, StatesForFractions)
{
    auto* clock = new CClock(form, &archive);
    // The stored fraction is clamped but not rounded to a state: 0.008 is kept as it is although
    // the state is 0, and 1.7 is stored as 1.
    struct {
        float fraction;
        int state;
        float stored;
    } cases[] = {{-0.5f, 0, 0.0f}, {0.008f, 0, 0.008f}, {0.01f, 1, 0.01f}, {0.98f, 59, 0.98f}, {1.7f, 60, 1.0f},
                 {0.5f, 30, 0.5f}};
    for (auto c : cases) {
        clock->SetFraction(c.fraction);
        EXPECT_EQ(clock->clockState, c.state) << c.fraction;
        EXPECT_EQ(clock->fraction, c.stored) << c.fraction;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(clock->tileNames[i], widgets::ClockTileName(i, c.state)) << c.fraction << " tile " << i;
    }
}

TEST_F(ClockTest, OnlyTilesWhoseBitmapChangesAreReloaded)
{
    auto* clock = new CClock(form, &archive);
    // From 49 to 50 tile 7 stays, since both states use its bitmap 49; from 50 to 51 it moves on
    // to bitmap 51. Even from 0 to 60 tiles 1, 2 and 3 keep their bitmap.
    struct {
        int from, to;
        const char* reloaded;
    } cases[] = {{20, 21, "6"}, {59, 60, "04567"}, {60, 59, "04567"}, {21, 21, ""}, {49, 50, "5"}, {50, 51, "57"}, {0, 60, "04567"},
                 {45, 46, "57"}};
    for (auto c : cases) {
        clock->SetFraction(c.from / 60.0f);
        // The markers must go in after the starting state is reached, or the tiles loaded on the
        // way there would be counted too.
        ASSERT_EQ(clock->clockState, c.from);
        MarkTiles(*clock);
        clock->SetFraction(c.to / 60.0f);
        ASSERT_EQ(clock->clockState, c.to);
        EXPECT_EQ(Reloaded(*clock), c.reloaded) << c.from << " to " << c.to;
    }
}

TEST_F(ClockTest, EveryStateFindsItsBitmapsInTheSampleArchive)
{
    for (int s = 0; s <= 60; ++s)
        for (int t = 0; t < 8; ++t)
            EXPECT_GE(archive.FindEntry(widgets::ClockTileName(t, s)), 0) << s << " " << t;
}

TEST_F(ClockTest, SetSizePlacesTheTiles)
{
    auto* clock = new CClock(form, &archive);
    clock->SetSize(96);
    EXPECT_EQ(clock->GetWidth(), 96);
    EXPECT_EQ(clock->GetHeight(), 96);
    EXPECT_EQ(clock->Tile(4)->BoundsRect(), Bounds(15, 16, 33, 32));
    EXPECT_EQ(clock->Tile(0)->BoundsRect(), Bounds(0, 0, 96, 16));
    EXPECT_EQ(clock->Tile(7)->BoundsRect(), Bounds(48, 48, 32, 32));
}

TEST_F(ClockTest, MissingBitmapsLeaveTilesAsTheyWere)
{
    // An archive that holds the full clock and nothing else.
    TempFolder tmp;
    std::vector<ArchiveMember> members;
    for (int t = 0; t < 8; ++t) {
        AnsiString name = widgets::ClockTileName(t, 60);
        members.push_back(MemoryMember(name, EntryBytes(name.c_str())));
    }
    // This entry has the right name for tile 4 at state 15 but useless content, which separates
    // "found but not decodable" from "not found".
    members.push_back(MemoryMember("std\\clock_4_0F.bmp", "not a bitmap"));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next line opens the file.
    std::ofstream((tmp.Path() / "clock.dat").string(), std::ios::binary) << ArchiveBytes(members);
    RESDATFILE small(Utf8ToAnsi((tmp.Path() / "clock.dat").string()));
    ASSERT_EQ(small.status, 0);

    auto* clock = new CClock(form, &small);
    clock->SetFraction(0.5f);  // state 30: none of its bitmaps is there
    EXPECT_EQ(clock->clockState, 30);
    // The state moves on even when nothing can be loaded, while the tiles keep both picture and
    // name from state 60.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(clock->Tile(i)->GetPicture()->Empty());
        EXPECT_EQ(clock->tileNames[i], widgets::ClockTileName(i, 60)) << i;
    }
    clock->SetFraction(0.25f);  // state 15: tile 4's entry is there but does not decode
    // The name is recorded once the entry is found, whether or not it decodes.
    EXPECT_EQ(clock->tileNames[4], "std\\clock_4_0F.bmp");

    RESDATFILE none("/nonexistent/kwz_Nomiga.dat");
    auto* empty = new CClock(form, &none);
    empty->SetFraction(0.3f);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(empty->Tile(i)->GetPicture()->Empty());
        EXPECT_TRUE(empty->tileNames[i].IsEmpty());
    }
    // With neither owner nor archive the state is still computed: 0.3 x 60 + 0.49 = 18.49 gives
    // 18. Having no owner, this clock has to be deleted by hand.
    auto* unread = new CClock(nullptr, nullptr);
    unread->SetFraction(0.3f);
    EXPECT_EQ(unread->clockState, 18);
    delete unread;
}

} // namespace
