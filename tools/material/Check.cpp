#include "tools/material/Check.h"

#include "content/ResourceNames.h"
#include "content/Scenario.h"
#include "platform/text/Cp1250.h"
#include "resdat/MemIStream.h"
#include "resdat/ResDatFile.h"
#include "tools/material/Needs.h"
#include "tools/material/ScenarioSource.h"

namespace material {

bool LoadArchiveScenario(RESDATFILE& archive, std::vector<CPoziom<CCwNomiga>>& levels,
                         std::vector<std::pair<int, int>>* skipped)
{
    AnsiString name(kScenarioEntryName);
    if (archive.FindEntry(name) < 0)
        return false;
    memistream text(archive, name);
    ReadScenarioText(text.stream, levels, [&](int line, ScenarioSkip why) {
        if (skipped)
            skipped->emplace_back(line, static_cast<int>(why));
    });
    return true;
}

int CheckCommand(const fs::path& path, std::ostream& out, std::ostream& err)
{
    if (!IsRepresentable(path.string())) {
        err << "nomiga-material: check: the path '" << path.string() << "' has characters outside Windows-1250\n";
        return 2;
    }
    RESDATFILE archive(Utf8ToAnsi(path.string()));
    if (archive.status != 0) {
        err << "nomiga-material: check: cannot open the archive '" << path.string() << "'\n";
        return 2;
    }
    std::vector<CPoziom<CCwNomiga>> levels;
    std::vector<std::pair<int, int>> skipped;
    if (!LoadArchiveScenario(archive, levels, &skipped)) {
        err << "nomiga-material: check: '" << path.string() << "' holds no " << kScenarioEntryName << '\n';
        return 2;
    }
    int items = 0;
    for (const auto& level : levels)
        items += level.Size();
    out << path.string() << ": " << levels.size() << " blocks, " << items << " items\n";
    for (const auto& [line, why] : skipped)
        out << "skipped: line " << line << " of the scenario: " << SkipReason(why) << '\n';
    std::vector<ReportLine> missing = ParseMissingReport(MissingResourcesReport(archive, levels));
    for (const ReportLine& m : missing) {
        const CCwNomiga& item = levels[static_cast<std::size_t>(m.block)].ItemAt(m.item);
        out << "missing: block " << m.block + 1 << ", item " << m.item + 1 << " (" << AnsiToUtf8(item.NameAt(0))
            << "): " << AnsiToUtf8(m.name) << '\n';
    }
    if (skipped.empty() && missing.empty())
        out << "nothing skipped, nothing missing\n";
    else
        out << skipped.size() << " lines skipped, " << missing.size() << " pictures and recordings missing\n";
    return skipped.empty() && missing.empty() ? 0 : 1;
}

} // namespace material
