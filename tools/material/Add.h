#pragma once
// `nomiga-material add SOURCE --block N WORD PHOTO [RECORDING]`: one new item in a block of the
// folder's scenario, written in the block's line format, with its files copied in; with
// --replace, new files in place of the word's old ones (and no new line when the block has it). All of it or nothing: the files are converted
// first, and put in place only when the scenario's new text loads.

#include <ostream>
#include <string>

#include "tools/material/Material.h"

namespace material {

struct AddRequest {
    fs::path source;
    int block = 0;          // 1-based; anything outside 1 to 44 is refused
    std::string word;       // the name to be said (UTF-8)
    fs::path photo, recording;
    std::string phrase;     // the association phrase or word, or the words before the name
    bool replace = false;   // the word's files in the folder may be replaced; a word the block has gets no new line
};

// The item line for `r` in block `block` (0-based), numbered `number`, its words in NFC. Throws
// MaterialError, with the reason, when the word or phrase cannot stand in such a line (a word
// longer than the module reads, a character with a meaning of its own), or the block needs a
// phrase and has none.
std::string ItemLine(int block, int number, const std::string& word, const std::string& phrase);

int AddCommand(const AddRequest& r, std::ostream& out, std::ostream& err);

} // namespace material
