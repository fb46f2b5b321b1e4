/*
 * Opens files by Windows-1250 names in a scratch folder and checks that reads, seeks and failed
 * opens report through their results.
 */
#include "platform/sys/BinaryFile.h"

#include <gtest/gtest.h>

#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "tests/resdat/RawArchive.h"

namespace {

using BinaryFileTest = rawarchive::ScratchTest;

TEST_F(BinaryFileTest, SeeksAndReadsUpToWhatTheFileHolds)
{
    // The path is Windows-1250; the file on disk has the UTF-8 name.
    auto path = Write("żółw.bin", "abcdefgh");
    BinaryFile f;
    ASSERT_TRUE(f.Open(JoinPath(Utf8ToAnsi(Utf8OfPath(dir_)), "żółw.bin"_a)));
    EXPECT_EQ(f.Size(), 8);
    char buf[16];
    EXPECT_EQ(f.Read(buf, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "abc");
    ASSERT_TRUE(f.Seek(6));
    EXPECT_EQ(f.Read(buf, sizeof buf), 2u);
    EXPECT_EQ(std::string(buf, 2), "gh");
    // Seeking past the end is allowed; only the read shows that nothing is there.
    ASSERT_TRUE(f.Seek(100));
    EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
    f.Close();
    EXPECT_FALSE(f.IsOpen());
    // A closed file answers with 0 bytes and size -1, so callers need no check first.
    EXPECT_EQ(f.Read(buf, 1), 0u);
    EXPECT_EQ(f.Size(), -1);
}

TEST_F(BinaryFileTest, RefusesWhatIsNotAReadableRegularFile)
{
    BinaryFile f;
    EXPECT_FALSE(f.Open(AnsiString((dir_ / "absent").string().c_str())));
    // Some systems let a folder be opened for reading, so a successful system open would not be
    // enough.
    EXPECT_FALSE(f.Open(AnsiString(dir_.string().c_str())));  // a folder
    EXPECT_FALSE(f.Open(AnsiString()));
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(f.Seek(0));
}

} // namespace
