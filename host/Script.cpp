/*
 * Turns the text of a script into a list of checked commands without carrying any of them out.
 * ParseScript goes line by line: it strips the comment, cuts the line into words, and lets the
 * branch for the first word check the rest and fill a ScriptCommand. Key names become codes here
 * through KeyCodeOf, while control names stay as text, since only the running form can tell
 * whether they exist. The first line that does not fit ends the parsing with its number and a
 * message.
 */
#include "host/Script.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <sstream>

#include "platform/ui/Backend.h"

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes of UTF-8 text can be where char is signed.
std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line without a comment: "#" at its start or after a blank begins one.
std::string WithoutComment(const std::string& line)
{
    // A "#" inside a word stays: "shot a#1.png" keeps its file name, while "shot a #1" loses
    // everything from the "#".
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1])))
            return line.substr(0, i);
    return line;
}

std::vector<std::string> Words(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i]))
            ++i;
        std::size_t b = i;
        while (i < s.size() && !IsBlank(s[i]))
            ++i;
        if (i > b)
            out.push_back(s.substr(b, i - b));
    }
    return out;
}

// The whole word has to be used up, so "12x" and an empty word fail, and so does a value too large
// for T. from_chars accepts a minus but no plus sign.
template <class T>
bool Number(const std::string& s, T& out)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The rest of `line` after its first `n` words, with the blank after them skipped.
std::string RestAfterWords(const std::string& line, int n)
{
    std::size_t i = 0;
    for (int w = 0; w < n; ++w) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
    }
    // Only one blank is dropped, as further ones belong to the text: with three spaces before
    // "abc" the result starts with two.
    if (i < line.size() && IsBlank(line[i]))
        ++i;
    std::string rest = line.substr(std::min(i, line.size()));
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n'))
        rest.pop_back();
    return rest;
}

} // namespace

// Tries the names first, then a single letter or digit, then a numeric code. A lone digit is
// therefore the digit key and not a code: "8" gives 56, while "08" gives code 8. Letters give
// their upper-case character code, so "a" and "A" are both 65.
int KeyCodeOf(const std::string& name)
{
    static const struct {
        const char* name;
        int code;
    } kNames[] = {
        {"enter", vk::Return}, {"return", vk::Return}, {"escape", vk::Escape}, {"esc", vk::Escape},
        {"pause", vk::Pause},  {"space", vk::Space},   {"multiply", vk::Multiply}, {"add", vk::Add},
        {"tab", vk::Tab},      {"up", vk::Up},         {"down", vk::Down},     {"left", vk::Left},
        {"right", vk::Right},  {"home", vk::Home},     {"end", vk::End},       {"delete", vk::Delete},
        {"backspace", vk::Back},
    };
    std::string l = Lower(name);
    for (const auto& k : kNames)
        if (l == k.name)
            return k.code;
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c))
            return std::toupper(c);
        if (std::isdigit(c))
            return c;
    }
    int code = 0;
    if (Number(name, code) && code >= 1 && code <= 254)
        return code;
    return -1;
}

// After a failure the list still holds the commands before the bad line, so the caller has to go
// by the result. On success error is left untouched.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& commands, ScriptError& error)
{
    commands.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Returns false itself, so a branch can report and leave in one statement.
    auto fail = [&](const std::string& message) {
        error.line = lineNo;
        error.message = message;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        std::vector<std::string> w = Words(WithoutComment(raw));
        if (w.empty())
            continue;
        ScriptCommand c;
        c.line = lineNo;
        c.source = raw;
        std::string op = Lower(w[0]);
        std::size_t n = w.size();
        if (op == "start") {
            c.op = ScriptOp::Start;
            if (n == 3) {
                // long may have 64 bits, so parsing alone would let through values beyond the
                // 32-bit range.
                if (!Number(w[1], c.first) || !Number(w[2], c.second) || c.first < INT32_MIN ||
                    c.first > INT32_MAX || c.second < INT32_MIN || c.second > INT32_MAX)
                    return fail("start wants two whole numbers (32-bit)");
            } else if (n != 1) {
                return fail("start takes no values or two");
            }
        } else if (op == "tick") {
            c.op = ScriptOp::Tick;
            if (n > 2)
                return fail("tick takes at most one count");
            if (n == 2 && (!Number(w[1], c.count) || c.count < 1 || c.count > 1000000))
                return fail("tick wants a count from 1 to 1000000");
        } else if (op == "key") {
            c.op = ScriptOp::Key;
            if (n != 2)
                return fail("key wants one key name or code");
            c.key = KeyCodeOf(w[1]);
            if (c.key < 0)
                return fail("unknown key \"" + w[1] + "\"");
        } else if (op == "click") {
            c.op = ScriptOp::Click;
            // A dialog's button may be named by a caption of several words.
            if (n < 2)
                return fail("click wants a control name");
            // Taken from the line and not from the words, so the blanks inside a caption survive:
            // "click Save as # note" gives "Save as".
            c.name = RestAfterWords(WithoutComment(raw), 1);
            while (!c.name.empty() && IsBlank(c.name.back()))
                c.name.pop_back();
        } else if (op == "type") {
            c.op = ScriptOp::Type;
            // The raw line is used because "#" is ordinary text here. A name with nothing after it
            // is accepted and leaves the text empty, which clears the edit.
            std::vector<std::string> all = Words(raw);
            if (all.size() < 2)
                return fail("type wants an edit name and a text");
            c.name = all[1];
            c.text = RestAfterWords(raw, 2);
        } else if (op == "select") {
            c.op = ScriptOp::Select;
            if (n != 3 || !Number(w[2], c.index) || c.index < 0)
                return fail("select wants a combo box name and an item index from 0");
            c.name = w[1];
        } else if (op == "updown") {
            c.op = ScriptOp::UpDown;
            // Any other number of words leaves dir empty and fails the check below, so w[1] and
            // w[2] are read only when they exist.
            std::string dir = n == 3 ? Lower(w[2]) : "";
            if (dir != "up" && dir != "down")
                return fail("updown wants an up-down name and up or down");
            c.name = w[1];
            c.up = dir == "up";
        } else if (op == "shot" || op == "dump") {
            c.op = op == "shot" ? ScriptOp::Shot : ScriptOp::Dump;
            if (n != 2)
                return fail(op + " wants one file name");
            c.file = w[1];
        } else if (op == "close" || op == "terminate") {
            c.op = op == "close" ? ScriptOp::Close : ScriptOp::Terminate;
            if (n != 1)
                return fail(op + " takes nothing more");
        } else {
            return fail("unknown command \"" + w[0] + "\"");
        }
        commands.push_back(std::move(c));
    }
    return true;
}
