// The module's settings page as a training reads and writes it: the settings of a training
// taken from the page's controls when it starts, the level, pace and category written back
// while it runs, and the page's parameter text for the results.

#include "settings/PanelSettingsPage.h"

#include <optional>

#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "platform/text/Numbers.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/UpDown.h"
#include "settings/PageControls.h"
#include "settings/ParList.h"
#include "settings/ThisPanelCont.h"

namespace {

// The controls of the page by their names before the module prefix. A control the page does not
// have, or one of another kind, is passed over: its setting stays as it was and nothing is
// written to it.
class NamedControls {
public:
    explicit NamedControls(const TWinControl* page) : page_(page) {}

    template <class T = TControl>
    T* Find(const char* name) const
    {
        return FindPageControlOf<T>(page_, AnsiString(kPageNamePrefix) + name);
    }
    // The decimal number of a control's text into `field` (plus `offset`); raises EConvertError
    // when the text is not a number, leaving `field` as it was.
    void Number(const char* name, int32_t& field, int offset = 0) const
    {
        if (TControl* c = Find(name))
            field = StrToInt(c->GetText()) + offset;
    }
    // A check box's or a radio button's state.
    std::optional<bool> Checked(const char* name) const
    {
        TControl* c = Find(name);
        if (auto* box = dynamic_cast<TCheckBox*>(c))
            return box->GetChecked();
        if (auto* radio = dynamic_cast<TRadioButton*>(c))
            return radio->GetChecked();
        return std::nullopt;
    }
    // A check box's state (a radio button of that name is passed over).
    std::optional<bool> BoxTicked(const char* name) const
    {
        if (auto* box = Find<TCheckBox>(name))
            return box->GetChecked();
        return std::nullopt;
    }
    void Flag(const char* name, bool& field) const
    {
        if (auto v = Checked(name))
            field = *v;
    }
    // How many of the two boxes are ticked, when the page has either.
    template <class T>
    void Count(const char* a, const char* b, T& field) const
    {
        auto x = Checked(a), y = Checked(b);
        if (x || y)
            field = static_cast<T>((x.value_or(false) ? 1 : 0) + (y.value_or(false) ? 1 : 0));
    }
    void Index(const char* name, int32_t& field, int offset = 0) const
    {
        if (auto* c = Find<TComboBox>(name))
            field = c->GetItemIndex() + offset;
    }

    // Writes raise no click events.
    void SetText(const char* name, const AnsiString& text) const
    {
        if (auto* edit = Find<TEdit>(name))
            edit->SetText(text);
    }
    void SetPosition(const char* name, int position) const
    {
        if (auto* upDown = Find<TUpDown>(name))
            upDown->SetPosition(position);
    }
    void SetIndex(const char* name, int index) const
    {
        if (auto* combo = Find<TComboBox>(name))
            combo->SetItemIndex(index);
    }

private:
    const TWinControl* page_;
};

} // namespace

void CPanelSettingsPage::ReadSettings(CThisProperties& settings, bool& independentMode, bool& setsMode,
                                      int32_t& category)
{
    NamedControls page(panel_);
    CThisProperties& s = settings;

    // The numbers in this order; a text that is no number keeps it and the ones after it as
    // they were.
    try {
        page.Number("EPoziom", s.level, -1);
        page.Number("ECzasTreningu", s.trainingTime);
        page.Number("ECzasReakcji", s.reactionTime);
        page.Number("EMinLiczbaZadan", s.minTasks);
        page.Number("EPoziomNizszy", s.thresholdDown);
        page.Number("EPoziomWyzszy", s.thresholdUp);
        page.Number("CBLiczbaPowtorzen", s.associationPresentations);
        page.Number("CBLiczbaPowt", s.repetitionPresentations);
    } catch (const EConvertError&) {
        ShowMessage("Błąd w PropertiesFromForm()."_a);
    }

    // A time switched off is as good as none: 1380 minutes or seconds.
    if (auto on = page.Checked("CkCzasReakcji")) {
        if (!*on)
            s.reactionTime = 1380;
        s.reactionTimeOn = *on;
    }
    if (auto on = page.Checked("CkCzasTreningu"); on && !*on)
        s.trainingTime = 1380;

    page.Count("CkKlawiatura", "CkPanel", s.keysInput);
    page.Flag("CkEkran", s.touchInput);
    page.Count("CkMysz", "CkEkran", s.pointerInput);

    page.Flag("CkInformacjaWzrokowa", s.visualFeedback);
    page.Flag("CkInformacjaSluchowa", s.auditoryFeedback);
    page.Flag("CkInformacjaZmianyPoziomu", s.levelChangeFeedback);

    page.Index("CBInfoPanel", s.infoPanel);
    page.Index("CBSzybkosc", s.pace, 1);

    page.Flag("CkLitera", s.firstLetter);
    page.Flag("CkSylaba", s.firstSyllable);
    page.Flag("CkPodpis", s.caption);

    page.Flag("RBNazywanie", s.naming);
    page.Flag("RBPowtarzanie", s.repetition);
    page.Flag("CkSkojarzenie", s.association);
    if (auto a = page.Checked("CkSkojarzenie"), p = page.Checked("CkPrezentacjaSluchowaSkojarzenia"); a || p)
        s.auditoryAssociation = a.value_or(false) && p.value_or(false);
    page.Flag("CkPrezentacjaSluchowaNazwy", s.auditoryName);

    page.Flag("RBNadzorowany", s.supervised);
    page.Flag("RBSamodzielny", independentMode);

    page.Flag("CkZestawy", setsMode);
    page.Index("CBKategoria", category, 1);
}

void CPanelSettingsPage::ShowLevelAndPace(int32_t level, int32_t pace)
{
    NamedControls page(panel_);
    page.SetText("EPoziom", IntToStr(level + 1));
    page.SetPosition("UDPoziom", level + 1);
    page.SetIndex("CBSzybkosc", pace - 1);
}

void CPanelSettingsPage::ShowCategory(int32_t category)
{
    NamedControls(panel_).SetIndex("CBKategoria", category - 1);
}

std::optional<bool> CPanelSettingsPage::AuditoryAssociationTicked() const
{
    return NamedControls(panel_).BoxTicked("CkPrezentacjaSluchowaSkojarzenia");
}

std::optional<bool> CPanelSettingsPage::AuditoryNameTicked() const
{
    return NamedControls(panel_).BoxTicked("CkPrezentacjaSluchowaNazwy");
}

AnsiString CPanelSettingsPage::ParametersText() const
{
    return PageParametersText(panel_);
}
