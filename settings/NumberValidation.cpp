// The numeric edits of the page: checked when the user leaves them, and the coupling of the two
// difficulty thresholds.

#include <algorithm>
#include <cstdint>

#include "platform/text/Cp1250.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "settings/BasePanelCont.h"

namespace {

// The number an edit shows; an edit that holds no number counts as its up-down's position.
int EditNumber(const TEdit* edit, const TUpDown* upDown)
{
    int v;
    if (TryStrToInt(edit->GetText(), v))
        return v;
    return upDown ? upDown->GetPosition() : 0;
}

// Whether `t` is one or more of the ten decimal digits and nothing else.
bool AllDigits(const AnsiString& t)
{
    if (t.IsEmpty())
        return false;
    for (char c : t.view())
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Both thresholds into their edits, and the band between them when the page shows it.
void ShowThresholds(TEdit* upperEdit, TEdit* lowerEdit, TEdit* bandEdit, int upper, int lower)
{
    upperEdit->Text = IntToStr(upper);
    lowerEdit->Text = IntToStr(lower);
    if (bandEdit)
        bandEdit->Text = IntToStr(lower + 1) + "-" + IntToStr(upper - 1);
}

} // namespace

void CBasePanelCont::ValidateNumber(TEdit* edit, TUpDown* upDown)
{
    validated_.push_back({edit, upDown});
    edit->OnEnter = [this](TObject* sender) { OnNumberEnter(sender); };
    edit->OnExit = [this](TObject* sender) { OnNumberExit(sender); };
}

void CBasePanelCont::OnNumberEnter(TObject* sender)
{
    if (auto* edit = dynamic_cast<TEdit*>(sender))
        savedText = edit->GetText().Trim();
}

void CBasePanelCont::OnNumberExit(TObject* sender)
{
    auto it = std::find_if(validated_.begin(), validated_.end(), [sender](const Validated& v) { return v.edit == sender; });
    if (it == validated_.end())
        return;
    TEdit* edit = it->edit;
    TUpDown* upDown = it->upDown;

    AnsiString t = edit->GetText().Trim();
    edit->Text = t;
    if (!AllDigits(t)) {
        ShowInvalidValue(t);
        edit->Text = savedText;
        return;
    }
    // A digit string beyond the 32-bit range is out of range whatever the up-down allows.
    int64_t v = 0;
    bool tooLong = false;
    for (char c : t.view()) {
        v = v * 10 + (c - '0');
        if (v > INT32_MAX) {
            tooLong = true;
            break;
        }
    }
    int min = upDown->Min, max = upDown->Max;
    if (tooLong || v < min || v > max) {
        ShowOutOfRange(t, min, max);
        edit->Text = savedText;
        return;
    }

    // The text stays as typed; a threshold pushes the other one away when they come closer
    // than 15.
    int value = static_cast<int>(v);
    if (edit == EPoziomWyzszy && EPoziomNizszy) {
        if (value < EditNumber(EPoziomNizszy, UDPoziomNizszy) + 15)
            EPoziomNizszy->Text = IntToStr(value - 15);
        SyncAfterLowerChange();
    } else if (edit == EPoziomNizszy && EPoziomWyzszy) {
        if (value > EditNumber(EPoziomWyzszy, UDPoziomWyzszy) - 15)
            EPoziomWyzszy->Text = IntToStr(value + 15);
        SyncAfterUpperChange();
    }
}

void CBasePanelCont::SyncAfterUpperChange()
{
    if (!EPoziomWyzszy || !EPoziomNizszy)
        return;
    int upper = EditNumber(EPoziomWyzszy, UDPoziomWyzszy);
    int lower = std::min(EditNumber(EPoziomNizszy, UDPoziomNizszy), upper - 15);
    ShowThresholds(EPoziomWyzszy, EPoziomNizszy, EPoziomAktualny, upper, lower);
}

void CBasePanelCont::SyncAfterLowerChange()
{
    if (!EPoziomWyzszy || !EPoziomNizszy)
        return;
    int lower = EditNumber(EPoziomNizszy, UDPoziomNizszy);
    int upper = std::max(EditNumber(EPoziomWyzszy, UDPoziomWyzszy), lower + 15);
    ShowThresholds(EPoziomWyzszy, EPoziomNizszy, EPoziomAktualny, upper, lower);
}

void CBasePanelCont::ShowInvalidValue(const AnsiString& text)
{
    MessageDlg("Nieprawidłowa wartość: "_a + text + "." + "\nMusi być wprowadzona wartość numeryczna dodatnia."_a,
               mtError, TMsgDlgButtons{mbCancel}, 0);
}

void CBasePanelCont::ShowOutOfRange(const AnsiString& text, int min, int max)
{
    MessageDlg("Wartość poza zakresem: "_a + text + "." + "\nDopuszczalny zakres to: " + IntToStr(min) + " - " +
                   IntToStr(max) + ".",
               mtError, TMsgDlgButtons{mbCancel}, 0);
}
