/*
 * Adds all-or-nothing transfers to streams and implements a stream over a growable byte vector.
 * Reads and writes start at a shared position and advance it by the bytes moved. The exact
 * transfers and the chunked copy are built on the virtual Read and Write, so they work with other
 * kinds of stream too.
 */
#include "platform/ui/MemoryStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sys/Files.h"
#include "platform/text/Exception.h"

void TStream::ReadBuffer(void* buffer, int64_t count)
{
    // A short read raises only after Read has run, so the position may already have moved and the
    // buffer may be partly filled.
    if (count < 0 || Read(buffer, count) != count)
        throw Exception("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count)
{
    if (count < 0 || Write(buffer, count) != count)
        throw Exception("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    // Zero means everything, and rewinds the source first; other counts start at its current
    // position. A negative count copies nothing.
    if (count == 0) {
        source.Seek(0, soFromBeginning);
        count = source.GetSize();
    }
    uint8_t chunk[64 * 1024];
    int64_t done = 0;
    while (done < count) {
        // 150000 bytes go as 65536, 65536 and 18928. If a later chunk raises, the earlier ones
        // stay written.
        int64_t n = std::min<int64_t>(count - done, sizeof chunk);
        source.ReadBuffer(chunk, n);
        WriteBuffer(chunk, n);
        done += n;
    }
    return done;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
    if (count <= 0 || position_ >= GetSize())
        return 0;
    int64_t n = std::min(count, GetSize() - position_);
    std::memcpy(buffer, data_.data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    // Writing inside the data overwrites it; past the end the vector grows, with zeros in any gap.
    // With 10 bytes and position 15, writing 5 gives 20 bytes, of which 10 to 14 are zero.
    if (position_ + count > GetSize())
        data_.resize(static_cast<std::size_t>(position_ + count));
    std::memcpy(data_.data() + position_, buffer, static_cast<std::size_t>(count));
    position_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int64_t base = origin == soFromBeginning ? 0 : origin == soFromCurrent ? position_ : GetSize();
    int64_t p = base + offset;
    // Only the lower end is clamped. A position past the end is kept: Read returns 0 there and
    // Write extends the data.
    if (p < 0)
        p = 0;
    position_ = p;
    return position_;
}

void TMemoryStream::SetSize(int64_t size)
{
    if (size < 0)
        size = 0;
    data_.resize(static_cast<std::size_t>(size));
    if (position_ > size)
        position_ = size;
}

void TMemoryStream::Clear()
{
    data_.clear();
    data_.shrink_to_fit();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.Seek(0, soFromBeginning);
    int64_t n = source.GetSize();
    // The buffer is sized before the read fills it, so a read that raises leaves the old contents
    // already replaced.
    SetSize(n);
    position_ = 0;
    if (n > 0)
        source.ReadBuffer(data_.data(), n);
}

void TMemoryStream::LoadFromFile(const AnsiString& fileName)
{
    std::FILE* f = OpenFile(fileName, "rb");
    if (!f)
        throw Exception("Cannot open file \"" + fileName + "\"");
    std::vector<uint8_t> bytes;
    uint8_t chunk[64 * 1024];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        throw Exception("Cannot read file \"" + fileName + "\"");
    // The old contents are given up only once the whole file was read, so a failed load keeps
    // them.
    data_ = std::move(bytes);
    position_ = 0;
}

void TMemoryStream::SaveToFile(const AnsiString& fileName) const
{
    std::FILE* f = OpenFile(fileName, "wb");
    if (!f)
        throw Exception("Cannot create file \"" + fileName + "\"");
    bool ok = data_.empty() || std::fwrite(data_.data(), 1, data_.size(), f) == data_.size();
    // Closing writes out what is still buffered and can fail too, so its result counts; it is
    // called first so that the file is closed even after a failed write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok)
        throw Exception("Cannot write file \"" + fileName + "\"");
}
