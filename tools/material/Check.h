#pragma once
// `nomiga-material check ARCHIVE`: the module's loader and resource check on a built archive.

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

// Prints every skipped line and every missing picture and recording by block and item (UTF-8).
// Returns 0 when nothing is missing or skipped, 1 otherwise, 2 when the archive cannot be read
// or holds no scenario.
int CheckCommand(const fs::path& archive, std::ostream& out, std::ostream& err);

} // namespace material
