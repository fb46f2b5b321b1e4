#pragma once
// Memory the size of a screen: large blocks (a frame's pixels) are placed where the system can
// back them with large pages, so that first touching them costs a few page faults instead of
// one per 4 KB; and a file's bytes mapped read-only, read from the page cache as they are used.

#include <cstddef>
#include <string>

// The x86-64 large page; blocks of at least half of it (a photograph, a frame) are large.
inline constexpr std::size_t kLargeBlock = std::size_t(2) << 20;
inline constexpr std::size_t kLargeFrom = kLargeBlock / 2;

// A block of `bytes` bytes, its contents unset; `bytes` of kLargeFrom or more are whole large
// pages, aligned to them and advised as such (Linux; elsewhere an ordinary block). Throws
// std::bad_alloc.
void* AllocateBlock(std::size_t bytes);
// Frees a block of AllocateBlock with the same size. The last four large blocks freed are kept
// for the next AllocateBlock of the same size.
void FreeBlock(void* block, std::size_t bytes) noexcept;

// A file's bytes, read-only: mapped where the system can (POSIX), else read into memory.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Opens the file (a UTF-8 path); false, with `error` saying why, when it cannot be read or
    // is empty or larger than `maxBytes`.
    bool Open(const std::string& path, std::size_t maxBytes, std::string& error);
    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::string copy_; // the bytes, where the file is not mapped
};
