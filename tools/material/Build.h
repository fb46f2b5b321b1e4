#pragma once
// `nomiga-material build SOURCE OUT.dat`: the archive of a source folder.

#include <ostream>

#include "tools/material/Material.h"

namespace material {

struct BuildOptions {
    fs::path source, out;
    fs::path cache;     // converted files
    fs::path base;      // where the training form's own entries come from when the folder lacks them
    int jobs = 1;
    fs::path content;   // when set, every entry is also written below it as a file (its name a path)
    bool allowLong = false;  // recordings longer than a word are taken
};

// Returns the exit status: 0 built, 1 a fault in the material (nothing written to OUT).
int BuildCommand(const BuildOptions& options, std::ostream& out, std::ostream& err);

} // namespace material
