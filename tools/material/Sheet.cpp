/*
 * Draws the items of an archive on a sheet by running ImageMagick's programs. The stages hand
 * files on through one Scratch folder: photographs are unpacked while a montage command is put
 * together for each block, a few threads run the commands, and the pages they leave are found by
 * name and either joined into a PNG or turned into JPEGs for WriteJpegPdf. A wrong extension or an
 * unreadable scenario returns 2 before any program is started; a program that fails ends the work
 * with a MaterialError.
 */
#include "tools/material/Sheet.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>
#include <sstream>

#include "content/ResourceNames.h"
#include "content/Scenario.h"
#include "content/WordTools.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"
#include "tools/material/Check.h"
#include "tools/material/Pdf.h"
#include "tools/material/Scratch.h"
#include "tools/material/Spawn.h"

namespace material {

namespace {

// The PNG puts the blocks in two columns, first half left: the packaged ImageMagick refuses
// pictures more than 16,384 pixels high, which one column of 44 blocks would be. A PDF page
// (A4 at 150 pixels an inch, 1240 x 1754) holds four columns of five photographs, in a larger
// type; a block with more goes on over further pages. A photograph smaller than its cell keeps
// its size (">"), as the training shows it.
constexpr int kBlockColumns = 2;
// The strings go to montage as they stand, as the values of -tile, -geometry and -pointsize. "8x"
// leaves the number of rows open, so a block stays one picture, while "4x5" starts a new page
// after 20 items.
struct Layout {
    const char* tile;
    const char* cell;
    const char* pointsize;
};
constexpr Layout kPngLayout = {"8x", "220x165>+10+8", "15"};
// Four cells of 260 pixels with 14 on both sides come to 1152, inside the 1240 of the page.
constexpr Layout kPdfLayout = {"4x5", "260x195>+14+10", "20"};
constexpr char kFont[] = "Liberation-Sans";

// A text ImageMagick shows as it stands: "%" starts an escape and "\" a control character.
std::string literal(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // Doubling makes "50%" into "50%%". Real newlines pass unchanged, which is what lets a
        // label have several lines.
        if (c == '%' || c == '\\')
            out += c;
        out += c;
    }
    return out;
}

std::string utf8(const AnsiString& s) { return AnsiToUtf8(s); }

// The header lines of the scenario, in order: the titles of the blocks.
std::vector<std::string> blockTitles(const std::string& text)
{
    std::vector<std::string> titles;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        // A blank line leaves the word empty and matches nothing. The whole first word is
        // compared, so a longer word that merely begins with POZIOM is no header.
        words >> first;
        if (first == "POZIOM" || first == "ZESTAWY") {
            // getline splits at the newline only, so text with CR LF endings still carries the
            // carriage return here.
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            titles.push_back(AnsiToUtf8(line));
        }
    }
    return titles;
}

// What the therapist reads under a picture: block and item, the name, and the hints.
std::string label(int b, int i, const CCwNomiga& item)
{
    std::string name = utf8(item.NameAt(0));
    // Both indexes count from 0, so block 0, item 4 is shown as "1.5".
    std::string out = std::to_string(b + 1) + "." + std::to_string(i + 1) + "  " + name;
    std::string hints = utf8(FirstLetterOf(item.NameAt(0))) + "...";
    AnsiString syllable = FirstSyllableOf(item.NameAt(0));
    // A name without a first syllable to offer shows only its first letter as a hint.
    if (!syllable.IsEmpty())
        hints += "  " + utf8(syllable) + "...";
    out += "\n" + hints;
    std::string extra;
    // The phrase with its gap as the training shows it; "_" joins words within a token.
    for (const AnsiString& g : item.gapPhrases)
        extra += (extra.empty() ? "" : " / ") + utf8(ReplaceAll(g, "_", " "));
    // Texts share the third line with the phrases, parted by " / ", and a blank is set before each
    // "#" to part it from the word in front. An item with neither has a label of two lines.
    for (const AnsiString& t : item.texts)
        extra += (extra.empty() ? "" : " / ") + utf8(ReplaceAll(t, "#", " #"));
    if (!extra.empty())
        out += "\n" + extra;
    return out;
}

// Needs a non-empty argv, whose first element names the program in the message. Only the first
// line of its error output is kept; without a newline, that is the whole output.
void run(const std::vector<std::string>& argv)
{
    ProgramRun r = RunProgram(argv);
    if (r.status != 0)
        throw MaterialError(argv[0] + " failed: " + r.errors.substr(0, r.errors.find('\n')));
}

} // namespace

int SheetCommand(const fs::path& path, const fs::path& outPath, std::ostream& out, std::ostream& err)
{
    // Only A to Z are lowered, so ".PDF" is accepted whatever the locale. The result also chooses
    // the layout and the last stage.
    std::string ext = outPath.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (ext != ".png" && ext != ".pdf") {
        err << "nomiga-material: sheet: '" << outPath.string() << "': the sheet is a .png or a .pdf\n";
        return 2;
    }
    RESDATFILE archive(IsRepresentable(path.string()) ? Utf8ToAnsi(path.string()) : AnsiString());
    std::vector<CPoziom<CCwNomiga>> levels;
    if (archive.status != 0 || !LoadArchiveScenario(archive, levels)) {
        err << "nomiga-material: sheet: cannot read the scenario of '" << path.string() << "'\n";
        return 2;
    }
    // The text is read again for its header lines; the first title belongs to the first block, and
    // so on.
    std::vector<char> text = archive.ReadEntry(archive.FindEntry(AnsiString(kScenarioEntryName)));
    std::vector<std::string> titles = blockTitles(std::string(text.begin(), text.end()));

    // Must outlive the threads and the joining below, since all work files lie in it; it is
    // removed on return and on an exception alike.
    Scratch scratch;
    fs::path missing = scratch.path() / "missing.png";
    // Made once, before the threads start, and shared by the items without a photograph and the
    // empty blocks.
    run({"convert", "-size", "320x240", "xc:#d0d0d0", "-fill", "#606060", "-font", kFont, "-pointsize", "28",
         "-gravity", "center", "-annotate", "+0+0", "brak zdjęcia", "png:" + missing.string()});
    const Layout& layout = ext == ".png" ? kPngLayout : kPdfLayout;
    std::vector<std::vector<std::string>> montages;
    std::vector<fs::path> blocks;
    int items = 0, absent = 0;
    for (int b = 0; b < static_cast<int>(levels.size()); ++b) {
        // One thread for each montage, since several of these processes run side by side.
        std::vector<std::string> argv = {"montage", "-limit", "thread", "1", "-font", kFont, "-pointsize", layout.pointsize,
                                         "-background", "white"};
        for (int i = 0; i < levels[b].Size(); ++i) {
            const CCwNomiga& item = levels[b].ItemAt(i);
            int index = archive.FindEntry(item.picture);
            if (index < 0)
                index = archive.FindEntry(PhotoAlternative(item.picture));
            std::string picture = "png:" + missing.string();
            if (index >= 0) {
                // Named by indexes, as in b0i3.jpg, so items that share a picture get a file each,
                // and the characters of entry names never matter to the file system or
                // ImageMagick.
                fs::path file = scratch.path() / ("b" + std::to_string(b) + "i" + std::to_string(i) + ".jpg");
                std::vector<char> bytes = archive.ReadEntry(index);
                std::ofstream f(file, std::ios::binary);
                f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                // The prefix sets the decoder and "[0]" takes one image, so an item fills one
                // cell. The stream closes at the end of this branch, before any montage reads the
                // file.
                picture = "jpeg:" + file.string() + "[0]";
            } else {
                ++absent;
            }
            // montage applies -label to the pictures read after it, so the label has to come
            // before its picture.
            argv.insert(argv.end(), {"-label", literal(label(b, i, item)), picture});
            ++items;
        }
        // Gives montage something to draw, so that an empty block keeps its place on the sheet. It
        // is counted neither as an item nor as absent.
        if (levels[b].Size() == 0)
            argv.insert(argv.end(), {"-label", "(pusty blok)", "png:" + missing.string()});
        // There may be fewer titles than blocks; the rest show their number only.
        std::string title = "Blok " + std::to_string(b + 1) + (b < static_cast<int>(titles.size()) ? ": " + titles[b] : "");
        // A block's pages are block7-00.png, block7-01.png ... (one for the PNG).
        fs::path sheet = scratch.path() / ("block" + std::to_string(b) + "-%02d.png");
        argv.insert(argv.end(), {"-title", literal(title), "-tile", layout.tile, "-geometry", layout.cell,
                                 "png:" + sheet.string()});
        montages.push_back(std::move(argv));
        blocks.push_back(sheet);
    }
    // A block a process, a few at a time.
    std::atomic<std::size_t> next{0};
    // Guards fault, the one thing the threads write in common; montages is only read while they
    // run.
    std::mutex lock;
    std::string fault;
    auto worker = [&] {
        // The atomic increment gives each index to one thread. A failed block does not stop the
        // others.
        for (std::size_t i; (i = next++) < montages.size();) {
            try {
                run(montages[i]);
            } catch (const std::exception& e) {
                // An exception that left the thread's function would terminate the program, so its
                // message is kept for the main thread. With several failures, the last one stored
                // is reported.
                std::lock_guard g(lock);
                fault = e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0 when the number is unknown; the clamp then gives one
    // thread, and a machine with 16 gets six.
    for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 1u, 6u); ++t)
        threads.emplace_back(worker);
    // Joining comes first, since both the fault and the page files are complete only when the
    // threads have ended.
    for (auto& t : threads)
        t.join();
    if (!fault.empty())
        throw MaterialError(fault);
    std::vector<fs::path> pages;
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (int page = 0;; ++page) {
            char name[64];
            // Must match the pattern given to montage above. Pages are tried from 00 until one is
            // missing: a block of 45 items in the PDF layout has 00, 01 and 02.
            std::snprintf(name, sizeof name, "block%zu-%02d.png", b, page);
            std::error_code ec;
            if (!fs::exists(scratch.path() / name, ec))
                break;
            pages.push_back(scratch.path() / name);
        }
    // From here on blocks holds finished pages, in the order of the blocks, and no longer the
    // patterns.
    blocks = pages;
    if (ext == ".png") {
        std::vector<std::string> argv = {"convert", "-background", "white"};
        // Rounded up, so the left column takes the odd one: 44 blocks give 22 and 22, 5 give 3 and
        // 2. With a single block the loop makes one column.
        std::size_t perColumn = (blocks.size() + kBlockColumns - 1) / kBlockColumns;
        for (std::size_t c = 0; c * perColumn < blocks.size(); ++c) {
            // The parentheses are arguments of their own and need no escaping, as no shell is
            // involved. Within them -append stacks a column; +append below sets the columns side
            // by side, and gravity north aligns the shorter one at the top.
            argv.push_back("(");
            for (std::size_t i = c * perColumn; i < std::min(blocks.size(), (c + 1) * perColumn); ++i)
                argv.push_back("png:" + blocks[i].string());
            argv.insert(argv.end(), {"-append", ")"});
        }
        argv.insert(argv.end(), {"-gravity", "north", "+append", "+repage", "-depth", "8", "png:" + outPath.string()});
        run(argv);
    } else {
        std::vector<JpegPage> jpegPages;
        for (const fs::path& p : blocks) {
            fs::path jpg = p;
            jpg.replace_extension(".jpg");
            // WriteJpegPdf declares three colour components, so TrueColor is needed even for a
            // page that is all grey. Transparency is laid on white first, as JPEG has none.
            run({"convert", "png:" + p.string(), "-background", "white", "-alpha", "remove", "-type", "TrueColor",
                 "-interlace", "none", "-quality", "88", "jpeg:" + jpg.string()});
            ProgramRun size = RunProgram({"identify", "-format", "%w %h", "jpeg:" + jpg.string()});
            JpegPage page;
            std::istringstream(size.output) >> page.width >> page.height;
            std::ifstream f(jpg, std::ios::binary);
            page.jpeg.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
            // Output that is not a number leaves the width at 0, so this also catches an answer
            // from identify that could not be parsed.
            if (size.status != 0 || page.width <= 0 || page.jpeg.empty())
                throw MaterialError("cannot make the page of '" + p.string() + "'");
            jpegPages.push_back(std::move(page));
        }
        WriteJpegPdf(outPath, jpegPages);
    }
    out << outPath.string() << ": " << levels.size() << " blocks, " << items << " items";
    if (absent)
        out << ", " << absent << " without a picture";
    out << '\n';
    return 0;
}

} // namespace material
