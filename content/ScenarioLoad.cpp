// Loading the scenario text into blocks, and the check of the resources it names.

#include <exception>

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
    // The entry is looked up before anything is cleared, so a missing one leaves the blocks of an
    // earlier load in place.
    if (archive.FindEntry(name) < 0) {
        WriteLog(kLogTag, "Wystąpił błąd przy ładowaniu zasobów."_a);
        return false;
    }
    WriteLog(kLogTag, "Rozpoczęcie ładowania zasobów."_a);
    try {
        int skipped = 0;
        {
            memistream text(archive, name);
            ReadScenarioText(text.stream, levels, [&skipped](int line, ScenarioSkip why) {
                // Every skipped line is counted, but only the first 50 are named: with 53 skipped,
                // the log gets 50 single lines and then one with the total of 53.
                if (++skipped <= kSkippedLinesLogged)
                    WriteLog(kLogTag, ScenarioSkipText(line, why));
            });
        }
        if (skipped > kSkippedLinesLogged)
            WriteLog(kLogTag, "Liczba pominiętych wierszy scenariusza: "_a + IntToStr(skipped) + ".");
        WriteLog(kLogTag, "Ładowanie zasobów zakończone pomyślnie."_a);
        return true;
    } catch (const std::exception& e) {
        // The blocks read so far stay; the log says that the load failed and why.
        WriteLog(kLogTag, "Wystąpił błąd przy ładowaniu zasobów."_a);
        WriteLog(kLogTag, AnsiString(e.what()));
        return false;
    }
}

void ReadScenarioText(std::istream& text, std::vector<CPoziom<CCwNomiga>>& levels,
                      const ScenarioTextReader::SkipHandler& onSkip)
{
    // A load starts from no blocks, so that loading again does not add a second copy.
    levels.clear();
    // One reader takes the whole text, because its line count and its numbering of repeated texts
    // run on from line to line.
    ScenarioTextReader reader(levels, onSkip);
    reader.Read(text);
    for (CPoziom<CCwNomiga>& level : levels)
        for (CCwNomiga& item : level.items)
            item.PreparePicturePath();
    for (CPoziom<CCwNomiga>& level : levels)
        for (CCwNomiga& item : level.items)
            BuildRecordings(item);
}

void BuildRecordings(CCwNomiga& item)
{
    for (const AnsiString& n : item.names)
        item.AddRecording("w:\\" + n + ".wav");
    // Texts stand in only when the item has no phrases at all; the two are not mixed.
    for (const AnsiString& p : item.phrases.empty() ? item.texts : item.phrases)
        item.AddRecording("w:\\" + p + ".wav");
    // Phrases "ma" and "kota" give "ma.wav" and "kota.wav" above and "ma kota.wav" from here. The
    // trim matters when the first or last phrase is empty or blank after cleaning, which would
    // leave a blank at the edge of the file name.
    AnsiString joined;
    for (std::size_t i = 0; i < item.phrases.size(); ++i)
        joined += (i ? " " : "") + item.phrases[i];
    item.AddRecording("w:\\" + joined.Trim() + ".wav");
}

void CThisScenario::CheckResources()
{
    WriteLog(kLogTag, "Lista brakujących zasobów:"_a + MissingResourcesReport(archive, levels));
}
