// The settings page's controls, found by their prefixed names among the descendants of the page
// panel.

#include "settings/SettingsPageAccess.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"
#include "settings/PageControls.h"
#include "settings/ThisPanelCont.h"

namespace {

// Callers pass the bare name, such as EPoziom, and the prefix is added here. The result may be
// null, so the functions below test it before use.
template <class T>
T* find(TWinControl* page, const char* name)
{
    return FindPageControlOf<T>(page, AnsiString(kPageNamePrefix) + AnsiString(name));
}

} // namespace

void SetPageEditText(TWinControl* page, const char* name, const AnsiString& text)
{
    if (TEdit* edit = find<TEdit>(page, name))
        edit->SetText(text);
}

void SetPageUpDownPosition(TWinControl* page, const char* name, int position)
{
    if (TUpDown* upDown = find<TUpDown>(page, name))
        upDown->SetPosition(position);
}

std::optional<int> PageComboIndex(TWinControl* page, const char* name)
{
    // An index of -1 means a combo box with nothing selected; nullopt is kept for a box that was
    // not found.
    if (TComboBox* combo = find<TComboBox>(page, name))
        return combo->GetItemIndex();
    return std::nullopt;
}

void SetPageComboIndex(TWinControl* page, const char* name, int index)
{
    if (TComboBox* combo = find<TComboBox>(page, name))
        combo->SetItemIndex(index);
}

std::optional<bool> PageCheckBoxTicked(TWinControl* page, const char* name)
{
    if (TCheckBox* box = find<TCheckBox>(page, name))
        return box->GetChecked();
    // A missing box is told apart from an unticked one, so a caller can keep its own setting
    // instead of reading false.
    return std::nullopt;
}
