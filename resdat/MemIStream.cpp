#include "resdat/MemIStream.h"

#include <algorithm>

#include "platform/sys/BinaryFile.h"
#include "resdat/ResDatFile.h"

namespace {

// Plain files longer than this are not read whole: no text of the module comes near it, and
// the size must fit `size`.
constexpr std::int64_t kLargestPlainFile = 0x7FFFFFFE;

} // namespace

memistream::memistream(RESDATFILE& reader, const AnsiString& name, bool fromPlainFile) : stream(nullptr)
{
    if (fromPlainFile) {
        BinaryFile file;
        std::int64_t length = file.Open(name) ? file.Size() : -1;
        if (length < 0 || length > kLargestPlainFile) {
            setEmptyText();
        } else {
            // One zero byte after the text, outside what the stream covers.
            std::size_t want = static_cast<std::size_t>(length);
            buffer.reset(new char[want + 1]);
            std::size_t got = file.Seek(0) ? file.Read(buffer.get(), want) : 0;
            buffer[got] = '\0';
            size = static_cast<std::int32_t>(got);
        }
    } else {
        int index = reader.FindEntry(name);
        if (index < 0) {
            setEmptyText();
        } else {
            // Sized to the bytes the file holds, so that a damaged size never allocates more
            // than the archive has.
            std::size_t want = reader.EntryBytesPresent(index);
            buffer.reset(new char[std::max<std::size_t>(want, 1)]);
            size = static_cast<std::int32_t>(reader.ReadEntry(index, buffer.get(), want));
        }
    }
    view_.Set(buffer.get(), static_cast<std::size_t>(size));
    stream.rdbuf(&view_);
}

memistream::~memistream() = default;

void memistream::setEmptyText()
{
    buffer.reset(new char[1]);
    buffer[0] = '\0';
    size = 1;
}

std::streambuf::pos_type memistream::View::seekoff(off_type off, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode which)
{
    if (!(which & std::ios_base::in))
        return pos_type(off_type(-1));
    off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
    off_type target = base + off;
    if (target < 0 || target > egptr() - eback())
        return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

std::streambuf::pos_type memistream::View::seekpos(pos_type pos, std::ios_base::openmode which)
{
    return seekoff(off_type(pos), std::ios_base::beg, which);
}
