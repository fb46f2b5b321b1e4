#pragma once
// `nomiga-material check ARCHIVE`: the module's loader and resource check on a built archive.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "content/CwNomiga.h"
#include "tools/material/Material.h"

class RESDATFILE;

namespace material {

// The scenario of an open archive as the module loads it; every skipped line's number and
// reason go to `skipped`. False when the archive has no scenario text.
bool LoadArchiveScenario(RESDATFILE& archive, std::vector<CPoziom<CCwNomiga>>& levels,
                         std::vector<std::pair<int, int>>* skipped = nullptr);

// What is wrong with an entry's bytes for its type: "" when they decode as the module decodes
// them (photographs, bitmaps, waves; texts and other types are not checked).
std::string DecodeFault(std::uint8_t type, const std::vector<char>& bytes);

// Every entry whose bytes run past the end of the file or do not decode, with the reason.
std::vector<std::string> DamagedEntries(RESDATFILE& archive);

// Every damaged entry, every wrong block count, prints every skipped line and every missing picture and recording by block and item (UTF-8).
// Returns 0 when nothing is damaged, missing or skipped, 1 otherwise, 2 when the archive cannot
// be read or holds no scenario.
int CheckCommand(const fs::path& archive, std::ostream& out, std::ostream& err);

} // namespace material
