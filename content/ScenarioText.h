#pragma once
// Reading the scenario text into blocks of exercise items.
//
// The text is 8-bit Windows-1250, lines ended by a line feed. A line is cut into tokens at
// blanks, tabs, carriage returns, vertical tabs, form feeds (and zero bytes); only its first
// 17 tokens count. A line without tokens is passed over; a line whose first token is exactly
// "POZIOM" or "ZESTAWY" opens a new, empty block; every other line is an item line and adds
// one item to the last block, read in the format of that block's index (ScenarioBlocks.h).
//
// Lines outside the format are skipped whole, and the rest of the text is read on:
//   - an item line before the first block header;
//   - a line of more than 9,998 characters (everything before its line feed counts);
//   - an item line with a token of more than 39 characters among the tokens that count;
//   - an item line with fewer tokens than its format reads: fewer than 3 for naming, text and
//     declension lines, fewer than 4 for prefixed text lines, and a declension line whose
//     picture token (the first with "(") is its second token, leaving no name before it.
// Nothing is ever read past the end of the text or past the tokens a line has.

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/CwNomiga.h"
#include "platform/text/AnsiString.h"

inline constexpr int kScenarioLineLimit = 9998;   // characters of one line
inline constexpr int kScenarioTokenLimit = 39;    // characters of one token
inline constexpr int kScenarioTokensPerLine = 17;

enum class ScenarioSkip {
    BeforeFirstBlock,  // an item line before any block header
    LineTooLong,       // more than kScenarioLineLimit characters
    TokenTooLong,      // a token of more than kScenarioTokenLimit characters
    TooFewTokens,      // fewer tokens than the line's format reads
};

// The log text for a skipped line (1-based line number), Windows-1250.
AnsiString ScenarioSkipText(int line, ScenarioSkip why);

class ScenarioTextReader {
public:
    using Levels = std::vector<CPoziom<CCwNomiga>>;
    // Called for every skipped line, with its 1-based number.
    using SkipHandler = std::function<void(int line, ScenarioSkip why)>;

    ScenarioTextReader(Levels& levels, SkipHandler onSkip = {});

    // Reads every line of `in` to its end, adding blocks and items to the levels. The text of
    // a single reader is one load: the numbering of text lines runs over all of it.
    void Read(std::istream& in);

    // Lines handled so far.
    int LinesRead() const { return line_; }

private:
    // One line without its line feed; `tooLong` when it ran past the limit (then `text` holds
    // only its beginning).
    void line(std::string_view text, bool tooLong);
    void item(std::vector<AnsiString>& t);
    AnsiString numbered(const AnsiString& token);
    void skip(ScenarioSkip why);

    Levels& levels_;
    SkipHandler onSkip_;
    int line_ = 0;
    // Every t2 of text and prefixed text lines met so far, with how often.
    std::unordered_map<std::string, int> seenTexts_;
};
