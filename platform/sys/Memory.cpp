#include "platform/sys/Memory.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <mutex>
#include <new>
#include <utility>

#include "platform/sys/Files.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// The last large blocks freed, kept for the next ones of the same sizes (the next frame, the
// next photograph and its scaled view): a new large block costs its page faults and zeroing
// again, a kept one nothing.
struct Spare {
    void* block = nullptr;
    std::size_t bytes = 0;
};
std::mutex spareLock;
std::array<Spare, 4> spares;
bool sparesClosed = false; // the program or library is ending: blocks are freed at once

// Frees the kept blocks when the program ends or the library holding this unit is unloaded
// (so that a leak checker sees none left); blocks freed after that go at once. Defined after
// the lock, it ends before it.
struct SpareRelease {
    ~SpareRelease()
    {
        std::lock_guard<std::mutex> hold(spareLock);
        sparesClosed = true;
        for (Spare& s : spares)
            if (s.block)
                ::operator delete(std::exchange(s.block, nullptr), std::align_val_t{kLargeBlock});
    }
} spareRelease;

} // namespace

void* AllocateBlock(std::size_t bytes)
{
    if (bytes < kLargeFrom)
        return ::operator new(bytes);
    {
        std::lock_guard<std::mutex> hold(spareLock);
        for (Spare& s : spares)
            if (s.block && s.bytes == bytes)
                return std::exchange(s.block, nullptr);
    }
    // Whole large pages: the last one would otherwise end in small pages, one fault each.
    const std::size_t whole = (bytes + kLargeBlock - 1) & ~(kLargeBlock - 1);
    void* block = ::operator new(whole, std::align_val_t{kLargeBlock});
#ifdef MADV_HUGEPAGE
    // Advice only: where large pages are off or none is free, the block is ordinary memory.
    madvise(block, whole, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeBlock(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes < kLargeFrom) {
        ::operator delete(block);
        return;
    }
    if (!sparesClosed) {
        // Kept in a free place, else in place of the earliest kept, which goes.
        std::lock_guard<std::mutex> hold(spareLock);
        Spare* place = &spares.front();
        for (Spare& s : spares)
            if (!s.block) {
                place = &s;
                break;
            }
        if (place == &spares.front() && place->block)
            std::rotate(spares.begin(), spares.begin() + 1, spares.end()), place = &spares.back();
        std::swap(block, place->block);
        place->bytes = bytes;
    }
    if (block)
        ::operator delete(block, std::align_val_t{kLargeBlock});
}

MappedFile::~MappedFile()
{
#ifndef _WIN32
    if (mapped_)
        munmap(const_cast<unsigned char*>(data_), size_);
#endif
}

bool MappedFile::Open(const std::string& path, std::size_t maxBytes, std::string& error)
{
    if (data_) {
        error = "already open";
        return false;
    }
#ifndef _WIN32
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        error = "not a regular file of 1 to " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd); // the mapping keeps the file
    if (p == MAP_FAILED) {
        error = std::strerror(errno);
        return false;
    }
    data_ = static_cast<const unsigned char*>(p);
    size_ = static_cast<std::size_t>(st.st_size);
    mapped_ = true;
    return true;
#else
    std::ifstream in(Utf8Path(path), std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0 || static_cast<unsigned long long>(size) > maxBytes) {
        error = "not a file of 1 to " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    copy_.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(copy_.data(), size)) {
        copy_.clear();
        error = "the file cannot be read";
        return false;
    }
    data_ = reinterpret_cast<const unsigned char*>(copy_.data());
    size_ = copy_.size();
    return true;
#endif
}
