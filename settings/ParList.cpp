/*
 * Turns a page's controls into one line of text. PageParametersText chains the steps:
 * CollectParameters walks the control tree, asking ControlValue for each child's text and calling
 * itself for plain containers, and ParametersToText sorts what was gathered and writes it out.
 */
#include "settings/ParList.h"

#include <algorithm>
#include <vector>

#include "platform/text/Numbers.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

namespace {

bool PairBefore(const ParList::Pair& a, const ParList::Pair& b)
{
    int byName = a.first.Compare(b.first);
    if (byName != 0)
        return byName < 0;
    return a.second.Compare(b.second) < 0;
}

// Compared by exact class name, so a radio group is recorded as one value and its buttons are not
// visited.
bool IsContainer(const AnsiString& kind)
{
    return kind == "TGroupBox" || kind == "TPanel";
}

} // namespace

void ParList::Merge(ParList& other)
{
    pairs_.merge(other.pairs_, PairBefore);
}

bool ControlValue(const TControl* control, AnsiString& value)
{
    AnsiString kind = control->ClassName();
    if (kind == "TEdit") {
        value = static_cast<const TEdit*>(control)->GetText();
    } else if (kind == "TComboBox") {
        value = static_cast<const TComboBox*>(control)->GetText();
    } else if (kind == "TUpDown") {
        value = IntToStr(static_cast<const TUpDown*>(control)->GetPosition());
    } else if (kind == "TCheckBox") {
        value = static_cast<const TCheckBox*>(control)->GetChecked() ? "1" : "0";
    } else if (kind == "TRadioButton") {
        value = static_cast<const TRadioButton*>(control)->GetChecked() ? "1" : "0";
    } else if (kind == "TRadioGroup") {
        value = IntToStr(static_cast<const TRadioGroup*>(control)->GetItemIndex());
    } else {
        return false;
    }
    return true;
}

void CollectParameters(const TWinControl* container, ParList& list)
{
    list.Clear();
    if (!container)
        return;
    for (int i = 0; i < container->ControlCount; ++i) {
        const TControl* child = container->Controls[i];
        AnsiString value;
        if (ControlValue(child, value))
            list.Append({child->GetName(), value});
        if (IsContainer(child->ClassName())) {
            // A list of its own is needed because the call clears the list it is given; passing
            // `list` would lose the pairs collected so far.
            ParList inner;
            CollectParameters(static_cast<const TWinControl*>(child), inner);
            list.Merge(inner);
        }
    }
}

void ParametersToText(ParList& list, AnsiString& text)
{
    // Copied to a vector because std::sort needs random access, which a list lacks. Only names are
    // compared, so pairs with equal names may come out in either order.
    std::vector<ParList::Pair> sorted(list.Pairs().begin(), list.Pairs().end());
    std::sort(sorted.begin(), sorted.end(),
              [](const ParList::Pair& a, const ParList::Pair& b) { return a.first.Compare(b.first) < 0; });
    list.Clear();
    text = AnsiString();
    for (const ParList::Pair& p : sorted) {
        list.Append(p);
        // Each pair ends with the separator, the last one too: "A=1; B=0; ".
        text += p.first + "=" + p.second + "; ";
    }
}

AnsiString PageParametersText(const TWinControl* container)
{
    ParList list;
    CollectParameters(container, list);
    AnsiString text;
    ParametersToText(list, text);
    return text;
}
