// The archive reader on arbitrary bytes: the whole input is the archive file. The reader opens
// it, every entry is looked up by its own name (and by the name in capitals), a few fixed names
// are looked up, and every entry is read in each of the three ways the module reads them (into
// a buffer, into a memory stream, as a text stream); each read must give exactly the bytes of
// the entry's range that the file holds.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/text/Casing.h"
#include "platform/ui/MemoryStream.h"
#include "resdat/MemIStream.h"
#include "resdat/ResDatFile.h"

namespace {

// The bytes of [offset, offset + size) that the input holds.
std::string_view expectedBytes(std::string_view file, const FILEENTRY& e)
{
    if (e.size <= 0 || e.offset >= file.size())
        return {};
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(e.size), file.size() - e.offset);
    return file.substr(e.offset, n);
}

void readEvery(RESDATFILE& reader, std::string_view file)
{
    const int count = static_cast<int>(reader.entries.size());
    for (int i = 0; i < count; ++i) {
        const FILEENTRY& e = reader.entries[static_cast<std::size_t>(i)];
        std::string_view expected = expectedBytes(file, e);

        std::vector<char> bytes = reader.ReadEntry(i);
        fuzz::Check(std::string_view(bytes.data(), bytes.size()) == expected, "ReadEntry into a buffer");

        TMemoryStream stream;
        reader.ReadEntry(i, stream);
        fuzz::Check(stream.Position == 0, "stream position after ReadEntry");
        fuzz::Check(std::string_view(reinterpret_cast<const char*>(stream.Bytes()),
                                     static_cast<std::size_t>(stream.GetSize())) == expected,
                    "ReadEntry into a stream");

        // A short buffer takes only its own capacity.
        char small[3] = {};
        std::size_t got = reader.ReadEntry(i, small, sizeof small);
        fuzz::Check(got == std::min(sizeof small, expected.size()) &&
                        std::string_view(small, got) == expected.substr(0, got),
                    "ReadEntry into a short buffer");

        // The text stream goes by name, and names need not be unique: it reads the entry that
        // the lookup finds.
        int found = reader.FindEntry(e.name);
        std::string_view text = expectedBytes(file, reader.entries[static_cast<std::size_t>(found)]);
        memistream m(reader, e.name);
        std::string read((std::istreambuf_iterator<char>(m.stream)), std::istreambuf_iterator<char>());
        fuzz::Check(read == text && m.size == static_cast<std::int32_t>(text.size()), "memistream bytes");
    }
    fuzz::Check(reader.ReadEntry(-1).empty() && reader.ReadEntry(count).empty(), "read of a bad index");
    fuzz::Check(reader.EntrySize(-1) == 0 && reader.EntryBytesPresent(count) == 0, "size of a bad index");
}

void lookUpEvery(const RESDATFILE& reader)
{
    const auto& entries = reader.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FILEENTRY& e = entries[i];
        fuzz::Check(e.name.view().find('\0') == std::string_view::npos, "a NUL inside a name");
        fuzz::Check(AnsiLowerCase(e.name) == e.name, "a stored name not lower-cased");
        fuzz::Check(i == 0 || entries[i - 1].name.view() <= e.name.view(), "directory not sorted");
        int found = reader.FindEntry(e.name);
        fuzz::Check(found >= 0 && entries[static_cast<std::size_t>(found)].name == e.name, "own name not found");
        // In capitals: found as the lower-cased capitals, if such an entry exists.
        AnsiString upper = AnsiUpperCase(e.name);
        int byUpper = reader.FindEntry(upper);
        fuzz::Check(byUpper >= -1 && byUpper < static_cast<int>(entries.size()), "lookup out of range");
        fuzz::Check(byUpper < 0 || entries[static_cast<std::size_t>(byUpper)].name == AnsiLowerCase(upper),
                    "name in capitals finds another");
    }
    static const char* const fixed[] = {
        "", "kwz_Nomiga.txt", "KWZ_NOMIGA.TXT", "std\\_g\xB3o\x9Cnik.bmp", "STD\\_G\xA3O\x8CNIK.BMP",
        "v:\\kot.jpg", "w:\\.wav", "\xFF", "a\\b\\c",
    };
    for (const char* name : fixed) {
        int found = reader.FindEntry(name);
        fuzz::Check(found >= -1 && found < static_cast<int>(entries.size()), "fixed lookup out of range");
    }
    // A key longer than the lookup's own stack buffer.
    fuzz::Check(reader.FindEntry(AnsiString(std::string(300, 'a'))) >= -1, "long key");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::MemoryFile file;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    file.Set(bytes);

    RESDATFILE reader(file.Path());
    fuzz::Check(reader.status == 0 && reader.SoundBuffer(), "the archive did not open");

    // The directory parser on the same bytes finds the same entries.
    RESDATFILEHDR parsed;
    ParseResDirectory(bytes.data(), std::min(size, kResDirectoryLimit), parsed);
    fuzz::Check(parsed.size() == reader.entries.size(), "directory parsers disagree");

    lookUpEvery(reader);
    readEvery(reader, bytes);
    return 0;
}
