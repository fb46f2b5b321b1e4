// The scenario loader on arbitrary text: the input is the scenario text entry of an archive
// that also holds a few pictures and recordings. A scenario object opens the archive, loads the
// text (ParseScenario), checks the resources it names (CheckResources), and every item loaded
// is turned into the caption and phrase pieces the training form shows, as a task would (the first
// items of each block).
//
// The scenario text is in the archive, so the load must succeed whatever the text holds: a
// false result means that something inside the loader raised.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "content/AktualneCw.h"
#include "content/Scenario.h"
#include "content/ScenarioText.h"
#include "fuzz/FuzzSupport.h"
#include "platform/sys/AppFolder.h"

namespace {

namespace fs = std::filesystem;

struct Setting {
    fuzz::MemoryFile file;
    fs::path logFolder;
    Setting()
    {
        fuzz::TheWorld();
        fs::path root = fuzz::ScratchFolder();
        fs::path app = root / "app";
        fs::create_directories(app);
        // The archive of the application folder is the in-memory file.
        fs::create_symlink(file.Path().c_str(), app / "kwz_Nomiga.dat");
        SetApplicationFolder(AnsiString(app.c_str()));
        fs::create_directories(root / "appdata" / "Vostrel" / "Orvanta");
        setenv("APPDATA", (root / "appdata").c_str(), 1);
        logFolder = root / "appdata" / "Vostrel" / "Orvanta" / "Log" / "kwz_Nomiga";
    }
    // The log grows by every load; only its writing is of interest.
    void ClearLog()
    {
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(logFolder, ec))
            fs::remove(f.path(), ec);
    }
};

// Pictures and recordings that scenario words may name: some are found, most are not.
const std::vector<std::pair<std::string, std::string>>& otherMembers()
{
    static const std::vector<std::pair<std::string, std::string>> members = {
        {"v:\\kot.jpg", "x"},
        {"fot\\pies.jpg", "x"},
        {"w:\\kot.wav", "x"},
        {"wav\\pies.wav", "x"},
        {"w:\\ma\xB3y kot.wav", "x"},
        {"w:\\.wav", "x"},
        {"wav\\_odmiana_rzeczownikow\\kota.wav", "x"},
    };
    return members;
}

// The first items of every block (the word tools target covers arbitrary words; here it is the
// shapes of items that each line format makes).
void showFirst(const CThisScenario& scenario)
{
    constexpr std::size_t kItemsShown = 2;
    CThisCwiczenie task;
    for (const auto& level : scenario.levels) {
        for (std::size_t k = 0; k < level.items.size() && k < kItemsShown; ++k) {
            const CCwNomiga& item = level.items[k];
            task.SetItem(item);
            for (HintKind kind : {HintKind::None, HintKind::FirstLetter, HintKind::FirstSyllable, HintKind::WholeName}) {
                task.CaptionHint(kind);
                for (int i = 0; i <= task.partsCount; ++i) {
                    std::size_t parts = task.GapPhraseParts(kind, i).size();
                    fuzz::Check(parts == 0 || parts == 2 || parts == 4, "gap phrase pieces");
                    fuzz::Check(task.TextParts(kind, i).size() == (kind == HintKind::None ? 0u : 2u), "text pieces");
                }
            }
        }
    }
}

// What every loaded item is, whatever line it came from: one name at most, never empty and
// never holding a separator, a picture path, a gap phrase beside every phrase, and the
// recordings the loader builds from its names, phrases (or texts) and all phrases together.
void checkItems(const CThisScenario& scenario, std::size_t size)
{
    std::size_t items = 0;
    for (const auto& level : scenario.levels) {
        for (const CCwNomiga& item : level.items) {
            ++items;
            std::string_view picture = item.picture.view();
            fuzz::Check(picture.starts_with("v:\\") && picture.ends_with(".jpg"), "picture path");
            fuzz::Check(item.names.size() <= 1, "more than one name");
            for (const AnsiString& name : item.names) {
                fuzz::Check(!name.IsEmpty() && name.Length() <= kScenarioTokenLimit, "name length");
                fuzz::Check(name.view().find_first_of(std::string_view(" \t\r\n\v\f\0", 7)) == std::string_view::npos,
                            "a separator inside a name");
            }
            fuzz::Check(item.gapPhrases.size() == item.phrases.size(), "gap phrases beside phrases");
            fuzz::Check(item.phrases.empty() || item.texts.empty(), "phrases and texts in one item");
            std::size_t spoken = item.phrases.empty() ? item.texts.size() : item.phrases.size();
            fuzz::Check(item.recordings.size() == item.names.size() + spoken + 1, "recordings");
            fuzz::Check(item.PartsCount() <= kScenarioTokensPerLine, "more parts than tokens");
        }
    }
    // An item per line at most, and a line takes at least two bytes.
    fuzz::Check(items <= size / 2 + 1, "more items than lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setting setting;
    auto members = otherMembers();
    members.emplace_back("kwz_Nomiga.txt", std::string(reinterpret_cast<const char*>(data), size));
    setting.file.Set(fuzz::ArchiveOf(members));

    CThisScenario scenario;
    fuzz::Check(scenario.archive.status == 0, "the archive did not open");
    bool loaded = scenario.LoadScenario();
    fuzz::Check(loaded, "the scenario text did not load");
    checkItems(scenario, size);
    scenario.CheckResources();
    showFirst(scenario);
    setting.ClearLog();
    return 0;
}
