// The settings page's controls, found by name among the descendants of the page panel.

#include "content/SettingsPageAccess.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"

namespace {

// The identifier the module's settings page puts in front of every control name.
constexpr char kNamePrefix[] = "Nomiga";

// The descendant of `parent` with that full name (letter case ignored, as component names are
// compared), depth first in child order; null when there is none.
TControl* findDescendant(const TWinControl* parent, const AnsiString& fullName)
{
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* child = parent->GetControl(i);
        if (!child)
            continue;
        if (SameText(child->GetName(), fullName))
            return child;
        if (auto* box = dynamic_cast<const TWinControl*>(child))
            if (TControl* found = findDescendant(box, fullName))
                return found;
    }
    return nullptr;
}

template <class T>
T* find(TWinControl* page, const char* name)
{
    if (!page)
        return nullptr;
    return dynamic_cast<T*>(findDescendant(page, AnsiString(kNamePrefix) + AnsiString(name)));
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
    return std::nullopt;
}
