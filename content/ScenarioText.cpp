/*
 * Turns the scenario text into blocks of items in one pass. Read gathers characters into lines,
 * line() cuts each into tokens and either opens a block or hands the tokens to item(), and item()
 * appends to the last block. The number of blocks opened so far selects the format of an item
 * line, so the order of the headers in the text decides how everything after them is read.
 */
#include "content/ScenarioText.h"

#include <string>

#include "content/ScenarioBlocks.h"
#include "content/WordTools.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Numbers.h"

namespace {

bool isSeparator(char c)
{
    switch (c) {
    case ' ': case '\t': case '\r': case '\n': case '\v': case '\f': case '\0':
        return true;
    default:
        return false;
    }
}

// The token read as a spelled word: sentence marks and , ( ) / | left out, "_" as a blank.
AnsiString cleaned(const AnsiString& token) { return CLiterowanyWyraz(token).word; }

// The token without its first character.
AnsiString withoutFirst(const AnsiString& token) { return token.SubString(2, token.Length() - 1); }

// The token with every "(" and ")" left out and blanks trimmed at both ends.
AnsiString pictureOfDeclension(const AnsiString& token)
{
    std::string out;
    for (char c : token.view())
        if (c != '(' && c != ')')
            out.push_back(c);
    return AnsiString(std::string_view(out)).Trim();
}

} // namespace

AnsiString ScenarioSkipText(int line, ScenarioSkip why)
{
    const char* reason = "";
    switch (why) {
    case ScenarioSkip::BeforeFirstBlock: reason = "przed pierwszym blokiem"_a; break;
    case ScenarioSkip::LineTooLong: reason = "wiersz dłuższy niż 9998 znaków"_a; break;
    case ScenarioSkip::TokenTooLong: reason = "słowo dłuższe niż 39 znaków"_a; break;
    case ScenarioSkip::TooFewTokens: reason = "za mało słów"_a; break;
    }
    return AnsiString("Pominięto wiersz "_a) + IntToStr(line) + " scenariusza (" + reason + ").";
}

// The levels are held by reference and must outlive the reader; blocks already in them count
// towards the block index.
ScenarioTextReader::ScenarioTextReader(Levels& levels, SkipHandler onSkip)
    : levels_(levels), onSkip_(std::move(onSkip))
{
}

void ScenarioTextReader::Read(std::istream& in)
{
    std::streambuf* buf = in.rdbuf();
    if (!buf)
        return;
    // A line is gathered up to one character past the limit; the rest of a longer line is
    // passed over unread.
    std::string text;
    text.reserve(256);
    bool tooLong = false, pending = false;
    // The text stops growing at 9998 characters and the next one only sets the flag, so an
    // overlong line costs no more memory. A carriage return before the line feed counts as a
    // character.
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof())
            break;
        pending = true;
        if (c == '\n') {
            line(text, tooLong);
            text.clear();
            tooLong = pending = false;
        } else if (static_cast<int>(text.size()) < kScenarioLineLimit) {
            text.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
    // Text ending in a line feed leaves nothing pending, so "a" plus a line feed is one line, not
    // two.
    if (pending)
        line(text, tooLong);  // a last line without its line feed
    // Reading went straight to the buffer, which leaves the stream's own state untouched, so the
    // end is marked by hand.
    in.setstate(std::ios_base::eofbit);
}

void ScenarioTextReader::skip(ScenarioSkip why)
{
    // Calling an empty std::function would throw.
    if (onSkip_)
        onSkip_(line_, why);
}

void ScenarioTextReader::line(std::string_view text, bool tooLong)
{
    // Blank lines and headers are counted too, so the reported number matches the line's place in
    // the text.
    ++line_;
    if (tooLong) {
        skip(ScenarioSkip::LineTooLong);
        return;
    }
    std::vector<AnsiString> t;
    bool longToken = false;
    for (std::size_t i = 0; i < text.size() && static_cast<int>(t.size()) < kScenarioTokensPerLine;) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        if (i - start > static_cast<std::size_t>(kScenarioTokenLimit))
            longToken = true;
        t.emplace_back(text.substr(start, i - start));
    }
    if (t.empty())
        return;
    // Headers are tested before the token length, so a header with an overlong word after it still
    // opens its block and later blocks keep their index.
    if (t[0] == "POZIOM" || t[0] == "ZESTAWY") {
        levels_.emplace_back();
        return;
    }
    if (levels_.empty()) {
        skip(ScenarioSkip::BeforeFirstBlock);
        return;
    }
    if (longToken) {
        skip(ScenarioSkip::TokenTooLong);
        return;
    }
    item(t);
}

AnsiString ScenarioTextReader::numbered(const AnsiString& token)
{
    // A first lookup creates the count at 0. The token "kot" comes back as "kot", then "kot#1",
    // then "kot#2"; the key is the token before cleaning.
    int& seen = seenTexts_[token.str()];
    AnsiString result = seen > 0 ? token + "#" + IntToStr(seen) : token;
    ++seen;
    return result;
}

void ScenarioTextReader::item(std::vector<AnsiString>& t)
{
    int block = static_cast<int>(levels_.size()) - 1;
    ItemLineFormat format = ItemLineFormatOf(block);
    int n = static_cast<int>(t.size());
    int needed = format == ItemLineFormat::PrefixedText ? 4 : 3;
    // This check keeps the fixed indexes below, up to t[3] for prefixed text, inside the line.
    if (n < needed) {
        skip(ScenarioSkip::TooFewTokens);
        return;
    }
    CCwNomiga it;
    // Taken before a text line's t[2] is numbered, so a "#1" cannot reach the picture of a
    // three-token line.
    it.picture = cleaned(t[n - 1]);
    switch (format) {
    case ItemLineFormat::Naming:
        // With five tokens, t[1] and t[2] are phrases, t[3] the name and t[4] the picture; with
        // three there are no phrases.
        for (int i = 1; i <= n - 3; ++i) {
            it.AddPhrase(cleaned(t[i]));
            it.AddGapPhrase(GapForm(t[i]));
        }
        it.AddName(t[n - 2]);
        break;
    case ItemLineFormat::Text:
        t[2] = numbered(t[2]);
        it.AddName(t[1]);
        for (int i = 2; i <= n - 2; ++i)
            it.AddText(cleaned(t[i]));
        break;
    case ItemLineFormat::PrefixedText:
        t[2] = numbered(t[2]);
        it.AddText(cleaned(t[2]));
        it.AddName(withoutFirst(t[1]));
        it.picture = withoutFirst(t[3]);
        break;
    case ItemLineFormat::Declension:
        // The first token with "(" is the picture and cuts the line there. If t[4] of six has it,
        // n becomes 4: t[1] and t[2] are phrases, t[3] is the name and t[5] is ignored. Without
        // one, the last token serves as both name and picture.
        for (int k = 1; k < n; ++k) {
            if (t[k].Pos("(") > 0) {
                if (k < 2) {
                    // The picture comes first: no name stands before it.
                    skip(ScenarioSkip::TooFewTokens);
                    return;
                }
                it.picture = pictureOfDeclension(t[k]);
                n = k;
                break;
            }
        }
        for (int i = 1; i <= n - 2; ++i) {
            it.AddGapPhrase(t[i]);
            it.AddPhrase(cleaned(t[i]));
        }
        it.AddName(t[n - 1]);
        break;
    }
    // The item is appended only once complete, so a skipped line leaves its block unchanged.
    levels_.back().Append(it);
}
