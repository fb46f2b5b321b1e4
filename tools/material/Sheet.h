#pragma once
// `nomiga-material sheet ARCHIVE OUT.png|.pdf`: every item of an archive to look over, block by
// block: its picture with the name and the hint texts under it.

#include <ostream>

#include "tools/material/Material.h"

namespace material {

int SheetCommand(const fs::path& archive, const fs::path& out, std::ostream& stdout_, std::ostream& err);

} // namespace material
