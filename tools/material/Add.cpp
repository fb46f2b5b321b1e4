/*
 * Adds one word to a block of a material folder's scenario, together with its photograph and, if
 * given, its recording. The command finds the block, builds the item's line, loads a trial copy of
 * the scenario and test-converts the media before it touches the files in use. New files are first
 * copied beside their destinations and then renamed into place, the scenario last. Refusals that
 * depend on the scenario's contents are written to the error stream and return 1, while bad words
 * and file errors are thrown as MaterialError.
 */
#include "tools/material/Add.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "content/ScenarioBlocks.h"
#include "content/ScenarioText.h"
#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"
#include "tools/material/Cleanup.h"
#include "tools/material/Convert.h"
#include "tools/material/Scratch.h"
#include "tools/material/ScenarioSource.h"
#include "tools/material/SourceFolder.h"

namespace material {

namespace {

// Splits at any run of whitespace, so a phrase of blanks alone gives an empty list, which ItemLine
// treats as no phrase.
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
    // These would split a scenario line, act as its markers (ItemLine itself writes '|' and
    // brackets), or be refused in a file name.
    for (char c : w)
        if (std::string_view(" \t\r\n\\/:*?\"<>|()#").find(c) != std::string_view::npos)
            throw MaterialError(std::string(what) + " '" + w + "' holds '" + std::string(1, c) +
                                "', which a scenario line or a file name cannot hold; give one word");
    // The length is measured after conversion, one byte to a character: \"żółty\" counts as 5
    // here, though it takes 8 bytes in UTF-8.
    AnsiString ansi = ToAnsi(w, std::string(what) + " '" + w + "'");
    if (ansi.Length() > kScenarioTokenLimit)
        throw MaterialError(std::string(what) + " '" + w + "' has " + std::to_string(ansi.Length()) +
                            " characters, and the module reads words of at most " + std::to_string(kScenarioTokenLimit) +
                            ": shorten it");
}

// Compares the whole first word, so \"POZIOM 2\" is a header and \"POZIOMY\" is not. Leading
// blanks are allowed.
bool isHeader(const std::string& line)
{
    std::istringstream in(line);
    std::string first;
    in >> first;
    return first == "POZIOM" || first == "ZESTAWY";
}

bool isBlankOrComment(const std::string& line)
{
    // The carriage return counts as blank because the scenario is read in binary, where a Windows
    // line ending leaves one behind.
    std::size_t at = line.find_first_not_of(" \t\r");
    return at == std::string::npos || line[at] == '#';
}

std::string lowerExtension(const fs::path& p)
{
    std::string ext = p.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// Tells whether a new file would change anything. The same file under two paths is equal at once,
// different sizes settle it without reading, and a size that cannot be read counts as different.
bool sameBytes(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec))
        return true;
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec)
        return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y), {});
}

// One file to put into the folder under the word: copied beside its place first, and put there
// (and the word's file of another name taken away) only when every part of the change is ready.
struct Placing {
    fs::path from, to;
    const char* what;                 // "photograph", "recording"
    std::optional<fs::path> old;      // the word's file of this kind already in the folder
    std::unique_ptr<Temporary> copy;  // the new bytes, beside `to`
};

// Does all the checking and copying for one file but leaves the word's present file alone, so the
// caller can prepare every file before placing the first. An empty `copy` in the result means the
// folder already holds these bytes.
Placing prepare(const fs::path& source, const char* folder, const fs::path& from, const std::string& word, MediaKind kind,
                bool replace, const SourceFolder& present)
{
    Placing p;
    p.from = from;
    p.what = kind == MediaKind::Photo ? "photograph" : "recording";
    auto k = KindOfExtension(from.extension().string());
    if (!k || *k != kind)
        throw MaterialError("'" + from.string() + "' is not named as a " + p.what +
                            (kind == MediaKind::Photo ? " (.jpg, .png, .webp, .heic)" : " (.wav, .mp3, .ogg, .m4a ...)") +
                            ": give the " + p.what + " in its place on the command line");
    // Named after the word, not the source: IMG_1.JPG for \"kot\" becomes kot.jpg.
    p.to = source / folder / (word + lowerExtension(from));
    auto old = present.Of(kind).find(MediaKey(word));
    if (old != present.Of(kind).end()) {
        p.old = old->second.path;
        if (sameBytes(*p.old, from)) {
            p.to = *p.old;  // already there: nothing to copy
            return p;
        }
        if (!replace)
            throw MaterialError("'" + fs::relative(*p.old, source).string() + "' is already the " + p.what + " of '" + word +
                                "', for every item that names it: to put the new one in its place, add --replace");
    }
    std::error_code ec;
    fs::create_directories(p.to.parent_path(), ec);
    // In the destination's own folder, so that the later rename stays on one file system and needs
    // no second copying.
    p.copy = std::make_unique<Temporary>(TemporaryFileBeside(p.to));
    fs::copy_file(from, p.copy->path(), fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw MaterialError("cannot copy '" + from.string() + "' into '" + source.string() + "': " + ec.message());
    return p;
}

// Swaps a prepared file in. With nothing copied it only reports the file that is already there.
void place(Placing& p, const fs::path& source, std::ostream& out)
{
    if (p.copy) {
        std::error_code ec;
        fs::rename(p.copy->path(), p.to, ec);
        if (ec)
            throw MaterialError("cannot write '" + p.to.string() + "': " + ec.message());
        p.copy->Kept();
        // The rename has already replaced a file of the same name. One of another name, such as
        // kot.png when kot.jpg arrives, would remain as a second photograph, and is removed only
        // after the new one is in place.
        if (p.old && *p.old != p.to)
            fs::remove(*p.old, ec);
        if (p.old)
            out << "replaced " << fs::relative(*p.old, source).string() << '\n';
    }
    out << p.what << ": " << fs::relative(p.to, source).string() << '\n';
}

} // namespace

// Builds the scenario line in the form its block expects. The block counts from 0, as the `block +
// 1` in the messages shows, and the number from 1. It throws when the word is unusable or the
// block needs a phrase and has none.
std::string ItemLine(int block, int number, const std::string& typedWord, const std::string& phrase)
{
    std::string word = Nfc(typedWord);
    checkWord(word, "the word");
    std::vector<std::string> p = words(Nfc(phrase));
    for (const std::string& w : p)
        checkWord(w, "the phrase's word");
    std::string n = std::to_string(number) + " ";
    // Blocks 12 to 14 as the user counts them, and the last naming set. Here a phrase is required
    // and never gets the '|' mark.
    bool joinsTwo = (block >= 11 && block <= 13) || block == kLastNamingSetBlock;
    switch (ItemLineFormatOf(block)) {
    case ItemLineFormat::Naming:
        // As item 3, \"kot\" alone gives \"3 kot kot\", and with the phrase \"kot mruczy\" it
        // gives \"3 |kot_mruczy kot kot\".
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
        // \"burak\" with \"jak pomidor\" as item 3 gives \"3 *burak jak_pomidor *burak\".
        return n + "*" + word + " " + joined(p, "_") + " *" + word;
    case ItemLineFormat::Declension:
        if (p.empty())
            throw MaterialError("block " + std::to_string(block + 1) +
                                " trains the name in a sentence: give the words before it with --phrase");
        // \"kota\" with \"widzę\" as item 3 gives \"3 widzę kota (kota)\".
        return n + joined(p, "_") + " " + word + " (" + word + ")";
    }
    return {};
}

int AddCommand(const AddRequest& request, std::ostream& out, std::ostream& err)
{
    AddRequest r = request;
    // Composes letters typed as a base and a separate accent, so that the comparisons, file names
    // and ANSI conversion below see one form of the word.
    r.word = Nfc(r.word);
    r.phrase = Nfc(r.phrase);
    if (r.block < 1 || r.block > kScenarioBlocks) {
        err << "nomiga-material: add: there is no block " << r.block << "; the blocks are 1 to " << kScenarioBlocks << '\n';
        return 1;
    }
    fs::path file = r.source / kScenarioFile;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw MaterialError("cannot read the scenario '" + file.string() + "': is '" + r.source.string() +
                            "' a folder made by nomiga-material start?");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Closed early because this file is replaced by a rename at the end, which Windows refuses
    // while it is open.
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
            // Compares before counting, so b = 0 matches the first header. If the block is never
            // found, the loop has run to the end and `headers` is the total for the message.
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

    // The word in the block as it stands: added once, replaced only where it is.
    ScenarioSource now = ReadScenarioSource(file);
    // Case is ignored, so \"Kot\" finds an existing \"kot\".
    AnsiString key = AnsiLowerCase(ToAnsi(r.word, "the word"));
    int existing = -1;
    if (now.levels.size() > static_cast<std::size_t>(b))
        for (int i = 0; i < now.levels[b].Size() && existing < 0; ++i)
            if (AnsiLowerCase(now.levels[b].ItemAt(i).NameAt(0)) == key)
                existing = i;
    if (existing >= 0 && !r.replace) {
        err << "nomiga-material: add: block " << r.block << " already has '" << r.word << "' (item " << existing + 1
            << "): to give it another photograph or recording, add --replace\n";
        return 1;
    }

    // The new text must load as meant: one more item in the block, nothing skipped.
    std::optional<Temporary> text;
    // For a word already in the block the scenario stays as it is: `text` remains empty, and only
    // the media are replaced.
    if (existing < 0) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        text.emplace(TemporaryFileBeside(file));
        {
            std::ofstream f(text->path(), std::ios::binary | std::ios::trunc);
            f << all;
            if (!f)
                throw MaterialError("cannot write '" + text->path().string() + "'");
        }
        // Read back once the block above has closed the stream, so that the whole text is on disk.
        ScenarioSource check = ReadScenarioSource(text->path());
        bool loaded = check.levels.size() > static_cast<std::size_t>(b) && check.levels[b].Size() == items + 1;
        if (!loaded) {
            err << "nomiga-material: add: the line \"" << line << "\" would not load as an item of block " << r.block;
            for (const std::string& f : check.faults)
                if (f.find("would skip") != std::string::npos)
                    err << ": " << f.substr(f.find("would skip") + 11);
            err << '\n';
            return 1;
        }
    }

    // Both files are converted first, as the build will: one that cannot be used changes nothing.
    {
        // Declared before the converter, so it is destroyed after it. The converted results are
        // dropped: only errors and notes matter here.
        Scratch scratch;
        Converter converter(scratch.path() / "cache", scratch.path());
        for (const fs::path& f : {r.photo, r.recording})
            if (!f.empty()) {
                std::error_code ec;
                if (!fs::is_regular_file(f, ec))
                    throw MaterialError("'" + f.string() + "' is not a file");
                Converted c = converter.Convert(f, f == r.photo ? MediaKind::Photo : MediaKind::Recording);
                for (const std::string& note : c.notes)
                    err << "nomiga-material: warning: '" << f.string() << "': " << note << '\n';
            }
    }
    SourceFolder present = ListSourceFolder(r.source);
    std::vector<Placing> placing;
    // Both files are prepared before either is placed, so a recording that is refused leaves the
    // old photograph untouched.
    placing.push_back(prepare(r.source, "zdjęcia", r.photo, r.word, MediaKind::Photo, r.replace, present));
    if (!r.recording.empty())
        placing.push_back(prepare(r.source, "nagrania", r.recording, r.word, MediaKind::Recording, r.replace, present));
    // The files first: a scenario that names them is written only when they are in place.
    for (Placing& p : placing)
        place(p, r.source, out);
    // Set only for a new item, whose checked text now takes the scenario's place in one rename.
    if (text) {
        std::error_code ec;
        fs::rename(text->path(), file, ec);
        if (ec)
            throw MaterialError("cannot write '" + file.string() + "': " + ec.message());
        text->Kept();
        out << "block " << r.block << ", item " << items + 1 << ": " << line << '\n';
    } else {
        out << "block " << r.block << ", item " << existing + 1 << " (" << r.word << "): replaced in place\n";
    }
    return 0;
}

} // namespace material
