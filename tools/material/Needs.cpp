/*
 * Works out which archive entries a scenario's training needs and describes each one well enough
 * to find or synthesize its source. The resource check's report is split into block, item and
 * name, and entryFor derives the kind, matching key and words from each name. Three sources feed
 * one list in turn: the report, the items' own recordings, and the training form's fixed entries.
 * The first source to give a name wins, so their order decides which block, item and words an
 * entry keeps.
 */
#include "tools/material/Needs.h"

#include <fstream>
#include <set>

#include "content/ResourceNames.h"
#include "content/ScenarioBlocks.h"
#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"
#include "tools/resdat/ArchiveWriter.h"
#include "training/Texts.h"
#include "widgets/CGlosnik.h"
#include "widgets/ClockFace.h"

namespace material {

namespace {

bool endsWith(std::string_view s, std::string_view e)
{
    return s.size() >= e.size() && s.substr(s.size() - e.size()) == e;
}

// The entry's words: its name without folder and extension.
std::string_view bare(std::string_view name)
{
    std::size_t slash = name.rfind('\\');
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Searched after the folder is gone, so a dot in a folder name does not count; only the last
    // dot cuts, and "a.b.wav" gives "a.b".
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// A name ending in neither .jpg nor .bmp counts as a recording, even one with no extension. The
// words keep the name's letter case, while the key is lower-cased by MediaKey.
NeededEntry entryFor(const AnsiString& name, int block, int item)
{
    NeededEntry e;
    e.name = name;
    e.block = block;
    e.item = item;
    std::string_view n = name.view();
    std::string lower = AnsiLowerCase(name).str();
    e.kind = endsWith(lower, ".jpg") ? MediaKind::Photo : endsWith(lower, ".bmp") ? MediaKind::Bitmap
                                                                                   : MediaKind::Recording;
    std::string words(bare(n));
    if (e.kind == MediaKind::Recording) {
        e.spoken = true;
        for (char& c : words)
            if (c == '_')
                c = ' ';
    }
    e.key = MediaKey(AnsiString(std::string_view(bare(n))));
    e.words = AnsiToUtf8(words);
    return e;
}

} // namespace

// A record runs from one head to the next, so a name ends just before the following newline and
// "Poziom: ". For example "\nPoziom: 2\t5:\tkot.wav" gives block 1, item 4 and "kot.wav". Records
// without both separators are skipped; a number field that is not numeric makes std::stoi throw.
std::vector<ReportLine> ParseMissingReport(const AnsiString& report)
{
    std::vector<ReportLine> lines;
    std::string_view s = report.view();
    const std::string_view head = "\nPoziom: ";
    for (std::size_t at = s.find(head); at != std::string_view::npos;) {
        std::size_t next = s.find(head, at + 1);
        std::string_view line = s.substr(at + head.size(), next == std::string_view::npos ? next : next - at - head.size());
        std::size_t tab1 = line.find('\t'), tab2 = line.find(":\t");
        if (tab1 != std::string_view::npos && tab2 != std::string_view::npos && tab2 > tab1) {
            ReportLine r;
            r.block = std::stoi(std::string(line.substr(0, tab1))) - 1;
            r.item = std::stoi(std::string(line.substr(tab1 + 1, tab2 - tab1 - 1))) - 1;
            r.name = AnsiString(line.substr(tab2 + 2));
            lines.push_back(std::move(r));
        }
        at = next;
    }
    return lines;
}

std::vector<NeededEntry> NeededEntries(const std::vector<CPoziom<CCwNomiga>>& levels, const fs::path& scratch)
{
    // The module's check, against an archive without entries, names everything it looks up.
    fs::path empty = scratch / "empty.dat";
    {
        // The inner scope closes the stream, so the archive is fully written before RESDATFILE
        // opens it.
        std::ofstream out(empty, std::ios::binary | std::ios::trunc);
        WriteArchive(out, {});
    }
    RESDATFILE archive(Utf8ToAnsi(empty.string()));
    if (archive.status != 0)
        throw MaterialError("cannot open the scratch archive '" + empty.string() + "'");
    std::vector<NeededEntry> needed;
    std::set<std::string> seen;
    auto add = [&](NeededEntry e) {
        // Compared with the extension included, so "kot.jpg" and "Kot.wav" both stay, while
        // "Kot.wav" after "kot.wav" is dropped and the first one's block and item are kept.
        if (seen.insert(AnsiLowerCase(e.name).str()).second)
            needed.push_back(std::move(e));
    };
    for (const ReportLine& r : ParseMissingReport(MissingResourcesReport(archive, levels)))
        add(entryFor(r.name, r.block, r.item));
    // The training also plays the recorded name of every item, which the check asks for only
    // together with a phrase or text; an item without either still needs it.
    for (int b = 0; b < static_cast<int>(levels.size()); ++b) {
        // Blocks of this format contribute only what the report names.
        if (ItemLineFormatOf(b) == ItemLineFormat::Declension)
            continue;
        for (int i = 0; i < levels[b].Size(); ++i) {
            AnsiString name = levels[b].ItemAt(i).RecordingAt(0);
            if (!name.IsEmpty())
                add(entryFor(RecordingAlternative(RecordingLookupName(name)), b, i));
        }
    }

    for (const char* fixed : std::initializer_list<const char*>{training::kInstructionSound, training::kTimeOutSound, training::kCorrectSound,
                              training::kWrongSound, kSpeakerBitmapName}) {
        // Block and item -1 mark an entry that belongs to no item. If the scenario already named
        // the same entry, that earlier one stays and the words set below are dropped with this
        // one.
        NeededEntry e = entryFor(AnsiString(fixed), -1, -1);
        // The chimes are tones, not words: they come from the folder or the sample.
        e.spoken = AnsiString(fixed) == AnsiString(training::kInstructionSound) ||
                   AnsiString(fixed) == AnsiString(training::kTimeOutSound);
        // The words already have blanks for underscores, so "dobra_robota.wav" becomes "Dobra
        // robota." The capital is made in Windows-1250, but substr(1) cuts a single byte off UTF-8
        // text, so these names must start with an ASCII letter.
        if (e.spoken) {
            // Said as a sentence: capital first, full stop at the end.
            std::string w = AnsiToUtf8(AnsiUpperCase(AnsiString(std::string_view(bare(fixed)).substr(0, 1))).view()) +
                            e.words.substr(1);
            e.words = w + ".";
        }
        add(std::move(e));
    }
    // The full state is itself a picture, hence the inclusive bound: a tile has kClockFullState +
    // 1 entries.
    for (int tile = 0; tile < widgets::kClockTiles; ++tile)
        for (int state = 0; state <= widgets::kClockFullState; ++state)
            add(entryFor(widgets::ClockTileName(tile, state), -1, -1));
    return needed;
}

} // namespace material
