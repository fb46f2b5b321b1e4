#pragma once
// BinaryFile: a file opened for binary reading, with seeking from the start and reads of up to N
// bytes. The path is Windows-1250 text, as every text of the module; it becomes UTF-8 for the
// operating system. The file closes when the object is destroyed. Only regular files open.

#include <cstddef>
#include <cstdint>

#include "platform/text/AnsiString.h"

class BinaryFile {
public:
    BinaryFile() noexcept = default;
    ~BinaryFile() { Close(); }
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // Opens the file for reading; false when it is absent, not accessible or not a regular file.
    // A file already open is closed first.
    bool Open(const AnsiString& path);
    bool IsOpen() const noexcept { return fd_ >= 0; }
    void Close() noexcept;

    // Moves the read position to `offset` bytes from the start; false when the file is not open.
    // A position past the end is allowed: the next read then returns 0.
    bool Seek(std::uint64_t offset) noexcept;
    // Reads up to `count` bytes at the read position into `buffer` and advances the position.
    // Returns the number of bytes read: fewer than `count` only at the end of the file or on a
    // read error, 0 when the file is not open.
    std::size_t Read(void* buffer, std::size_t count) noexcept;
    // The file's current length in bytes, or -1 when the file is not open.
    std::int64_t Size() const noexcept;

private:
    int fd_ = -1;
};
