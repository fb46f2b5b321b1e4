// Loading the scenario text into blocks, and the check of the resources it names.

#include "content/ResourceNames.h"
#include "content/Scenario.h"
#include "content/ScenarioText.h"
#include "log/Log.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Numbers.h"
#include "resdat/MemIStream.h"

bool CThisScenario::LoadScenario() { return ParseScenario(kScenarioEntryName); }

bool CThisScenario::ParseScenario(const AnsiString& name)
{
    if (archive.FindEntry(name) < 0) {
        WriteLog(kLogTag, "Wystąpił błąd przy ładowaniu zasobów."_a);
        return false;
    }
    WriteLog(kLogTag, "Rozpoczęcie ładowania zasobów."_a);
    try {
        // A load starts from no blocks, so that loading again does not add a second copy.
        levels.clear();
        int skipped = 0;
        ScenarioTextReader reader(levels, [&skipped](int line, ScenarioSkip why) {
            if (++skipped <= kSkippedLinesLogged)
                WriteLog(kLogTag, ScenarioSkipText(line, why));
        });
        {
            memistream text(archive, name);
            reader.Read(text.stream);
        }
        if (skipped > kSkippedLinesLogged)
            WriteLog(kLogTag, "Liczba pominiętych wierszy scenariusza: "_a + IntToStr(skipped) + ".");
        for (CPoziom<CCwNomiga>& level : levels)
            for (CCwNomiga& item : level.items)
                item.PreparePicturePath();
        for (CPoziom<CCwNomiga>& level : levels)
            for (CCwNomiga& item : level.items)
                BuildRecordings(item);
        WriteLog(kLogTag, "Ładowanie zasobów zakończone pomyślnie."_a);
        return true;
    } catch (...) {
        WriteLog(kLogTag, "Wystąpił błąd przy ładowaniu zasobów."_a);
        return false;
    }
}

void BuildRecordings(CCwNomiga& item)
{
    for (const AnsiString& n : item.names)
        item.AddRecording("w:\\" + n + ".wav");
    for (const AnsiString& p : item.phrases.empty() ? item.texts : item.phrases)
        item.AddRecording("w:\\" + p + ".wav");
    AnsiString joined;
    for (std::size_t i = 0; i < item.phrases.size(); ++i)
        joined += (i ? " " : "") + item.phrases[i];
    item.AddRecording("w:\\" + joined.Trim() + ".wav");
}

void CThisScenario::CheckResources()
{
    WriteLog(kLogTag, "Lista brakujących zasobów:"_a + MissingResourcesReport(archive, levels));
}
