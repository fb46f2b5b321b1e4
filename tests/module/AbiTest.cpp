/*
 * Fills records on the C++ side and reads them through functions compiled as C, to show that both
 * languages see one layout although their text fields have different types.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "module/abi.h"
#include "tests/module/HostView.h"

static_assert(std::is_same_v<TRN_TEXT, AnsiString>, "inside the module the text fields are AnsiString");

TEST(Abi, TheHostReadsWhatTheModuleWrote)
{
    TRN_RESULTS r{};
    r.Total = 12;
    r.Props = "Poziom=3;Tryb=1";
    r.Percent = 99.0;
    r.UsrBreak = 1;
    // Equal sizes first: the reads below rely on both sides agreeing.
    EXPECT_EQ(HostRecordSize(), sizeof(TRN_RESULTS));
    EXPECT_EQ(HostTotal(&r), 12);
    EXPECT_STREQ(HostProps(&r), "Poziom=3;Tryb=1");
    EXPECT_EQ(HostProps(&r), r.Props.data());  // the same bytes, not a copy
    EXPECT_EQ(HostScript(&r), nullptr);        // the empty text is null
    EXPECT_EQ(HostPercent(&r), 99.0);
    EXPECT_EQ(HostUsrBreak(&r), 1);
}

TEST(Abi, DescriptionRecordIsPaddedWithNul)
{
    SCRIPT_INIT info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.shortName, "Wyrazka");
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&info);
    // The title starts at 50 and the id at 130, leaving 30 bytes for the id.
    EXPECT_EQ(sizeof info, 160u);
    EXPECT_EQ(bytes[0], 'W');
    EXPECT_EQ(reinterpret_cast<const char*>(bytes + 50), info.title);
    EXPECT_EQ(reinterpret_cast<const char*>(bytes + 130), info.scriptId);
}
