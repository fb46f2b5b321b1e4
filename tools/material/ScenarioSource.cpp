/*
 * Converts a UTF-8 scenario to Windows-1250 and loads the converted bytes, not the original, so
 * the checks run on the text the archive will hold. A file that cannot be read or converted
 * throws; what is found after that is collected in the returned ScenarioSource, so that one call
 * reports all of it. The checks by block come after the load because they work on the parsed
 * levels.
 */
#include "tools/material/ScenarioSource.h"

#include <fstream>
#include <map>
#include <sstream>

#include "content/Scenario.h"
#include "content/ScenarioBlocks.h"
#include "content/ScenarioText.h"
#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"

namespace material {

namespace {

// Recording names of the blocks that join the association word and the name keep at most
// this many characters; a longer one is cut when played, and the cut name is in no archive.
constexpr int kJoinedNameLimit = 32;

// Takes a block counted from 0, so 11 to 13 are the blocks that messages call 12 to 14. The other
// cases follow from the block's line format.
bool joinsTwoRecordings(int block)
{
    ItemLineFormat f = ItemLineFormatOf(block);
    return (block >= 11 && block <= 13) || block == kLastNamingSetBlock || f == ItemLineFormat::Text ||
           f == ItemLineFormat::PrefixedText;
}

bool isComment(std::string_view line)
{
    // A blank line gives npos and is no comment. The carriage return counts as blank, so lines
    // ending in CR LF are judged alike.
    std::size_t at = line.find_first_not_of(" \t\r");
    return at != std::string_view::npos && line[at] == '#';
}

} // namespace

std::string SkipReason(int why)
{
    switch (static_cast<ScenarioSkip>(why)) {
    case ScenarioSkip::BeforeFirstBlock: return "an item line before the first POZIOM or ZESTAWY line";
    case ScenarioSkip::LineTooLong: return "longer than 9998 characters";
    case ScenarioSkip::TokenTooLong: return "a word longer than 39 characters";
    case ScenarioSkip::TooFewTokens: return "fewer words than the block's line format needs";
    }
    // Reached for a number that matches none of the cases above.
    return "skipped";
}

AnsiString ScenarioBytes(const std::string& utf8, const std::string& what)
{
    std::string_view in(utf8);
    // Left in place, the mark would stand before a "#" on the first line and hide it from
    // isComment.
    if (in.substr(0, 3) == "\xEF\xBB\xBF")   // a byte-order mark some editors write
        in.remove_prefix(3);
    std::string out;
    int number = 0;
    // The bound includes the end of the text, so "a\n" takes two passes, the second over an empty
    // last line. The newline is added only between lines, which keeps their count equal to the
    // input's; an empty text takes one pass and gives an empty result.
    for (std::size_t at = 0; at <= in.size();) {
        std::size_t end = in.find('\n', at);
        bool last = end == std::string_view::npos;
        std::string_view line = in.substr(at, last ? std::string_view::npos : end - at);
        ++number;
        // A comment never reaches ToAnsi, so notes may hold characters that have no Windows-1250
        // form.
        if (!isComment(line))
            out += ToAnsi(line, what + ":" + std::to_string(number)).view();
        if (last)
            break;
        out += '\n';
        at = end + 1;
    }
    return AnsiString(std::string_view(out));
}

ScenarioSource ReadScenarioSource(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw MaterialError("cannot read the scenario '" + file.string() + "'");
    std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ScenarioSource source;
    source.text = ScenarioBytes(utf8, file.string());
    std::istringstream text(source.text.str());
    std::string where = file.string();
    ReadScenarioText(text, source.levels, [&](int line, ScenarioSkip why) {
        source.faults.push_back(where + ":" + std::to_string(line) + ": the module would skip this line (" +
                                SkipReason(static_cast<int>(why)) + ")");
    });
    int blocks = static_cast<int>(source.levels.size());
    // A wrong count does not end the checks: the blocks that were read are still examined below.
    if (blocks != kScenarioBlocks)
        source.faults.push_back(where + ": " + std::to_string(blocks) + " blocks (POZIOM or ZESTAWY lines); the module " +
                                "uses exactly " + std::to_string(kScenarioBlocks));
    for (int b = 0; b < blocks; ++b) {
        std::map<std::string, int> first;
        for (int i = 0; i < source.levels[b].Size(); ++i) {
            const CCwNomiga& item = source.levels[b].ItemAt(i);
            // The key ignores case, and the tab keeps name and picture apart. emplace leaves the
            // earlier entry in place, so if items 2, 5 and 9 are equal, the warnings name 2 and 5,
            // then 2 and 9.
            auto [at, added] = first.emplace(AnsiLowerCase(item.NameAt(0) + "\t" + item.picture).str(), i);
            if (!added)
                source.warnings.push_back(where + ": block " + std::to_string(b + 1) + ", items " +
                                          std::to_string(at->second + 1) + " and " + std::to_string(i + 1) + " are both '" +
                                          AnsiToUtf8(item.NameAt(0)) + "' with the same photograph: remove one, or use " +
                                          "add --replace to change a word's photograph or recording");
        }
    }
    // Blocks beyond the module's number were reported above and have no line format to look up
    // here.
    for (int b = 0; b < blocks && b < kScenarioBlocks; ++b) {
        if (!joinsTwoRecordings(b))
            continue;
        for (int i = 0; i < source.levels[b].Size(); ++i) {
            const CCwNomiga& item = source.levels[b].ItemAt(i);
            for (int k = 0; k < 2; ++k) {
                AnsiString r = item.RecordingAt(k);
                // Pos counts from 1 and gives 0 when there is no "#". The mark goes together with
                // the one character after it, so neither counts towards the length.
                int hash = r.Pos("#");
                if (hash > 0)
                    r.Delete(hash, 2);
                // The limit applies to the full recording name, but the message leaves out its
                // first three and last four characters. A recording of 33 characters is therefore
                // shown as 26, against a stated limit of 32 - 7 = 25.
                if (r.Length() > kJoinedNameLimit)
                    source.faults.push_back(where + ": block " + std::to_string(b + 1) + ", item " +
                                            std::to_string(i + 1) + ": '" + AnsiToUtf8(r.SubString(4, r.Length() - 7)) +
                                            "' is too long for this block, whose training cuts recording names at " +
                                            std::to_string(kJoinedNameLimit - 7) + " characters");
            }
        }
    }
    return source;
}

} // namespace material
