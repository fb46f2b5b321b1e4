#pragma once
// `nomiga-material start SOURCE`: a source folder to begin from, made from the sample archive.

#include <ostream>
#include <string>

#include "tools/material/Material.h"

namespace material {

// The guide at the top of a started scenario: comment lines in Polish (UTF-8).
extern const char* const kGuide;

int StartCommand(const fs::path& source, const fs::path& base, std::ostream& out, std::ostream& err);

} // namespace material
