/*
 * Turns the words of a command line into a call of one command and hands back its exit status. A
 * single table, kCommands, drives the choice of command, the parsing of its arguments and the help
 * texts, so the three agree. RunMaterial picks the row, sorts the remaining words into positional
 * arguments and a map of options, checks their number against the row, and only then fills the
 * request struct or the plain arguments of the command it calls. Command line faults end with
 * status 2 before any command starts, and standard exceptions out of a command become one line on
 * the error stream and status 1.
 */
#include "tools/material/Commands.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <thread>

#include "tools/common/CommandTable.h"
#include "tools/material/Add.h"
#include "tools/material/Build.h"
#include "tools/material/Check.h"
#include "tools/material/Sheet.h"
#include "tools/material/Start.h"

namespace material {
namespace {

constexpr int kExitUsage = 2;

// One row of the table. The parser compares options and flags as whole strings, so they are
// spelled with their dashes. The views refer to string literals, which outlive every use. As flags
// has a default, a row without any can leave it out.
struct Command {
    std::string_view name;
    std::string_view args;
    std::size_t positional;    // required
    std::size_t optional;      // more allowed
    std::vector<std::string_view> options;  // each takes a value
    std::string_view help;
    std::vector<std::string_view> flags = {};  // options without a value
};

// A new row also needs its own branch in RunMaterial, because the names are compared there one by
// one and the last command is reached without a comparison.
const Command kCommands[] = {
    {"build", "SOURCE OUT.dat [--cache DIR] [--base ARCHIVE] [--jobs N] [--content DIR] [--allow-long]", 2, 0,
     {"--cache", "--base", "--jobs", "--content"},
     "Builds the archive OUT.dat from the folder SOURCE: its scenario text kwz_Nomiga.txt (UTF-8, the\n"
     "line formats the module reads; lines starting with # are comments) and the photographs and\n"
     "recordings anywhere below it, named by the words of the scenario (koń.jpg, koń.wav,\n"
     "koń galopuje.m4a; letter case and \"_\" for a blank do not matter).\n"
     "Files are read by what they are, whatever their names say. Photographs (JPEG, PNG, WebP, HEIC)\n"
     "are turned upright, their colour profile applied (to sRGB), fitted into 1024 x 768, stripped of\n"
     "all metadata (GPS position, camera, dates) and saved as baseline JPEG. Recordings (WAV, MP3,\n"
     "OGG, M4A, AAC, FLAC, Opus) become 16-bit mono PCM waves at 22,050 Hz with the silence at both\n"
     "ends trimmed (relative to the recording's own level, a margin kept around the word) and the\n"
     "loudness brought to -20 LUFS (peaks below -1 dBTP); a recording that is clipped, noisy or very\n"
     "quiet is warned about, and one longer than 10 s is refused (a word, not a story) unless\n"
     "--allow-long. Every recording the scenario needs that the folder lacks is synthesized with\n"
     "espeak-ng's Polish voice and listed in the summary. The clock and speaker bitmaps, the\n"
     "instruction, the time-out and the verdict sounds come from the sample archive (--base, by\n"
     "default kwz_Nomiga.dat beside this program) unless the folder has files of the same names\n"
     "(std/clock_0_00.bmp, _ping_dobrze.wav ...).\n"
     "Converted files are kept in a cache (--cache, by default ~/.cache/nomiga-material), so a\n"
     "second build reuses them; the same sources give the same archive, byte for byte. --jobs: how\n"
     "many conversions run at once (0 or left out: the cores, at most 8). --content: also write every\n"
     "entry as a file below DIR, named by its entry name (a new or empty folder, or one an earlier\n"
     "--content made). Progress goes to standard error.\n"
     "Any fault (an unreadable photograph or recording, a scenario line the module would skip, two\n"
     "files with the same name, a missing photograph) is named with its file, and nothing is written\n"
     "to OUT.dat: the archive is written to a file of its own beside it and renamed when complete, so\n"
     "a failed or interrupted build (Ctrl-C) leaves the one before as it was. A file whose name has no\n"
     "Windows-1250 form and two items alike in a block are warned about.\n",
     {"--allow-long"}},
    {"start", "SOURCE [--base ARCHIVE]", 1, 0, {"--base"},
     "Writes a folder to begin from: the sample scenario as kwz_Nomiga.txt with a short guide in\n"
     "Polish at its top, and the sample's photographs (zdjęcia/) and recordings (nagrania/). Build it\n"
     "as it is, then change it item by item. SOURCE must not exist or be empty.\n"},
    {"add", "SOURCE --block N WORD PHOTO [RECORDING] [--phrase TEXT] [--replace]", 3, 1, {"--block", "--phrase"},
     "Adds one item to block N (1 to 44, as the scenario's POZIOM and ZESTAWY lines count) of the\n"
     "folder's scenario, its line written in the block's format: WORD is the name to be said, PHOTO\n"
     "its photograph and RECORDING (optional; synthesized when left out) the name spoken. Both files\n"
     "are copied in under the word's name (zdjęcia/, nagrania/). --phrase: the association phrase\n"
     "(naming blocks: \"koń galopuje\"), the word that goes with the name (blocks 12 to 17 and 28:\n"
     "\"szczeka\", \"do zębów\"; block 27: \"jak niebo\"), or the words before the name (the case\n"
     "blocks 29 to 44: \"Widzę\"); needed in all of these. Both files are read first: one that\n"
     "cannot be used changes nothing. A word the block already has, or whose photograph or recording\n"
     "the folder has, is refused; --replace puts the new files in place of the old, for every item\n"
     "that names the word (a word the block has gets no second line).\n",
     {"--replace"}},
    {"check", "ARCHIVE", 1, 0, {},
     "Checks that every entry's bytes lie inside the file and decode (photographs, bitmaps,\n"
     "recordings), loads the scenario of ARCHIVE with the module's own loader, checks it has the\n"
     "module's 44 blocks, and runs its resource check: prints every damaged entry, every scenario\n"
     "line the module skips, with the reason, and every missing picture and recording by block and\n"
     "item. Exit status 1 when anything is damaged, missing or skipped.\n"},
    {"sheet", "ARCHIVE OUT.png|OUT.pdf", 2, 0, {},
     "Draws a contact sheet of every item of ARCHIVE, block by block: the picture (never enlarged past\n"
     "its own size) with its name and the hint texts under it (first letter, first syllable,\n"
     "association). A PDF has A4 pages, each block starting on a page of its own.\n"},
};

// Handed to ChooseCommand as a function, so its signature has to stay one that ChooseCommand can
// call.
void usage(std::ostream& os)
{
    tools::WriteUsage(os, "nomiga-material",
                      "Makes the naming exercise's material from a therapist's own photographs and recordings.",
                      kCommands,
                      "Exit status: 0 success; 1 a fault in the material, or something missing; 2 a command line\n"
                      "that is not understood, or an archive that cannot be read.\n");
}

// Written to the output stream when help was asked for, and to the error stream after a fault in
// the arguments. The help text brings its own final newline, so none is added.
void commandHelp(std::ostream& os, const Command& c)
{
    os << "Usage: nomiga-material " << c.name << ' ' << c.args << "\n\n" << c.help;
}

std::string defaultCache()
{
    // A variable that is set but empty counts as unset. Otherwise an empty XDG_CACHE_HOME would
    // give "/nomiga-material", a folder at the root of the file system.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/nomiga-material";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/nomiga-material";
    // With neither variable the cache is relative, so it depends on the folder the program is run
    // from.
    return ".nomiga-material-cache";
}

int defaultJobs()
{
    // hardware_concurrency may return 0 when the number is not known, and the lower bound turns
    // that into one job. 4 cores give 4 jobs, 16 give 8.
    unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 8u));
}

} // namespace
} // namespace material

int RunMaterial(const std::vector<std::string>& args, const std::string& self, std::ostream& out, std::ostream& err)
{
    using namespace material;
    int status = 0;
    const Command* command =
        tools::ChooseCommand<Command>(args, kCommands, "nomiga-material", usage, kExitUsage, out, err, status);
    // Without a command there is nothing to run, and the status to return is the one ChooseCommand
    // was given to fill in.
    if (!command)
        return status;
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    // Starts at 1 because args[0] is the command's name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Acted on as soon as it is reached: a fault further left is reported first, and whatever
        // stands to the right is not looked at.
        if (a == "--help" || a == "-h") {
            commandHelp(out, *command);
            return 0;
        }
        // Flags are matched before options and as whole words. "--allow-long=1" therefore does not
        // match here and is refused below as an unknown option. The stored "1" is only a marker,
        // as later code asks just whether the key is there.
        if (std::find(command->flags.begin(), command->flags.end(), a) != command->flags.end()) {
            options[a] = "1";
            continue;
        }
        // A bare "--" is too short for this test and counts as a positional argument, as does a
        // word with a single dash other than -h.
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::string name = a, value;
            bool inline_ = false;
            // Split at the first "=", so "--phrase=a=b" gives the value "a=b". "--cache=" gives an
            // empty value, and inline_ keeps the next word from being taken in its place.
            if (auto eq = a.find('='); eq != std::string::npos) {
                name = a.substr(0, eq);
                value = a.substr(eq + 1);
                inline_ = true;
            }
            if (std::find(command->options.begin(), command->options.end(), name) == command->options.end()) {
                err << "nomiga-material: " << command->name << ": unknown option '" << name << "'\n";
                commandHelp(err, *command);
                return kExitUsage;
            }
            if (!inline_) {
                if (i + 1 >= args.size()) {
                    err << "nomiga-material: " << command->name << ": " << name << " needs a value\n";
                    return kExitUsage;
                }
                // The next word is the value whatever it looks like, and the increment keeps the
                // loop from reading it again.
                value = args[++i];
            }
            // An option given twice keeps its last value.
            options[name] = value;
        } else {
            positional.push_back(a);
        }
    }
    std::size_t want = command->positional;
    // For add the row has 3 required and 1 optional, so 3 or 4 words pass. The table cannot mark
    // an option as required, hence the separate test for --block. The indexing of positional below
    // relies on these bounds.
    if (positional.size() < want || positional.size() > want + command->optional ||
        (command->name == "add" && !options.count("--block"))) {
        err << "nomiga-material: " << command->name << ": expected " << command->args << '\n';
        commandHelp(err, *command);
        return kExitUsage;
    }
    std::string base = options.count("--base") ? options["--base"] : self + "/kwz_Nomiga.dat";
    try {
        std::string_view name = command->name;
        if (name == "build") {
            BuildOptions o;
            o.source = positional[0];
            o.out = positional[1];
            o.cache = options.count("--cache") ? options["--cache"] : defaultCache();
            o.base = base;
            if (options.count("--content"))
                o.content = options["--content"];
            o.allowLong = options.count("--allow-long") > 0;
            o.jobs = defaultJobs();
            if (options.count("--jobs")) {
                try {
                    o.jobs = std::stoi(options["--jobs"]);
                } catch (const std::exception&) {
                    // Text that is not a number, or one too large for an int, becomes -1 and so
                    // gets the same message as a number out of range.
                    o.jobs = -1;
                }
                if (o.jobs < 0 || o.jobs > 64) {
                    err << "nomiga-material: build: --jobs wants a number from 0 to 64\n";
                    return kExitUsage;
                }
                if (o.jobs == 0)
                    o.jobs = defaultJobs();
            }
            return BuildCommand(o, out, err);
        }
        if (name == "check")
            return CheckCommand(positional[0], out, err);
        if (name == "start")
            return StartCommand(positional[0], base, out, err);
        if (name == "sheet")
            return SheetCommand(positional[0], positional[1], out, err);
        // Only add is left here, since each other command in the table has returned above.
        AddRequest r;
        r.source = positional[0];
        r.word = positional[1];
        r.photo = positional[2];
        // The recording is the one optional word; without it the field stays as AddRequest
        // initialises it.
        if (positional.size() > 3)
            r.recording = positional[3];
        r.phrase = options.count("--phrase") ? options["--phrase"] : "";
        r.replace = options.count("--replace") > 0;
        // The key is certain to exist, because add without --block was refused above.
        const std::string& block = options["--block"];
        std::size_t used = 0;
        try {
            r.block = std::stoi(block, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The whole text has to be the number: "12" uses 2 of 2 characters and passes, "12a" uses
        // 2 of 3 and is refused. The test for 0 is needed for an empty value, where used and the
        // size would both be 0 and look like a match. Only the form is judged here; the number
        // itself goes on to AddCommand.
        if (used == 0 || used != block.size()) {
            err << "nomiga-material: add: --block wants the number of a block, 1 to 44 (as the scenario's POZIOM and "
                   "ZESTAWY lines count them), not '" << block << "'\n";
            return kExitUsage;
        }
        return AddCommand(r, out, err);
    } catch (const MaterialError& e) {
        err << "nomiga-material: " << command->name << ": " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "nomiga-material: " << command->name << ": " << e.what() << '\n';
        return 1;
    }
}
