// The basic settings group: level, training time, reaction time, corrections, the optional
// minimum-tasks and extra-presentations rows, what the information bar shows, and the pace.

#include "platform/text/Cp1250.h"
#include "settings/BasePanelCont.h"

namespace {

constexpr int kGroupWidth = 200;

// One row of the group with a number: its caption is a check box when the row can be switched
// off, otherwise a plain label (the check box then exists hidden and keeps its tick).
struct NumberRow {
    // The first four strings are control names without the page's prefix. CPanelSettingsPage looks
    // some of them up by the same strings and silently passes over a name it does not find, so a
    // rename on one side alone leaves that setting unread.
    const char* check;
    const char* label;
    const char* edit;
    const char* upDown;
    const char* caption;
    int min, max, position;
    // Given apart from `position`, so the two have to agree, as in 30 and "30".
    const char* text;
    bool checked;
    const char* hint;
};

} // namespace

// Builds the group from top to bottom, with `slot` counting the rows placed so far. A negative
// height or row step asks for a computed one.
void CBasePanelCont::CreateBasicGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour, int height,
                                      int rowStep)
{
    const int W = kGroupWidth;
    // Five rows are always there: four numbers and the pace. An optional row counted here must
    // also advance `slot` below, or the default height and step no longer fit what is drawn.
    int rows = 5 + (hasMinTasksRow ? 1 : 0) + (hasExtraPresentationsRow ? 1 : 0) + (hasInfoPanelRow ? 1 : 0);
    if (height < 0)
        height = 25 * rows + 27;
    // The extra 1.3 rows leave room above the first row and below the last. With five rows the
    // height is 25 * 5 + 27 = 152 and the step 152 / 6.3, cut to 24.
    if (rowStep < 0)
        rowStep = static_cast<int>(static_cast<float>(height) / (static_cast<float>(rows) + 1.3f));
    const int k = rowStep;

    basicGroup = CreateGroupPanel(pagePanel, owner, groupColour, "Ustawienia podstawowe", 15, 15, W, height, basicRect,
                                  basicTitle);
    basicGroup->Hint = "Ustawienia podstawowe.";

    const int captionLeft = W / 12;
    // Multiplied before dividing, since 4 / 6 alone is 0 in integers: 200 * 4 / 6 = 133. The box
    // ends at 16 + 133 = 149, just before the edit at 153.
    const int checkWidth = W * 4 / 6;
    const int editLeft = W - 47;
    const int upDownLeft = W - 22;
    int slot = 0;

    // The last four parameters are references to the members, so a call fills them as it builds
    // the row. `slot` is raised first: with a step of 24 the first row starts at 24 + 5 = 29.
    auto numberRow = [&](const NumberRow& r, bool switchable, TCheckBox*& ck, TLabel*& lb, TEdit*& ed,
                         TUpDown*& ud) {
        ++slot;
        int top = slot * k + 5;
        ck = NewCheckBox(owner, basicGroup, r.check, r.caption, captionLeft, top, checkWidth, groupColour, r.checked);
        lb = NewLabel(owner, basicGroup, r.label, r.caption, captionLeft, top, groupColour);
        ck->Visible = switchable;
        lb->Visible = !switchable;
        ed = NewEdit(owner, basicGroup, r.edit, r.text, editLeft, 25);
        ud = NewUpDown(owner, basicGroup, r.upDown, ed, upDownLeft, r.min, r.max, r.position);
        // Centred on the check box, shown or not, so that every row sits alike and the
        // up-downs, as high as the row step, tile without overlap.
        CentreOn(ed, ck);
        CentreOn(ud, ck);
        ck->Hint = r.hint;
        ed->Hint = r.hint;
        ud->Hint = r.hint;
        AddSwitchRow(ck, ed, ud);
        // Run by hand once the row is registered, so that the handler also sees the starting tick;
        // the reaction time, for example, starts unticked.
        OnRowSwitchClick(ck);
    };

    numberRow({"CkPoziom", "LPoziom", "EPoziom", "UDPoziom", "Poziom trudności"_a, 1, 100, 1, "1", true,
               "Początkowy poziom trudności."_a},
              levelSwitchable, CkPoziom, LPoziom, EPoziom, UDPoziom);
    // Needs the edit and up-down just created. On leaving the edit, a text that is not all digits
    // or lies outside the up-down's range, such as 120 here, brings a message and restores the
    // text the edit had when it was entered.
    ValidateNumber(EPoziom, UDPoziom);

    numberRow({"CkCzasTreningu", "LCzasTreningu", "ECzasTreningu", "UDCzasTreningu", "Czas treningu [min]", 5, 60, 30,
               "30", true, "Ilość czasu przeznaczonego na trening."_a},
              trainingTimeSwitchable, CkCzasTreningu, LCzasTreningu, ECzasTreningu, UDCzasTreningu);
    ValidateNumber(ECzasTreningu, UDCzasTreningu);

    numberRow({"CkCzasReakcji", "LCzasReakcji", "ECzasReakcji", "UDCzasReakcji", "Czas reakcji [min]", 1, 5, 3, "3",
               false, "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania."_a},
              reactionTimeSwitchable, CkCzasReakcji, LCzasReakcji, ECzasReakcji, UDCzasReakcji);
    ValidateNumber(ECzasReakcji, UDCzasReakcji);

    numberRow({"CkLiczbaPoprawek", "LLiczbaPoprawek", "ELiczbaPoprawek", "UDLiczbaPoprawek", "Liczba poprawień"_a, 1,
               3, 2, "2", true, "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania."_a},
              correctionsSwitchable, CkLiczbaPoprawek, LLiczbaPoprawek, ELiczbaPoprawek, UDLiczbaPoprawek);
    ValidateNumber(ELiczbaPoprawek, UDLiczbaPoprawek);

    if (hasMinTasksRow) {
        // Never switchable: an unnamed label, the edit and its up-down.
        ++slot;
        const AnsiString hint = "Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu."_a;
        minTasksLabel = NewLabel(owner, basicGroup, nullptr, "Min. liczba zadań"_a, captionLeft, slot * k + 5,
                                 groupColour);
        minTasksLabel->AutoSize = false;
        minTasksLabel->Width = W * 4 / 5;
        EMinLiczbaZadan = NewEdit(owner, basicGroup, "EMinLiczbaZadan", "1", editLeft, 25);
        UDMinLiczbaZadan = NewUpDown(owner, basicGroup, "UDMinLiczbaZadan", EMinLiczbaZadan, upDownLeft, 1, 100, 1);
        CentreOn(EMinLiczbaZadan, minTasksLabel);
        CentreOn(UDMinLiczbaZadan, minTasksLabel);
        minTasksLabel->Hint = hint;
        EMinLiczbaZadan->Hint = hint;
        UDMinLiczbaZadan->Hint = hint;
        ValidateNumber(EMinLiczbaZadan, UDMinLiczbaZadan);
    }

    if (hasExtraPresentationsRow) {
        numberRow({"CkLiczbaPowtPrez", "LLiczbaPowtPrez", "ELiczbaPowtPrez", "UDLiczbaPowtPrez",
                   "Dod. prez. słuch."_a, 0, 4, 2, "2", true,
                   "Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla pojedyńczego zadania."_a},
                  extraPresentationsSwitchable, CkLiczbaPowtPrez, LLiczbaPowtPrez, ELiczbaPowtPrez, UDLiczbaPowtPrez);
        // With no typing possible, this row goes without ValidateNumber.
        ELiczbaPowtPrez->ReadOnly = true;   // changed only with the arrows
    }

    const int dropDownLeft = captionLeft + 100;
    auto dropDown = [&](const char* name, std::initializer_list<const char*> items) {
        TComboBox* c = NewDropDown(owner, basicGroup, name, items, 1);
        if (fontSize > 0)
            c->Font->Size = fontSize;
        // The top of 0 is provisional: each caller places the list on its own row afterwards.
        c->SetBounds(dropDownLeft, 0, 80, 24);
        return c;
    };

    if (hasInfoPanelRow) {
        ++slot;
        const AnsiString hint = "Informacja wyswietlana na pasku\nkontrolnym cwiczenia.";
        infoPanelLabel = NewLabel(owner, basicGroup, nullptr, "Informacja", captionLeft, slot * k + 6, groupColour);
        // ReadSettings stores the index itself, 0 for "brak" to 2 for "wszystko", so the order of
        // the entries is part of the setting.
        CBInfoPanel = dropDown("CBInfoPanel", {"brak", "poziom", "wszystko"});
        CentreOn(CBInfoPanel, infoPanelLabel);
        infoPanelLabel->Hint = hint;
        CBInfoPanel->Hint = hint;
    }

    ++slot;
    const AnsiString paceHint = "Opóźnienia pomiędzy zdarzeniami podczas zadania."_a;
    LSzybkosc = NewLabel(owner, basicGroup, "LSzybkosc", "Tempo zadania", captionLeft, slot * k + 6, groupColour);
    // Here the setting is the index plus one: "wolne" is 1 and "szybkie" 3. ShowLevelAndPace
    // subtracts the one again when it writes the pace back.
    CBSzybkosc = dropDown("CBSzybkosc", {"wolne", "normalne", "szybkie"});
    CBSzybkosc->Top = slot * k + 4;
    LSzybkosc->Hint = paceHint;
    CBSzybkosc->Hint = paceHint;
}
