/*
 * Reads regular files through a POSIX descriptor in fd_, where -1 means that no file is open. Open
 * sets fd_ only after its checks have passed, so a failed Open leaves the object closed, even if
 * another file was open before.
 */
#include "platform/sys/BinaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/Files.h"

bool BinaryFile::Open(const AnsiString& path)
{
    Close();
    std::string native = NativePath(path);
    if (native.empty())
        return false;
    // Non-blocking so that opening a FIFO never hangs; only regular files are accepted.
    int fd;
    do {
        fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st {};
    // Checking the open descriptor rather than the path makes sure that the file tested is the one
    // that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Non-blocking mode was wanted only for the opening; the other status flags are kept as they
    // are.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    return true;
}

void BinaryFile::Close() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool BinaryFile::Seek(std::uint64_t offset) noexcept
{
    // The system's offset is signed, so a larger value would turn negative in the cast.
    if (fd_ < 0 || offset > static_cast<std::uint64_t>(INT64_MAX))
        return false;
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

std::size_t BinaryFile::Read(void* buffer, std::size_t count) noexcept
{
    if (fd_ < 0)
        return 0;
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    // The system may return less than asked for; keep reading until the end of the file.
    while (done < count) {
        ssize_t n = ::read(fd_, p + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file and a negative count an error; either way the bytes already
        // read are still reported.
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::int64_t BinaryFile::Size() const noexcept
{
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return -1;
    return static_cast<std::int64_t>(st.st_size);
}
