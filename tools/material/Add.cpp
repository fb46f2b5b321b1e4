#include "tools/material/Add.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "content/ScenarioBlocks.h"
#include "tools/material/ScenarioSource.h"
#include "tools/material/SourceFolder.h"

namespace material {

namespace {

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string joined(const std::vector<std::string>& w, const char* with)
{
    std::string out;
    for (std::size_t i = 0; i < w.size(); ++i)
        out += (i ? with : "") + w[i];
    return out;
}

// Characters with a meaning of their own in a line or a file name.
void checkWord(const std::string& w, const char* what)
{
    if (w.empty())
        throw MaterialError(std::string(what) + " is empty");
    if (w[0] == '.')
        throw MaterialError(std::string(what) + " '" + w + "' starts with '.', which would hide its file");
    for (char c : w)
        if (std::string_view(" \t\r\n\\/:*?\"<>|()#").find(c) != std::string_view::npos)
            throw MaterialError(std::string(what) + " '" + w + "' holds '" + std::string(1, c) +
                                "', which a scenario line or a file name cannot hold; give one word");
    ToAnsi(w, std::string(what) + " '" + w + "'");
}

bool isHeader(const std::string& line)
{
    std::istringstream in(line);
    std::string first;
    in >> first;
    return first == "POZIOM" || first == "ZESTAWY";
}

bool isBlankOrComment(const std::string& line)
{
    std::size_t at = line.find_first_not_of(" \t\r");
    return at == std::string::npos || line[at] == '#';
}

// Copies `from` into `folder` below the source as `word` + its extension, after removing every
// file of that kind already matched with the word (so that the two never clash).
fs::path copyIn(const fs::path& source, const char* folder, const fs::path& from, const std::string& word,
                MediaKind kind, std::ostream& out)
{
    auto k = KindOfExtension(from.extension().string());
    if (!k || *k != kind)
        throw MaterialError("'" + from.string() + "' is not a " + (kind == MediaKind::Photo ? "photograph (.jpg, .png, .webp, .heic)"
                                                                                              : "recording (.wav, .mp3, .ogg, .m4a ...)"));
    std::error_code ec;
    if (!fs::is_regular_file(from, ec))
        throw MaterialError("'" + from.string() + "' is not a file");
    SourceFolder present = ListSourceFolder(source);
    std::string ext = from.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    fs::path to = source / folder / (word + ext);
    fs::create_directories(to.parent_path(), ec);
    auto old = present.Of(kind).find(MediaKey(word));
    if (old != present.Of(kind).end() && !fs::equivalent(old->second.path, from, ec)) {
        out << "replaced " << fs::relative(old->second.path, source).string() << '\n';
        fs::remove(old->second.path, ec);
    }
    if (!fs::equivalent(from, to, ec)) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (ec)
            throw MaterialError("cannot copy '" + from.string() + "' to '" + to.string() + "': " + ec.message());
    }
    return to;
}

} // namespace

std::string ItemLine(int block, int number, const std::string& word, const std::string& phrase)
{
    checkWord(word, "the word");
    std::vector<std::string> p = words(phrase);
    for (const std::string& w : p)
        checkWord(w, "the phrase's word");
    std::string n = std::to_string(number) + " ";
    bool joinsTwo = (block >= 11 && block <= 13) || block == kLastNamingSetBlock;
    switch (ItemLineFormatOf(block)) {
    case ItemLineFormat::Naming:
        if (p.empty()) {
            if (joinsTwo)
                throw MaterialError("block " + std::to_string(block + 1) +
                                    " shows a describing word before the name: give it with --phrase");
            return n + word + " " + word;
        }
        // A phrase that starts with the name hides it in the gap hint ("|kot_mruczy").
        return n + (!joinsTwo && p.front() == word ? "|" : "") + joined(p, "_") + " " + word + " " + word;
    case ItemLineFormat::Text:
        if (p.empty())
            throw MaterialError("block " + std::to_string(block + 1) +
                                " pairs the name with the word after it: give it with --phrase");
        return n + word + " " + joined(p, "_") + " " + word;
    case ItemLineFormat::PrefixedText:
        if (p.empty())
            throw MaterialError("block " + std::to_string(block + 1) +
                                " pairs the name with a comparison (\"jak pomidor\"): give it with --phrase");
        return n + "*" + word + " " + joined(p, "_") + " *" + word;
    case ItemLineFormat::Declension:
        if (p.empty())
            throw MaterialError("block " + std::to_string(block + 1) +
                                " trains the name in a sentence: give the words before it with --phrase");
        return n + joined(p, "_") + " " + word + " (" + word + ")";
    }
    return {};
}

int AddCommand(const AddRequest& r, std::ostream& out, std::ostream& err)
{
    if (r.block < 1 || r.block > kScenarioBlocks) {
        err << "nomiga-material: add: there is no block " << r.block << "; the blocks are 1 to " << kScenarioBlocks << '\n';
        return 1;
    }
    fs::path file = r.source / kScenarioFile;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw MaterialError("cannot read the scenario '" + file.string() + "'");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    in.close();

    // The block's header, and the place after its last line with words.
    int b = r.block - 1, headers = 0;
    std::size_t insertAt = lines.size();
    int items = 0;
    bool inBlock = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isBlankOrComment(lines[i]))
            continue;
        if (isHeader(lines[i])) {
            if (inBlock)
                break;
            if (headers++ == b) {
                inBlock = true;
                insertAt = i + 1;
            }
            continue;
        }
        if (inBlock) {
            ++items;
            insertAt = i + 1;
        }
    }
    if (!inBlock) {
        err << "nomiga-material: add: the scenario '" << file.string() << "' has only " << headers << " blocks, not block "
            << r.block << '\n';
        return 1;
    }
    std::string line = ItemLine(b, items + 1, r.word, r.phrase);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), line);

    // The new text must load as meant: one more item in the block, nothing skipped.
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    fs::path tmp = file;
    tmp += ".part";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << text;
        if (!f)
            throw MaterialError("cannot write '" + tmp.string() + "'");
    }
    ScenarioSource check = ReadScenarioSource(tmp);
    std::error_code ec;
    bool loaded = check.levels.size() > static_cast<std::size_t>(b) && check.levels[b].Size() == items + 1;
    if (!loaded) {
        fs::remove(tmp, ec);
        err << "nomiga-material: add: the line \"" << line << "\" would not load as an item of block " << r.block << '\n';
        return 1;
    }
    // The files first: a scenario that names them is written only when they are in place.
    try {
        fs::path photo = copyIn(r.source, "zdjęcia", r.photo, r.word, MediaKind::Photo, out);
        out << "photograph: " << fs::relative(photo, r.source).string() << '\n';
        if (!r.recording.empty()) {
            fs::path rec = copyIn(r.source, "nagrania", r.recording, r.word, MediaKind::Recording, out);
            out << "recording: " << fs::relative(rec, r.source).string() << '\n';
        }
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
    fs::rename(tmp, file, ec);
    if (ec)
        throw MaterialError("cannot write '" + file.string() + "': " + ec.message());
    out << "block " << r.block << ", item " << items + 1 << ": " << line << '\n';
    return 0;
}

} // namespace material
