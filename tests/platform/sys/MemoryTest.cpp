/*
 * Exercises block allocation and file mapping against the real system. The allocation test depends
 * on its order of calls, because which address comes back follows from what was freed just before,
 * and each block is freed with the size it was allocated with. The mapping test writes files to a
 * temporary folder, maps one, then tries paths that must be refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/sys/Files.h"
#include "platform/sys/Memory.h"
#include "tests/support/TempFolder.h"

TEST(Memory, LargeBlocksAreAlignedAndTheLastFreedIsReusedForItsSize)
{
    void* small = AllocateBlock(1000);
    FreeBlock(small, 1000);
    const std::size_t frame = 1024 * 768 * 4;
    void* a = AllocateBlock(frame);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % kLargeBlock, 0u);
    static_cast<char*>(a)[frame - 1] = 1; // the whole block is there
    FreeBlock(a, frame);
    void* other = AllocateBlock(frame + 4); // another size: a block of its own
    EXPECT_NE(other, a);
    void* again = AllocateBlock(frame);
    EXPECT_EQ(again, a);
    FreeBlock(other, frame + 4);
    FreeBlock(again, frame);
    FreeBlock(nullptr, frame);
    const std::size_t photo = 640 * 480 * 4; // half a large page or more: large too
    void* p = AllocateBlock(photo);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % kLargeBlock, 0u);
    FreeBlock(p, photo);
}

TEST(Memory, MappedFileHoldsTheBytesOrSaysWhyNot)
{
    TempFolder dir;
    const std::string path = Utf8OfPath(dir.Path() / "żółw.ttf");
    // The length 6 is explicit because the text starts with a zero byte, which would otherwise end
    // it at once.
    std::ofstream(Utf8Path(path), std::ios::binary) << std::string("\0\1font", 6);
    MappedFile f;
    std::string error;
    ASSERT_TRUE(f.Open(path, 100, error)) << error;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data()), f.size()), std::string("\0\1font", 6));
    EXPECT_FALSE(f.Open(path, 100, error)) << "opened once";

    std::ofstream(Utf8Path(Utf8OfPath(dir.Path() / "empty")), std::ios::binary);
    // Refused in turn: no such file, 6 bytes against a limit of 5, an empty file, a folder.
    struct {
        std::string path;
        std::size_t max;
    } refused[] = {{Utf8OfPath(dir.Path() / "missing.ttf"), 100}, {path, 5},
                   {Utf8OfPath(dir.Path() / "empty"), 100}, {Utf8OfPath(dir.Path()), 100}};
    for (const auto& r : refused) {
        MappedFile g;
        // Cleared so that only this Open can have set the message.
        error.clear();
        EXPECT_FALSE(g.Open(r.path, r.max, error)) << r.path;
        EXPECT_FALSE(error.empty()) << r.path;
        EXPECT_EQ(g.data(), nullptr);
    }
}
