#pragma once
// memistream: a text stream over the bytes of one archive entry (or of a plain file), read
// byte for byte as stored: no decoding and no conversion of line ends or code page. The
// stream covers exactly `size` bytes of `buffer`, which the object owns.
//
// An entry that is not in the archive, or a file that cannot be opened, gives the text of one
// zero byte. An entry whose data range runs past the end of the archive file gives the bytes
// the file holds.

#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>

#include "platform/text/AnsiString.h"

class RESDATFILE;

class memistream {
public:
    // `fromPlainFile`: `name` is the path of an ordinary file on disk (Windows-1250) and the
    // archive is not used; the buffer then holds the file's bytes and one zero byte after them.
    memistream(RESDATFILE& reader, const AnsiString& name, bool fromPlainFile = false);
    ~memistream();
    memistream(const memistream&) = delete;
    memistream& operator=(const memistream&) = delete;

    std::istream stream;              // positioned at buffer[0], limited to `size` bytes
    std::unique_ptr<char[]> buffer;   // the bytes of the text
    std::int32_t size = 0;            // bytes of `buffer` that the stream covers

private:
    // A read-only view of buffer[0 .. size) for `stream`, with seeking inside it.
    class View : public std::streambuf {
    public:
        void Set(char* begin, std::size_t length) { setg(begin, begin, begin + length); }

    protected:
        pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
        pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
    };

    void setEmptyText();

    View view_;
};
