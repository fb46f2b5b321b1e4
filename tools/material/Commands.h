#pragma once
// The nomiga-material command line:
//   nomiga-material build SOURCE OUT.dat      the archive of a source folder
//   nomiga-material start SOURCE              a source folder to begin from (the sample's material)
//   nomiga-material add SOURCE --block N WORD PHOTO [RECORDING]    one new item
//   nomiga-material check ARCHIVE             the module's loader and resource check
//   nomiga-material sheet ARCHIVE OUT.png|.pdf  a contact sheet of every item
// Exit statuses: 0 success; 1 a fault in the material (or, for check, something missing);
// 2 a command line that is not understood, or an archive that cannot be read.

#include <ostream>
#include <string>
#include <vector>

// Runs the command line `args` (without the program name). `self` is the folder of the
// executable, where the sample archive is looked for. Returns the exit status.
int RunMaterial(const std::vector<std::string>& args, const std::string& self, std::ostream& out, std::ostream& err);
