#include "resdat/ResDatFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/sound/PlaySound.h"
#include "platform/text/Casing.h"
#include "platform/ui/MemoryStream.h"

namespace {

std::uint32_t readU32(const char* p) noexcept
{
    auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::int32_t readI32(const char* p) noexcept { return static_cast<std::int32_t>(readU32(p)); }

// AnsiLowerChar as a table, for lower-casing a whole directory of names quickly.
const std::array<char, 256>& lowerTable()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = AnsiLowerChar(static_cast<char>(i));
        return t;
    }();
    return table;
}

} // namespace

std::uint8_t ResTypeFromName(const AnsiString& lowerName)
{
    std::string_view name = lowerName.view();
    std::size_t part = name.find_last_of("\\/:");
    std::string_view file = part == std::string_view::npos ? name : name.substr(part + 1);
    std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos)
        return kResTypeUnknown;
    std::string_view ext = file.substr(dot);
    if (ext == ".jpg" || ext == ".jpeg")
        return kResTypeJpeg;
    if (ext == ".txt")
        return kResTypeText;
    if (ext == ".wav")
        return kResTypeWave;
    if (ext == ".bmp")
        return kResTypeBitmap;
    return kResTypeUnknown;
}

namespace {

// One directory entry as found in the bytes: the name still where it was read.
struct RawEntry {
    const char* name;
    std::size_t length;
    std::uint32_t offset;
    std::int32_t size;
    std::uint8_t type;  // lowest byte as stored
    std::string_view view() const noexcept { return {name, length}; }
};

// The entries that lie wholly within the first `count` bytes, in file order.
std::vector<RawEntry> scanDirectory(const char* bytes, std::size_t count)
{
    std::vector<RawEntry> raw;
    if (count < 4)
        return raw;
    std::int32_t entryCount = readI32(bytes);
    if (entryCount <= 0)
        return raw;
    raw.reserve(std::min<std::size_t>(static_cast<std::size_t>(entryCount), count / kResEntryOverhead));
    std::size_t cursor = 4;
    for (std::int32_t i = 0; i < entryCount; ++i) {
        // The skipped field and at least the terminator must lie within the bytes.
        if (count - cursor < 5)
            break;
        const char* name = bytes + cursor + 4;
        const void* end = std::memchr(name, 0, count - cursor - 4);
        if (!end)
            break;  // the name runs out of the bytes read
        std::size_t n = static_cast<std::size_t>(static_cast<const char*>(end) - name);
        if (count - cursor < n + kResEntryOverhead)
            break;  // the three integers after the name do not fit
        const char* fields = name + n + 1;
        raw.push_back({name, n, readU32(fields), readI32(fields + 4), static_cast<std::uint8_t>(readU32(fields + 8) & 0xFF)});
        cursor += n + kResEntryOverhead;
    }
    return raw;
}

// The entry with its name lower-cased (as AnsiLowerCase does) into `lower`, and its type derived.
FILEENTRY makeEntry(const RawEntry& r, std::string& lower)
{
    const auto& table = lowerTable();
    lower.resize(r.length);
    for (std::size_t k = 0; k < r.length; ++k)
        lower[k] = table[static_cast<unsigned char>(r.name[k])];
    FILEENTRY e{AnsiString(lower), r.size, r.offset, r.type};
    if (e.type == kResTypeUnknown)
        e.type = ResTypeFromName(e.name);
    return e;
}

} // namespace

void ParseResDirectory(const char* bytes, std::size_t count, RESDATFILEHDR& out)
{
    std::string lower;
    std::vector<RawEntry> raw = scanDirectory(bytes, count);
    out.reserve(out.size() + raw.size());
    for (const auto& r : raw)
        out.push_back(makeEntry(r, lower));
}

RESDATFILE::RESDATFILE(const AnsiString& path) : fileName(path)
{
    auto f = std::make_unique<BinaryFile>();
    if (!f->Open(fileName)) {
        status = -1;
        return;
    }
    file = std::move(f);
    ReadDirectory(entries);
    soundBuffer = std::make_unique<TMemoryStream>();
}

RESDATFILE::~RESDATFILE()
{
    // A sound may still be playing from the buffer that goes now.
    if (playedSound_)
        PlaySoundA(nullptr, nullptr, 0);
}

void RESDATFILE::ReadDirectory(RESDATFILEHDR& hdr)
{
    std::unique_ptr<char[]> buffer(new char[kResDirectoryLimit]);
    std::size_t got = 0;
    if (file->Seek(0))
        got = file->Read(buffer.get(), kResDirectoryLimit);
    hdr.clear();
    std::vector<RawEntry> raw = scanDirectory(buffer.get(), got);
    // Lower-case the names where they lie and sort them there, in one block of memory, before
    // the entries are made in their final order.
    const auto& table = lowerTable();
    for (const auto& r : raw) {
        char* name = buffer.get() + (r.name - buffer.get());
        for (std::size_t k = 0; k < r.length; ++k)
            name[k] = table[static_cast<unsigned char>(name[k])];
    }
    // Ordinal: string_view compares unsigned bytes and puts a proper prefix first. Archives
    // written by our own tool are already in order, which costs one comparison per entry.
    auto before = [](const RawEntry& a, const RawEntry& b) { return a.view() < b.view(); };
    if (!std::is_sorted(raw.begin(), raw.end(), before))
        std::sort(raw.begin(), raw.end(), before);
    hdr.reserve(raw.size());
    for (const auto& r : raw) {
        FILEENTRY e{AnsiString(r.name, static_cast<int>(r.length)), r.size, r.offset, r.type};
        if (e.type == kResTypeUnknown)
            e.type = ResTypeFromName(e.name);
        hdr.push_back(std::move(e));
    }
}

int RESDATFILE::FindEntry(const AnsiString& name) const
{
    // The key lower-cased as AnsiLowerCase does; short keys stay on the stack.
    const auto& table = lowerTable();
    std::string_view asked = name.view();
    char small[256];
    std::string large;
    char* lower = small;
    if (asked.size() > sizeof small) {
        large.resize(asked.size());
        lower = large.data();
    }
    for (std::size_t k = 0; k < asked.size(); ++k)
        lower[k] = table[static_cast<unsigned char>(asked[k])];
    std::string_view key(lower, asked.size());

    std::size_t low = 0, high = entries.size();
    while (low < high) {
        std::size_t middle = (low + high) / 2;
        int c = entries[middle].name.view().compare(key);  // unsigned bytes, prefix first
        if (c == 0)
            return static_cast<int>(middle);
        if (c > 0)
            high = middle;
        else
            low = middle + 1;
    }
    return -1;
}

std::size_t RESDATFILE::EntrySize(int index) const noexcept
{
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return 0;
    std::int32_t size = entries[static_cast<std::size_t>(index)].size;
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

std::size_t RESDATFILE::EntryBytesPresent(int index) const noexcept
{
    std::size_t size = EntrySize(index);
    if (size == 0 || !file)
        return 0;
    std::int64_t length = file->Size();
    std::int64_t offset = entries[static_cast<std::size_t>(index)].offset;
    if (length <= offset)
        return 0;
    return std::min(size, static_cast<std::size_t>(length - offset));
}

std::size_t RESDATFILE::ReadEntry(int index, void* buffer, std::size_t capacity)
{
    std::size_t want = std::min(EntrySize(index), capacity);
    if (want == 0 || !file || !file->Seek(entries[static_cast<std::size_t>(index)].offset))
        return 0;
    return file->Read(buffer, want);
}

std::vector<char> RESDATFILE::ReadEntry(int index)
{
    // Sized to what the file holds, so that a damaged size never allocates more than the file.
    std::vector<char> bytes(EntryBytesPresent(index));
    bytes.resize(ReadEntry(index, bytes.data(), bytes.size()));
    return bytes;
}
