#pragma once
// Every entry a training looks up for a scenario: what the module's own resource check asks for
// (run on an archive that holds nothing), and the fixed entries of the training form (the spoken
// instruction and time-out, the verdict chimes, the speaker icon, the clock tiles).

#include <string>
#include <vector>

#include "content/CwNomiga.h"
#include "platform/text/AnsiString.h"
#include "tools/material/Material.h"

namespace material {

struct NeededEntry {
    AnsiString name;      // the entry's name, as the module looks it up
    MediaKind kind;
    std::string key;      // the MediaKey a source file must have to be this entry
    int block = -1;       // 0-based block and item of the first item that needs it;
    int item = -1;        //   -1 for the training form's own entries
    bool spoken = false;  // a recording that may be synthesized when the folder lacks it
    std::string words;    // what a synthesized recording says (UTF-8)
};

// In the order of the resource check (pictures first, then recordings, block by block), then
// the training form's entries; each name once, whatever its letter case.
std::vector<NeededEntry> NeededEntries(const std::vector<CPoziom<CCwNomiga>>& levels, const fs::path& scratch);

// The pairs "block, item, name" of a missing-resources report (block and item 0-based).
struct ReportLine {
    int block, item;
    AnsiString name;
};
std::vector<ReportLine> ParseMissingReport(const AnsiString& report);

} // namespace material
