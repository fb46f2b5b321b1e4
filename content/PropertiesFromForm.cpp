// The scenario and the settings page: the settings of a training are read from the page when it
// starts, and the page's parameter text goes into the results when it ends.

#include "content/Scenario.h"
#include "log/Log.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Numbers.h"

namespace {

AnsiString Bit(bool b)
{
    return b ? "1" : "0";
}

} // namespace

void CThisScenario::PropertiesFromForm()
{
    if (settingsPanel)
        settingsPanel->ReadSettings(settings, independentMode, setsMode, category);

    WriteLog(kLogTag, "Właściwości: "_a + PropertiesText());
}

AnsiString CThisScenario::PropertiesText() const
{
    const CThisProperties& s = settings;
    return "Poziom=" + IntToStr(s.level + 1) + ";" +
           "CzasTreningu=" + IntToStr(s.trainingTime) + ";" +
           "Zestawy=" + Bit(setsMode) + ";" +
           "Kategoria=" + IntToStr(category) + ";" +
           "PierwszaLitera=" + Bit(s.firstLetter) + ";" +
           "PierwszaSylaba=" + Bit(s.firstSyllable) + ";" +
           "Podpis=" + Bit(s.caption) + ";" +
           "Nazywanie=" + Bit(s.naming) + ";" +
           "Powtarzanie=" + Bit(s.repetition) + ";" +
           "Skojarzenie=" + Bit(s.association) + ";" +
           "PrezDzwSkojarz=" + Bit(s.auditoryAssociation) + ";" +
           "PrezDzwNazwy=" + Bit(s.auditoryName) + ";" +
           "Nadzorowany=" + Bit(s.supervised) + ";" +
           "Samodzielny=" + Bit(independentMode) + ";";
}

void CBaseScenario::FinishTraining(const std::function<AnsiString()>& propsText)
{
    if (propsText) {
        CScenarioResults::FinishTraining(propsText);
        return;
    }
    const CSettingsPage* page = settingsPanel;
    CScenarioResults::FinishTraining([page] { return page ? page->ParametersText() : AnsiString(); });
}
