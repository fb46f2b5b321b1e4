/*
 * Checks that memistream turns an archive entry or a plain file into a buffer, its size and a
 * readable stream over the same bytes. Tests build an archive, open a reader on it and compare all
 * three. The cases to keep apart are an empty text, which has size 0, and a missing one, which has
 * size 1 and holds a single zero byte.
 */
#include "resdat/MemIStream.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "resdat/ResDatFile.h"
#include "tests/resdat/RawArchive.h"

using rawarchive::Archive;
using rawarchive::Directory;
using rawarchive::Entry;

namespace {

// Reads from the current position to the end and uses the stream up. Stream buffer iterators skip
// no white space and pass zero bytes through.
std::string all(memistream& m)
{
    return std::string(std::istreambuf_iterator<char>(m.stream), std::istreambuf_iterator<char>());
}

class MemIStreamTest : public rawarchive::ScratchTest {
protected:
    RESDATFILE& Open(const std::string& bytes)
    {
        reader_ = std::make_unique<RESDATFILE>(AnsiString(Write("a.dat", bytes).string().c_str()));
        return *reader_;
    }
    std::unique_ptr<RESDATFILE> reader_;
};

TEST_F(MemIStreamTest, TextEntryByteForByte)
{
    // CR LF, bytes above 0x7F and a zero byte are kept as they are.
    const char bytes[] = "POZIOM\r\n1 \xB3\xF3\xBF" "ko \xA3\xD3\xAF" "KO\n\0x";
    // Subtracting 1 drops the literal's own terminator; giving the length keeps the zero byte
    // inside the text.
    const std::string full(bytes, sizeof bytes - 1);
    RESDATFILE& r = Open(Archive({{"kwz_Nomiga.txt"}, {"empty.txt"}}, {full, ""}));
    memistream m(r, "KWZ_NOMIGA.TXT");
    EXPECT_EQ(m.size, static_cast<std::int32_t>(full.size()));
    EXPECT_EQ(std::string(m.buffer.get(), m.size), full);
    EXPECT_EQ(all(m), full);

    // The stream can be read line by line and moved about within its bytes.
    memistream again(r, "kwz_nomiga.txt");
    std::string line;
    ASSERT_TRUE(std::getline(again.stream, line));
    EXPECT_EQ(line, "POZIOM\r");
    again.stream.seekg(0, std::ios::end);
    EXPECT_EQ(again.stream.tellg(), static_cast<std::streamoff>(full.size()));
    // Offset 2 is the Z of POZIOM. Reading it moves to 3, and one step back returns to it.
    again.stream.seekg(2);
    EXPECT_EQ(again.stream.get(), 'Z');
    again.stream.seekg(-1, std::ios::cur);
    EXPECT_EQ(again.stream.get(), 'Z');

    // An entry of size 0 is at its end at once.
    memistream empty(r, "empty.txt");
    EXPECT_EQ(empty.size, 0);
    EXPECT_EQ(empty.stream.peek(), std::char_traits<char>::eof());
}

TEST_F(MemIStreamTest, MissingTextIsOneZeroByte)
{
    RESDATFILE& r = Open(Archive({{"a.txt"}}, {"abc"}));
    RESDATFILE failed((dir_ / "absent.dat").string().c_str());
    ASSERT_EQ(failed.status, -1);
    // An archive without the entry and a reader that never opened must give the same result.
    for (RESDATFILE* reader : {&r, &failed}) {
        memistream m(*reader, "kwz_Nomiga.txt");
        EXPECT_EQ(m.size, 1);
        EXPECT_EQ(m.buffer[0], '\0');
        EXPECT_EQ(all(m), std::string(1, '\0'));
    }
}

TEST_F(MemIStreamTest, DataPastTheEndOfTheFileGivesTheBytesPresent)
{
    // Built once just to learn its length, 4 + 5 + 17 = 26 bytes. The offset has a fixed width, so
    // filling it in does not change that length.
    std::string dir = Directory({{"t.txt", 0, 0x7FFFFFF0, 1}});
    std::string bytes = Directory({{"t.txt", static_cast<std::uint32_t>(dir.size()), 0x7FFFFFF0, 1}}) + "tail";
    RESDATFILE& r = Open(bytes);
    memistream m(r, "t.txt");
    // The entry claims 0x7FFFFFF0 bytes, but size reports the four that exist.
    EXPECT_EQ(m.size, 4);
    EXPECT_EQ(all(m), "tail");

    // A data offset beyond the file gives an empty text.
    RESDATFILE& beyond = Open(Directory({{"t.txt", 1000000, 10, 1}}));
    memistream none(beyond, "t.txt");
    EXPECT_EQ(none.size, 0);
    EXPECT_EQ(all(none), "");
}

TEST_F(MemIStreamTest, PlainFileGetsAZeroByteOutsideTheStream)
{
    RESDATFILE& r = Open(Archive({{"plain.txt"}}, {"from the archive"}));
    auto path = Write("plain.txt", "line 1\nline 2");
    memistream m(r, path.string().c_str(), true);
    // 6 + 1 + 6 characters; the extra zero at index 13 is not counted in size.
    EXPECT_EQ(m.size, 13);
    EXPECT_EQ(m.buffer[13], '\0');
    EXPECT_EQ(all(m), "line 1\nline 2");

    // A name of the archive is not a file; a missing file gives one zero byte.
    for (const std::string& name : {std::string("plain.txt"), (dir_ / "absent.txt").string(), dir_.string()}) {
        memistream none(r, name.c_str(), true);
        EXPECT_EQ(none.size, 1) << name;
        EXPECT_EQ(all(none), std::string(1, '\0')) << name;
    }
    auto empty = Write("empty.txt", "");
    memistream e(r, empty.string().c_str(), true);
    // Unlike a missing file, an empty one has size 0, yet its buffer still holds the closing zero.
    EXPECT_EQ(e.size, 0);
    EXPECT_EQ(e.buffer[0], '\0');
}

} // namespace
