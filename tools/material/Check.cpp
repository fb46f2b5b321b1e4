/*
 * Tests a finished archive by decoding its entries, reading its scenario and looking for the files
 * its items need. CheckCommand opens the archive and has DamagedEntries pass the entries that are
 * there whole to DecodeFault. LoadArchiveScenario then fills the levels, and the report of missing
 * pictures and recordings is made from those. Findings go to `out` and end in status 0 or 1;
 * status 2, with its reason on `err`, means the check could not be carried through.
 */
#include "tools/material/Check.h"

#include <algorithm>
#include <string_view>

#include "content/ResourceNames.h"
#include "content/ScenarioBlocks.h"
#include "platform/sound/Wave.h"
#include "platform/text/Exception.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Jpeg.h"
#include "platform/ui/MemoryStream.h"
#include "content/Scenario.h"
#include "platform/text/Cp1250.h"
#include "resdat/MemIStream.h"
#include "resdat/ResDatFile.h"
#include "tools/material/Needs.h"
#include "tools/material/ScenarioSource.h"

namespace material {

// An empty result means no fault was found, which is also the answer for types without a case
// here. The JPEG and bitmap decoders report bad data by throwing Exception, turned into a reason
// below; ParseWave's result is tested instead.
std::string DecodeFault(std::uint8_t type, const std::vector<char>& bytes)
{
    try {
        switch (type) {
        case kResTypeJpeg: {
            // The decoder takes a photograph cut short without a word, so its end-of-image marker
            // is looked for: in the last kilobyte, as some cameras write a few bytes after it.
            // (In the coded data a 0xFF byte is never followed by 0xD9.)
            std::string_view tail(bytes.data(), bytes.size());
            // The min keeps the subtraction from wrapping below zero: 5000 bytes are searched from
            // offset 3976, 300 bytes from offset 0.
            tail = tail.substr(tail.size() - std::min<std::size_t>(tail.size(), 1024));
            if (bytes.size() < 4 || tail.find("\xFF\xD9") == std::string_view::npos)
                return "a JPEG photograph without its end (cut short)";
            // The pixels are thrown away; decoding is done only to see whether it throws.
            raster::Surface pixels;
            DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), pixels);
            return {};
        }
        case kResTypeBitmap: {
            TMemoryStream stream;
            stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
            // Writing leaves the position at the end, so without this the bitmap would be read
            // from after its last byte.
            stream.Position = 0;
            TBitmap bitmap;
            bitmap.LoadFromStream(stream);
            return {};
        }
        case kResTypeWave:
            if (!ParseWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
                return "not a wave the module can play";
            return {};
        default:
            return {};
        }
    } catch (const Exception& x) {
        return std::string(type == kResTypeJpeg ? "a JPEG photograph" : "a bitmap") + " that does not decode (" +
               AnsiToUtf8(x.Message) + ")";
    }
}

// False means only that the scenario entry is absent. Lines that could not be used still give true
// and are added to `skipped` as line and reason, unless the caller passed null.
bool LoadArchiveScenario(RESDATFILE& archive, std::vector<CPoziom<CCwNomiga>>& levels,
                         std::vector<std::pair<int, int>>* skipped)
{
    AnsiString name(kScenarioEntryName);
    if (archive.FindEntry(name) < 0)
        return false;
    memistream text(archive, name);
    ReadScenarioText(text.stream, levels, [&](int line, ScenarioSkip why) {
        if (skipped)
            skipped->emplace_back(line, static_cast<int>(why));
    });
    return true;
}

// Gives at most one line for an entry, in the order of the archive's directory.
std::vector<std::string> DamagedEntries(RESDATFILE& archive)
{
    std::vector<std::string> damaged;
    for (int i = 0; i < static_cast<int>(archive.entries.size()); ++i) {
        const FILEENTRY& e = archive.entries[static_cast<std::size_t>(i)];
        std::string name = AnsiToUtf8(e.name);
        std::size_t size = archive.EntrySize(i), present = archive.EntryBytesPresent(i);
        // An entry of 5000 bytes with 1200 present is reported as "1200 of 5000 there" and goes no
        // further, so a cut entry is not also reported as undecodable.
        if (e.size < 0 || present < size) {
            damaged.push_back(name + ": its bytes run past the end of the file (" + std::to_string(present) + " of " +
                              std::to_string(size) + " there): the archive was cut short");
            continue;
        }
        std::vector<char> bytes = archive.ReadEntry(i);
        std::string why = DecodeFault(e.type, bytes);
        if (!why.empty())
            damaged.push_back(name + ": " + why);
    }
    return damaged;
}

int CheckCommand(const fs::path& path, std::ostream& out, std::ostream& err)
{
    // The archive is opened by a Windows-1250 name, so a path that cannot be converted is refused
    // before the conversion.
    if (!IsRepresentable(path.string())) {
        err << "nomiga-material: check: the path '" << path.string() << "' has characters outside Windows-1250\n";
        return 2;
    }
    RESDATFILE archive(Utf8ToAnsi(path.string()));
    if (archive.status != 0) {
        err << "nomiga-material: check: cannot open the archive '" << path.string() << "'\n";
        return 2;
    }
    // Gathered before the scenario is looked for, so that an archive without one can still have
    // its damage listed.
    std::vector<std::string> damaged = DamagedEntries(archive);
    std::vector<CPoziom<CCwNomiga>> levels;
    std::vector<std::pair<int, int>> skipped;
    if (!LoadArchiveScenario(archive, levels, &skipped)) {
        for (const std::string& d : damaged)
            err << "nomiga-material: check: damaged: " << d << '\n';
        err << "nomiga-material: check: '" << path.string() << "' holds no " << kScenarioEntryName
            << ": not an archive of this exercise, or cut short\n";
        return 2;
    }
    int items = 0;
    for (const auto& level : levels)
        items += level.Size();
    out << path.string() << ": " << levels.size() << " blocks, " << items << " items\n";
    for (const std::string& d : damaged)
        out << "damaged: " << d << '\n';
    // A wrong number of blocks does not end the check; the blocks that were read are still
    // searched for missing files.
    bool blocksRight = levels.size() == static_cast<std::size_t>(kScenarioBlocks);
    if (!blocksRight)
        out << "wrong: the scenario has " << levels.size() << " blocks, and the module uses exactly " << kScenarioBlocks
            << ": build the archive again\n";
    for (const auto& [line, why] : skipped)
        out << "skipped: line " << line << " of the scenario: " << SkipReason(why) << '\n';
    std::vector<ReportLine> missing = ParseMissingReport(MissingResourcesReport(archive, levels));
    for (const ReportLine& m : missing) {
        // The report's block and item are indexes from 0 into these same levels, and are printed
        // from 1: block 0, item 4 reads "block 1, item 5".
        const CCwNomiga& item = levels[static_cast<std::size_t>(m.block)].ItemAt(m.item);
        out << "missing: block " << m.block + 1 << ", item " << m.item + 1 << " (" << AnsiToUtf8(item.NameAt(0))
            << "): " << AnsiToUtf8(m.name) << '\n';
    }
    // With only the block count wrong, the closing line shows three zeros and the status is still
    // 1; the "wrong:" line above gives the cause.
    bool sound = skipped.empty() && missing.empty() && damaged.empty() && blocksRight;
    if (sound)
        out << "nothing damaged, nothing skipped, nothing missing\n";
    else
        out << damaged.size() << " entries damaged, " << skipped.size() << " lines skipped, " << missing.size()
            << " pictures and recordings missing" << (damaged.empty() ? "" : ": build the archive again, or copy it again whole")
            << '\n';
    return sound ? 0 : 1;
}

} // namespace material
