// BinaryFile on Windows: the C runtime's descriptors, opened by the wide name.

#include "platform/sys/BinaryFile.h"

#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "platform/sys/WinText.h"

// fd_ is set only at the end, so a failed Open leaves the object closed, with any earlier file
// gone too.
bool BinaryFile::Open(const AnsiString& path)
{
    Close();
    if (path.IsEmpty())
        return false;
    // Without binary mode the runtime would turn CR LF into LF and take a Ctrl-Z as the end of the
    // file. The no-inherit flag keeps the descriptor from child programs.
    int fd = _wopen(WidePath(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0)
        return false;
    struct _stat64 st {};
    if (_fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        _close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void BinaryFile::Close() noexcept
{
    if (fd_ >= 0) {
        _close(fd_);
        fd_ = -1;
    }
}

bool BinaryFile::Seek(std::uint64_t offset) noexcept
{
    if (fd_ < 0 || offset > static_cast<std::uint64_t>(INT64_MAX))
        return false;
    // The 64-bit call is needed because long has 32 bits on Windows, which would limit seeking to
    // 2 GB.
    return _lseeki64(fd_, static_cast<long long>(offset), SEEK_SET) >= 0;
}

std::size_t BinaryFile::Read(void* buffer, std::size_t count) noexcept
{
    if (fd_ < 0)
        return 0;
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    // _read takes at most INT_MAX bytes at a time; keep reading until the end of the file.
    while (done < count) {
        // Pieces of at most 1 GiB fit the int that _read returns: a request for 2.5 GiB asks for
        // 1, 1 and then 0.5.
        std::size_t want = std::min<std::size_t>(count - done, 1u << 30);
        int n = _read(fd_, p + done, static_cast<unsigned>(want));
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::int64_t BinaryFile::Size() const noexcept
{
    struct _stat64 st {};
    if (fd_ < 0 || _fstat64(fd_, &st) != 0)
        return -1;
    return static_cast<std::int64_t>(st.st_size);
}
