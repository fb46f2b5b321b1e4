/*
 * Fills a new source folder from the sample archive: the scenario as UTF-8 text behind the guide,
 * then the photographs and recordings its items name. The target folder and the archive are
 * checked before any folder is made, so a refusal at that point leaves no half-started source. The
 * scenario is also loaded as levels, and the entries those levels need decide which media are
 * copied out. A failed write ends the run with status 1, and the files written by then stay.
 */
#include "tools/material/Start.h"

#include <fstream>
#include <set>
#include <system_error>

#include "content/Scenario.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"
#include "tools/material/Check.h"
#include "tools/material/Needs.h"
#include "tools/material/Scratch.h"

namespace material {

// The header's extern declaration gives this const external linkage; without that include it would
// be private to this file. Each line starts with "#" so that the guide can stand in front of the
// scenario as comments, and the closing blank line separates the two.
const char* const kGuide =
    "# Materiał ćwiczenia nazywania: ten scenariusz, zdjęcia w zdjęcia/ i nagrania w nagrania/.\n"
    "#\n"
    "# Własny materiał w pięciu krokach:\n"
    "#  1. Zdjęcie nazwij słowem ze scenariusza i połóż w zdjęcia/: koń.jpg (albo .png, .webp, .heic).\n"
    "#  2. Nagranie nazwij tak samo i połóż w nagrania/: koń.wav (albo .mp3, .ogg, .m4a).\n"
    "#     Brakujące nagrania utworzy syntezator mowy; lista pojawi się po zbudowaniu.\n"
    "#  3. Nowy element: nomiga-material add FOLDER --block N SŁOWO ZDJĘCIE [NAGRANIE]\n"
    "#     albo dopisz wiersz w bloku, w takim formacie jak wiersze obok.\n"
    "#  4. Zbuduj archiwum: nomiga-material build FOLDER kwz_Nomiga.dat\n"
    "#  5. Obejrzyj arkusz: nomiga-material sheet kwz_Nomiga.dat arkusz.pdf\n"
    "#\n"
    "# Bloki liczy się od 1: każdy wiersz POZIOM lub ZESTAWY otwiera następny; ma ich być 44,\n"
    "# w tej kolejności. Pierwsze słowo wiersza to jego numer. \"_\" to odstęp wewnątrz słowa.\n"
    "#  bloki 1-14 (POZIOM 1-14), 18-26 i 28 (ZESTAWY 1-9 i 11):  numer skojarzenie nazwa zdjęcie\n"
    "#      \"1 |kot_mruczy kot kot\": \"|\" ukrywa w podpowiedzi to, co stoi przed \"_\"\n"
    "#  bloki 15-17 (POZIOM 15-17):  numer nazwa skojarzenie zdjęcie    \"1 pies szczeka pies\"\n"
    "#  blok 27 (ZESTAWY 10):  numer *nazwa skojarzenie *zdjęcie    \"1 *czerwony jak_pomidor *czerwony\"\n"
    "#  bloki 29-44 (POZIOM 18-33):  numer słowa nazwa (zdjęcie)    \"1 Widzę kota (kot)\"\n"
    "# Wiersze zaczynające się od \"#\" to komentarze: program je pomija.\n"
    "\n";

namespace {

bool emptyOrMissing(const fs::path& p)
{
    // A path that is a plain file is never "empty" here, even at zero bytes, because the directory
    // test comes first.
    std::error_code ec;
    if (!fs::exists(p, ec))
        return true;
    return fs::is_directory(p, ec) && fs::is_empty(p, ec);
}

// A word as a file name of its own: no folders, nothing hidden.
bool plainFileName(const std::string& name)
{
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

} // namespace

int StartCommand(const fs::path& source, const fs::path& base, std::ostream& out, std::ostream& err)
{
    if (!emptyOrMissing(source)) {
        err << "nomiga-material: start: '" << source.string() << "' exists and is not empty; choose a new folder\n";
        return 1;
    }
    // A path that Windows-1250 cannot spell, an archive that does not open and one without the
    // scenario entry all end in the same message. FindEntry is asked only when status is 0.
    RESDATFILE archive(IsRepresentable(base.string()) ? Utf8ToAnsi(base.string()) : AnsiString());
    int text = archive.status == 0 ? archive.FindEntry(AnsiString(kScenarioEntryName)) : -1;
    if (text < 0) {
        err << "nomiga-material: start: cannot read the sample archive '" << base.string() << "' (--base)\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(source / "zdjęcia", ec);
    fs::create_directories(source / "nagrania", ec);
    if (ec) {
        err << "nomiga-material: start: cannot create '" << source.string() << "': " << ec.message() << '\n';
        return 1;
    }
    std::vector<char> bytes = archive.ReadEntry(text);
    {
        std::ofstream f(source / kScenarioFile, std::ios::binary);
        // The entry is converted from Windows-1250, since the guide before it is UTF-8 and one
        // file must not mix the two encodings.
        f << kGuide << AnsiToUtf8(std::string_view(bytes.data(), bytes.size()));
        if (!f) {
            err << "nomiga-material: start: cannot write '" << (source / kScenarioFile).string() << "'\n";
            return 1;
        }
    }
    // Every photograph and recording the scenario's items name, under the words a person would
    // give them; the training form's own entries stay with the sample.
    std::vector<CPoziom<CCwNomiga>> levels;
    LoadArchiveScenario(archive, levels);
    Scratch scratch;
    std::set<std::string> written;
    int photos = 0, recordings = 0;
    for (const NeededEntry& need : NeededEntries(levels, scratch.path())) {
        // A negative block is turned into the same -1 as a missing entry, so both are passed over
        // below without a message or a count.
        int index = need.block >= 0 ? archive.FindEntry(need.name) : -1;
        if (index < 0 || !plainFileName(need.words))
            continue;
        bool photo = need.kind == MediaKind::Photo;
        fs::path to = source / (photo ? "zdjęcia" : "nagrania") / (need.words + (photo ? ".jpg" : ".wav"));
        // The extension is part of what is remembered: one key may give both a .jpg and a .wav,
        // but a second .wav for it is skipped before its data are read or counted.
        if (!written.insert(need.key + (photo ? ".jpg" : ".wav")).second)
            continue;  // a declension recording that is also a plain one
        std::vector<char> data = archive.ReadEntry(index);
        std::ofstream f(to, std::ios::binary);
        f.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!f) {
            err << "nomiga-material: start: cannot write '" << to.string() << "'\n";
            return 1;
        }
        (photo ? photos : recordings)++;
    }
    out << source.string() << ": the sample scenario (" << kScenarioFile << "), " << photos << " photographs in zdjęcia/, "
        << recordings << " recordings in nagrania/\n";
    return 0;
}

} // namespace material
