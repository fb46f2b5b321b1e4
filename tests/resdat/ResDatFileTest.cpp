#include "resdat/ResDatFile.h"

#include <gtest/gtest.h>

#include "platform/text/Cp1250.h"
#include "tests/resdat/RawArchive.h"

using rawarchive::Archive;
using rawarchive::Directory;
using rawarchive::Entry;

namespace {

class ResDatFileTest : public rawarchive::ScratchTest {
protected:
    // Writes `bytes` as an archive and opens a reader on it.
    std::unique_ptr<RESDATFILE> Open(const std::string& bytes)
    {
        auto path = Write("archive.dat", bytes);
        return std::make_unique<RESDATFILE>(AnsiString(path.string().c_str()));
    }
    static std::vector<std::string> Names(const RESDATFILE& r)
    {
        std::vector<std::string> names;
        for (const auto& e : r.entries)
            names.push_back(e.name.str());
        return names;
    }
};

TEST_F(ResDatFileTest, FindsNamesWithPolishCapitalsEitherWay)
{
    // The speaker bitmap stored in small letters is found by its name in capitals, and the
    // other way round.
    const std::string small = "std\\std_głośnik.bmp"_a, capital = "STD\\STD_GŁOŚNIK.BMP"_a;
    for (const auto& [stored, asked] : {std::pair{small, capital}, std::pair{capital, small}}) {
        auto r = Open(Archive({{"kwz_Nomiga.txt"}, {stored}, {"zz.wav"}}, {"text", "BM", "RIFF"}));
        ASSERT_EQ(r->status, 0);
        int i = r->FindEntry(AnsiString(asked.c_str()));
        ASSERT_GE(i, 0) << asked;
        EXPECT_EQ(r->entries[i].name, AnsiString(small.c_str()));
        EXPECT_EQ(r->entries[i].type, kResTypeBitmap);
        std::vector<char> bytes = r->ReadEntry(i);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "BM");
    }
}

TEST_F(ResDatFileTest, SortsOrdinallyAndFindsEveryEntryAtItsIndex)
{
    // File order does not matter; a proper prefix sorts first and "\" (0x5C) below "c" (0x63);
    // bytes above 0x7F sort after ASCII (unsigned comparison).
    auto r = Open(Archive({{"abc"}, {"ab\\c"}, {"\xB3\xF3"}, {"ab"}, {"Aa"}}, {"1", "2", "3", "4", "5"}));
    ASSERT_EQ(r->status, 0);
    EXPECT_EQ(Names(*r), (std::vector<std::string>{"aa", "ab", "ab\\c", "abc", "\xB3\xF3"}));
    for (int i = 0; i < static_cast<int>(r->entries.size()); ++i)
        EXPECT_EQ(r->FindEntry(r->entries[i].name), i) << r->entries[i].name.str();
    EXPECT_EQ(r->FindEntry("AA"), 0);  // the first entry is index 0, not a failure
    for (const char* absent : {"", "a", "aaa", "ab\\", "abd", "b", "\xFF"})
        EXPECT_EQ(r->FindEntry(absent), -1) << absent;
}

TEST_F(ResDatFileTest, DerivesTheTypeOnlyFromStoredUnknown)
{
    struct Case {
        const char* name;
        std::uint32_t stored;
        std::uint8_t expected;
    } cases[] = {
        {"a.JPEG", 255, 2},   {"b.jpg", 255, 2},      {"c.Txt", 255, 1},   {"d.wav", 255, 3},
        {"e.bmp", 255, 4},    {"f.wav", 1, 1},        {"noext", 255, 255}, {"g.gif", 255, 255},
        {"h.jpg\\x", 255, 255}, {"i.x\\y.bmp", 255, 4}, {"j.", 255, 255},  {".txt", 255, 1},
        {"k.tar.wav", 255, 3}, {"l.bmp", 0x1203, 3},   {"m.bmp", 0xAB00FF, 4}, {"n.jpgx", 255, 255},
    };
    std::vector<Entry> entries;
    std::vector<std::string> data;
    for (const auto& c : cases) {
        entries.push_back({c.name, 0, 0, c.stored});
        data.emplace_back();
    }
    auto r = Open(Archive(entries, data));
    ASSERT_EQ(r->entries.size(), std::size(cases));
    for (const auto& c : cases) {
        int i = r->FindEntry(c.name);
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(r->entries[i].type, c.expected) << c.name;
    }
}

TEST_F(ResDatFileTest, StepsNamePlus17WhateverTheSkippedFieldHolds)
{
    // The skipped fields hold values that would mislead a reader that used them.
    std::vector<Entry> entries = {
        {"first.txt", 0, 0, 1, 0xFFFFFFFF},
        {"\xB3\xF3\xBF\xEA\\x.bmp", 0, 0, 4, 0x00000004},
        {"third", 0, 0, 7, 0x7F000000},
    };
    std::string bytes = Archive(entries, {"one", "second", "3"});
    auto r = Open(bytes);
    ASSERT_EQ(r->entries.size(), 3u);
    // Offsets are those the builder laid out behind the 4 + sum(n + 17) bytes of directory.
    std::uint32_t dir = 4 + (9 + 17) + (10 + 17) + (5 + 17);
    int i = r->FindEntry("first.txt");
    EXPECT_EQ(r->entries[i].offset, dir);
    EXPECT_EQ(r->entries[i].size, 3);
    i = r->FindEntry("\xA3\xD3\xAF\xCA\\X.BMP");
    EXPECT_EQ(r->entries[i].offset, dir + 3);
    EXPECT_EQ(r->entries[i].size, 6);
    i = r->FindEntry("THIRD");
    EXPECT_EQ(r->entries[i].offset, dir + 9);
    EXPECT_EQ(r->entries[i].type, 7);
    std::vector<char> got = r->ReadEntry(i);
    EXPECT_EQ(std::string(got.begin(), got.end()), "3");
}

TEST_F(ResDatFileTest, EmptyArchivesOpenWithNoEntries)
{
    for (const std::string& bytes : {Directory(0, {}), Directory(-5, {{"x.txt"}}), std::string(), std::string("\1\0", 2)}) {
        auto r = Open(bytes);
        EXPECT_EQ(r->status, 0);
        EXPECT_TRUE(r->entries.empty());
        EXPECT_NE(r->file, nullptr);
        EXPECT_NE(r->SoundBuffer(), nullptr);
        EXPECT_EQ(r->FindEntry("x.txt"), -1);
        EXPECT_EQ(r->FindEntry(""), -1);
    }
}

TEST_F(ResDatFileTest, MissingArchiveFailsQuietly)
{
    for (AnsiString path : {AnsiString((dir_ / "absent.dat").string().c_str()), AnsiString(dir_.string().c_str()), AnsiString()}) {
        RESDATFILE r(path);
        EXPECT_EQ(r.status, -1) << path.str();
        EXPECT_EQ(r.fileName, path);
        EXPECT_EQ(r.file, nullptr);
        EXPECT_EQ(r.SoundBuffer(), nullptr);
        EXPECT_TRUE(r.entries.empty());
        EXPECT_EQ(r.FindEntry("kwz_nomiga.txt"), -1);
        EXPECT_TRUE(r.ReadEntry(0).empty());
    }
}

TEST_F(ResDatFileTest, DamagedDirectoryKeepsTheEntriesBeforeTheDamage)
{
    std::string two = Directory({{"a.txt", 100, 1, 1}, {"b.txt", 101, 1, 1}});
    // A count larger than the entries present.
    std::string tooMany = two;
    tooMany[0] = 10;
    // A name that runs to the end of the file without its terminator.
    std::string unterminated = Directory(2, {{"a.txt", 100, 1, 1}}) + std::string("\0\0\0\0never-ends", 14);
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    } cases[] = {
        {"count too large", tooMany, {"a.txt", "b.txt"}},
        {"unterminated name", unterminated, {"a.txt"}},
        {"integers cut off", two.substr(0, two.size() - 1), {"a.txt"}},
        {"skipped field cut off", Directory(2, {{"a.txt"}}) + std::string(2, '\0'), {"a.txt"}},
    };
    for (auto& c : cases) {
        auto r = Open(c.bytes);
        EXPECT_EQ(r->status, 0) << c.what;
        EXPECT_EQ(Names(*r), c.names) << c.what;
    }
}

TEST_F(ResDatFileTest, ParsingEveryTruncationStaysWithinTheBytes)
{
    // Each prefix of a directory is parsed from a buffer of exactly that size (so the sanitizer
    // build catches any read beyond it); the entries that lie wholly inside are kept.
    std::vector<Entry> entries = {{"one.txt"}, {"dwa\\\xB3\xF3"}, {""}, {"four.bmp"}};
    std::string bytes = Directory(entries);
    std::vector<std::size_t> ends;
    std::size_t end = 4;
    for (const auto& e : entries)
        ends.push_back(end += e.name.size() + kResEntryOverhead);
    for (std::size_t len = 0; len <= bytes.size(); ++len) {
        std::vector<char> exact(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(len));
        RESDATFILEHDR hdr;
        ParseResDirectory(exact.data(), exact.size(), hdr);
        std::size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= len)
            ++whole;
        EXPECT_EQ(hdr.size(), whole) << "length " << len;
    }
}

TEST_F(ResDatFileTest, DirectoryBeyond256KiBIsNotRead)
{
    // Entries of 1,000-byte names: the last one that ends within 262,144 bytes is kept, the one
    // crossing the limit is not, although the file holds it whole.
    std::vector<Entry> entries;
    for (int i = 0; i < 300; ++i) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%03d", i);
        entries.push_back({prefix + std::string(997, 'x')});
    }
    std::string bytes = Directory(entries);
    ASSERT_GT(bytes.size(), kResDirectoryLimit);
    auto r = Open(bytes);
    EXPECT_EQ(r->status, 0);
    std::size_t fit = (kResDirectoryLimit - 4) / (1000 + kResEntryOverhead);
    EXPECT_EQ(r->entries.size(), fit);
    EXPECT_GE(r->FindEntry(AnsiString(entries[fit - 1].name)), 0);
    EXPECT_EQ(r->FindEntry(AnsiString(entries[fit].name)), -1);
}

TEST_F(ResDatFileTest, ReadsEntryBytesInAnyOrder)
{
    std::vector<Entry> entries = {
        {"whole", 0, 10},
        {"tail", 6, 10},            // runs past the end of the file
        {"past", 50, 5},            // starts beyond it
        {"zero", 2, 0},
        {"negative", 0, -4},
        {"huge", 8, 0x7FFFFFFF},
    };
    auto at = static_cast<std::uint32_t>(Directory(entries).size());
    for (auto& e : entries)
        e.offset += at;
    std::string data = "0123456789";
    std::string bytes = Directory(entries) + data;
    ASSERT_EQ(bytes.size(), at + data.size());
    auto r = Open(bytes);
    auto read = [&](const char* name) {
        std::vector<char> v = r->ReadEntry(r->FindEntry(name));
        return std::string(v.begin(), v.end());
    };
    EXPECT_EQ(read("tail"), "6789");
    EXPECT_EQ(read("whole"), data);
    EXPECT_EQ(read("past"), "");
    EXPECT_EQ(read("zero"), "");
    EXPECT_EQ(read("negative"), "");
    EXPECT_EQ(read("huge"), "89");
    EXPECT_EQ(r->EntrySize(r->FindEntry("negative")), 0u);
    EXPECT_EQ(r->EntrySize(r->FindEntry("huge")), 0x7FFFFFFFu);
    EXPECT_EQ(r->EntryBytesPresent(r->FindEntry("huge")), 2u);

    // Into a caller's buffer: never more than its capacity.
    char buf[4] = {};
    EXPECT_EQ(r->ReadEntry(r->FindEntry("whole"), buf, sizeof buf), 4u);
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_EQ(r->ReadEntry(-1, buf, sizeof buf), 0u);
    EXPECT_EQ(r->ReadEntry(99, buf, sizeof buf), 0u);
}

} // namespace
