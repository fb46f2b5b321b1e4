#pragma once
// The scenario text of a source folder: UTF-8 in the line formats the module reads, with comment
// lines (first non-blank character "#") for the therapist's notes. The archive gets it in
// Windows-1250 with every comment line left empty, so that line numbers stay those of the file.

#include <string>
#include <vector>

#include "content/CwNomiga.h"
#include "platform/text/AnsiString.h"
#include "tools/material/Material.h"

namespace material {

struct ScenarioSource {
    AnsiString text;                          // as the archive holds it
    std::vector<CPoziom<CCwNomiga>> levels;   // as the module loads it
    std::vector<std::string> faults;          // every line the module would skip, and more
    std::vector<std::string> warnings;        // what loads but is likely a slip: an item twice in a block
};

// The text in Windows-1250 with comment lines emptied; throws MaterialError naming `what` and the
// line of the first character that is not UTF-8 or has no Windows-1250 form.
AnsiString ScenarioBytes(const std::string& utf8, const std::string& what);

// Reads `file` with the module's own loader. Faults: every line the loader would skip (with
// its reason), a block count other than the module's 44, and a block whose items the
// training cannot use; warnings: two items of one block with the same name and picture.
// Throws MaterialError when the file cannot be read or converted.
ScenarioSource ReadScenarioSource(const fs::path& file);

// The reason the loader gives for a skipped line, in plain words for the command line.
std::string SkipReason(int why);

} // namespace material
