#include "host/RecordingFiles.h"

#include <set>

#include "host/PrivateFiles.h"

namespace {

bool AsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The length of the UTF-8 character that starts with `lead` (0 for a byte that starts none).
int Utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

std::string FileSafeWord(const std::string& word)
{
    constexpr std::size_t kMaxBytes = 60;
    std::string out;
    bool gap = false;
    for (std::size_t i = 0; i < word.size();) {
        unsigned char c = static_cast<unsigned char>(word[i]);
        int n = Utf8Length(c);
        bool whole = n > 0 && i + static_cast<std::size_t>(n) <= word.size();
        for (int k = 1; whole && k < n; ++k)
            whole = (static_cast<unsigned char>(word[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80;
        // Letters beyond ASCII (ą, ę, ó, ż ... and the rest of Latin, Greek, Cyrillic) are
        // two-byte characters from U+00C0 up, less × and ÷ and the combining marks (U+0300 to
        // U+036F); symbols and invisible characters are not kept.
        auto letter2 = [&]() {
            unsigned char next = static_cast<unsigned char>(word[i + 1]);
            return c >= 0xC3 && c != 0xCC && c != 0xCD && !(c == 0xC3 && (next == 0x97 || next == 0xB7));
        };
        bool keep = whole && (n == 1 ? AsciiAlnum(c) : n == 2 && letter2());
        std::size_t step = whole ? static_cast<std::size_t>(n) : 1;
        if (keep) {
            if (gap && !out.empty())
                out += '_';
            gap = false;
            if (out.size() + step > kMaxBytes)
                break;
            out.append(word, i, step);
        } else {
            gap = true;
        }
        i += step;
    }
    return out.empty() ? "slowo" : out;
}

std::string RecordingFileName(const RecordedAnswer& a)
{
    // "yyyy-mm-dd hh:nn:ss" -> "yyyy-mm-dd_hhnnss"; anything else in its place keeps the name safe.
    std::string when;
    for (char c : a.drawnAt.substr(0, 19)) {
        if (c >= '0' && c <= '9')
            when += c;
        else if (c == '-' && when.size() < 10)
            when += '-';
        else if (c == ' ')
            when += '_';
    }
    if (when.empty())
        when = "0000-00-00_000000";
    return when + "_" + std::to_string(a.number) + "_" + FileSafeWord(a.word) + ".ogg";
}

bool ExportRecordings(const std::string& dir, const std::vector<RecordedAnswer>& answers, int& written,
                      std::string& error)
{
    written = 0;
    if (!privatefiles::MakePrivateFolder(dir, error))
        return false;
    std::set<std::string> used;
    for (const RecordedAnswer& a : answers) {
        std::string name = RecordingFileName(a);
        std::string stem = name.substr(0, name.size() - 4);
        for (int n = 2; !used.insert(name).second; ++n)
            name = stem + "-" + std::to_string(n) + ".ogg";
        std::string path = dir + "/" + name;
        if (!privatefiles::ReplacePrivateFile(path, a.file, error))
            return false;
        ++written;
    }
    return true;
}
