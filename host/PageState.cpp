/*
 * Saves the values of a settings page as name and text pairs, puts such a list back, and describes
 * the page in words. One walk over the control tree feeds saving and restoring, and both use the
 * same text form of a value, so what was saved can be compared directly with what a control shows.
 * Restoring acts through the controls as a user would, in ordered rounds, because the page's own
 * handlers may change or enable other controls on the way. The description goes its own way and
 * pairs values with captions by their position. Nothing is kept between calls.
 */
#include "host/PageState.h"

#include <algorithm>
#include <map>

#include "platform/text/Cp1250.h"
#include "platform/text/Numbers.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

namespace {

enum class Kind { None, Edit, Combo, UpDown, Check, Radio, RadioGroup };

// By the run-time class name, as the module's own parameter list decides (a radio group's
// buttons, "TGroupButton", are the group's value and no value of their own).
Kind KindOf(const TControl* c)
{
    // The name must match exactly; a control with another class name has no value here. The
    // static_casts elsewhere in this file rely on this match, so a new kind has to be added here
    // as well as in ValueOf, Apply and Order.
    AnsiString k = c->ClassName();
    if (k == "TEdit")
        return Kind::Edit;
    if (k == "TComboBox")
        return Kind::Combo;
    if (k == "TUpDown")
        return Kind::UpDown;
    if (k == "TCheckBox")
        return Kind::Check;
    if (k == "TRadioButton")
        return Kind::Radio;
    if (k == "TRadioGroup")
        return Kind::RadioGroup;
    return Kind::None;
}

// The text form that is saved and later compared: "1" or "0" for switches, a decimal number for
// up-downs and radio groups, the text itself for edits and drop-downs.
AnsiString ValueOf(const TControl* c)
{
    switch (KindOf(c)) {
    case Kind::Edit:
    case Kind::Combo:
        return c->GetText();
    case Kind::UpDown:
        return IntToStr(static_cast<const TUpDown*>(c)->GetPosition());
    case Kind::Check:
        return static_cast<const TCheckBox*>(c)->GetChecked() ? "1" : "0";
    case Kind::Radio:
        return static_cast<const TRadioButton*>(c)->GetChecked() ? "1" : "0";
    case Kind::RadioGroup:
        return IntToStr(static_cast<const TRadioGroup*>(c)->GetItemIndex());
    case Kind::None:
        break;
    }
    return AnsiString();
}

// Each container comes before its contents. The walk also enters radio groups, and their buttons
// drop out later because KindOf gives None for them. The pointers still belong to the page.
void Collect(const TWinControl* w, std::vector<TControl*>& out)
{
    for (int i = 0; i < w->GetControlCount(); ++i) {
        TControl* c = w->GetControl(i);
        out.push_back(c);
        if (auto* inner = dynamic_cast<const TWinControl*>(c))
            Collect(inner, out);
    }
}

// Enabled itself and in every container up to the page: a user can change it.
bool Usable(const TControl* c, const TWinControl* page)
{
    for (const TControl* p = c; p && p != page; p = p->GetParent())
        if (!p->GetEnabled())
            return false;
    return true;
}

const TUpDown* UpDownOf(const TEdit* edit, const std::vector<TControl*>& all)
{
    for (TControl* c : all)
        if (auto* ud = dynamic_cast<TUpDown*>(c); ud && ud->GetAssociate() == edit)
            return ud;
    return nullptr;
}

// Takes digits only, with spaces around them allowed: " 12 " gives 12, while "-1", "+5" and an
// empty text fail. Nine digits at most keep the value at or below 999999999, which fits an int.
bool ParseNumber(const AnsiString& text, int& value)
{
    AnsiString t = text.Trim();
    if (t.IsEmpty() || t.Length() > 9)
        return false;
    for (char ch : t.view())
        if (ch < '0' || ch > '9')
            return false;
    value = StrToInt(t);
    return true;
}

// One attempt at one control; true when the control changed.
bool Apply(TControl* c, const AnsiString& want, const std::vector<TControl*>& all, bool& refused)
{
    refused = false;
    switch (KindOf(c)) {
    case Kind::Check: {
        auto* ck = static_cast<TCheckBox*>(c);
        // Any text other than "1" stands for unchecked.
        bool on = want == "1";
        if (ck->GetChecked() == on)
            return false;
        ck->Checked = on;  // runs OnClick, as a click does
        return true;
    }
    case Kind::Radio: {
        auto* rb = static_cast<TRadioButton*>(c);
        if (want != "1" || rb->GetChecked())
            return false;  // a radio button is unchecked by checking another
        // Only the button saved as "1" is clicked. Those saved as "0" are left alone and depend on
        // this click to be unchecked.
        rb->UserClick();
        return true;
    }
    case Kind::RadioGroup: {
        auto* rg = static_cast<TRadioGroup*>(c);
        int index = 0;
        // There is no test for a negative index, because ParseNumber lets no minus sign through.
        if (!ParseNumber(want, index) || index >= rg->Items()->GetCount()) {
            refused = true;
            return false;
        }
        if (rg->GetItemIndex() == index)
            return false;
        rg->ItemIndex = index;
        return true;
    }
    case Kind::Combo: {
        auto* cb = static_cast<TComboBox*>(c);
        if (cb->GetText() == want)
            return false;
        // Looked up by text and not by index, so a saved choice survives a reordered list. Of
        // equal entries the first is taken.
        for (int i = 0; i < cb->Items()->GetCount(); ++i)
            if (cb->Items()->Strings[i] == want) {
                cb->UserSelect(i);
                return true;
            }
        refused = true;
        return false;
    }
    case Kind::UpDown: {
        auto* ud = static_cast<TUpDown*>(c);
        int target = 0;
        // Min and max may stand in either order, so the range is sorted before the test.
        int lo = std::min(ud->GetMin(), ud->GetMax()), hi = std::max(ud->GetMin(), ud->GetMax());
        if (!ParseNumber(want, target) || target < lo || target > hi) {
            refused = true;
            return false;
        }
        bool changed = false;
        // Arrow click by arrow click, each running the up-down's rules; never more clicks than
        // the range has steps.
        for (long guard = static_cast<long>(hi) - lo + 1; ud->GetPosition() != target && guard > 0; --guard) {
            // From 3 to 6 with steps of 1 this makes three clicks. A click that moves nothing
            // means the control will not go further, and trying again would only use up the guard.
            int before = ud->GetPosition();
            ud->Step(before < target ? btNext : btPrev);
            if (ud->GetPosition() == before)
                break;
            changed = true;
            // With steps of 2, going from 3 to 6 gives 5 and then 7; the target is passed, so it
            // stops at 7 and does not swing back within this call.
            if ((before < target) != (ud->GetPosition() < target) && ud->GetPosition() != target)
                break;  // stepped past it (an increment above 1)
        }
        return changed;
    }
    case Kind::Edit: {
        auto* e = static_cast<TEdit*>(c);
        // Text that already matches is left alone, so the handlers do not run for nothing.
        if (e->GetText() == want)
            return false;
        if (e->GetReadOnly())
            return false;  // a display of other values: put back after them
        // An edit tied to an up-down obeys that range, tested before anything is entered. An edit
        // without one takes any text at this point.
        if (const TUpDown* ud = UpDownOf(e, all)) {
            int v = 0;
            int lo = std::min(ud->GetMin(), ud->GetMax()), hi = std::max(ud->GetMin(), ud->GetMax());
            if (!ParseNumber(want, v) || v < lo || v > hi) {
                refused = true;
                return false;
            }
        }
        // Entered, typed into and left: the edit's checks and couplings run.
        if (e->OnEnter)
            e->OnEnter(e);
        e->Text = want;
        // The exit handler may change the text again. The call still counts as a change, and the
        // comparison at the end of RestorePageState finds the difference.
        if (e->OnExit)
            e->OnExit(e);
        return true;
    }
    case Kind::None:
        break;
    }
    return false;
}

// Check boxes and radio buttons share a rank, so the stable sort keeps them in the order they were
// saved in.
int Order(Kind k)
{
    // Within a round: up-downs before the edits they show (their clicks run the page's rules),
    // drop-downs, then edits; switches after all values.
    switch (k) {
    case Kind::UpDown: return 0;
    case Kind::Combo: return 1;
    case Kind::RadioGroup: return 2;
    case Kind::Edit: return 3;
    case Kind::Check: return 4;
    case Kind::Radio: return 4;
    case Kind::None: break;
    }
    return 5;
}

// Drops every "&" and the colons and spaces at the end, so "&Czas: " becomes "Czas" and callers
// can add their own colon.
std::string CaptionText(const TControl* c)
{
    std::string s;
    for (char ch : c->GetText().view())
        if (ch != '&')
            s += ch;
    while (!s.empty() && (s.back() == ':' || s.back() == ' '))
        s.pop_back();
    return AnsiToUtf8(std::string_view(s));
}

bool IsValueControl(const TControl* c)
{
    return KindOf(c) != Kind::None;
}

// The label or switch that names `c`: in the same container, on its row, ending left of it;
// the nearest one.
const TControl* RowLabel(const TControl* c)
{
    const TWinControl* parent = c->GetParent();
    if (!parent)
        return nullptr;
    // The label's height must cover this middle line. For a control at top 40 with height 24 it is
    // 52: a label from 44 to 60 fits, one that starts at 60 does not.
    int middle = c->GetTop() + c->GetHeight() / 2;
    const TControl* best = nullptr;
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        const TControl* o = parent->GetControl(i);
        if (o == c || !o->GetVisible())
            continue;
        bool names = dynamic_cast<const TLabel*>(o) || KindOf(o) == Kind::Check || KindOf(o) == Kind::Radio;
        if (!names || o->GetTop() > middle || o->GetTop() + o->GetHeight() < middle)
            continue;
        // Left edges are compared here: a label has to start at least one pixel before the
        // control.
        if (o->GetLeft() + 1 > c->GetLeft())
            continue;
        if (!best || o->GetLeft() > best->GetLeft())
            best = o;
    }
    return best;
}

// The title of a group: a label along its top edge.
std::string GroupTitle(const TWinControl* group)
{
    // The first label with text within the top 6 pixels wins; without one the title is empty.
    for (int i = 0; i < group->GetControlCount(); ++i) {
        const TControl* o = group->GetControl(i);
        if (dynamic_cast<const TLabel*>(o) && o->GetTop() <= 6 && !o->GetText().IsEmpty())
            return CaptionText(o);
    }
    return std::string();
}

void Describe(const TWinControl* w, const TWinControl* page, std::vector<SettingsGroup>& out)
{
    SettingsGroup group{w == page ? std::string() : GroupTitle(w), {}};
    // Check boxes that serve as the name of an edit or drop-down. They are gathered in a pass of
    // their own because a box may come before its edit in the control order, and would otherwise
    // be listed twice.
    std::vector<const TControl*> namesOfEdits;
    for (int i = 0; i < w->GetControlCount(); ++i) {
        const TControl* c = w->GetControl(i);
        if (KindOf(c) == Kind::Edit || KindOf(c) == Kind::Combo)
            if (const TControl* label = RowLabel(c); label && KindOf(label) == Kind::Check)
                namesOfEdits.push_back(label);  // shown with the value it switches
    }
    for (int i = 0; i < w->GetControlCount(); ++i) {
        const TControl* c = w->GetControl(i);
        if (!c->GetVisible())
            continue;
        // An up-down gets no item of its own; the edit it belongs to shows the number.
        Kind k = KindOf(c);
        if (k == Kind::Check) {
            if (std::find(namesOfEdits.begin(), namesOfEdits.end(), c) == namesOfEdits.end())
                group.items.push_back(CaptionText(c) + ": " + (static_cast<const TCheckBox*>(c)->GetChecked() ? "tak" : "nie"));
        } else if (k == Kind::Radio) {
            if (static_cast<const TRadioButton*>(c)->GetChecked())
                group.items.push_back(CaptionText(c));
        } else if (k == Kind::RadioGroup) {
            auto* rg = static_cast<const TRadioGroup*>(c);
            int index = rg->GetItemIndex();
            std::string value = index >= 0 && index < rg->Items()->GetCount() ? AnsiToUtf8(rg->Items()->Strings[index]) : "-";
            group.items.push_back(CaptionText(c) + ": " + value);
        } else if (k == Kind::Edit || k == Kind::Combo) {
            const TControl* label = RowLabel(c);
            // Without a label the group's title names the value, and without a title the value
            // stands alone.
            std::string name = label ? CaptionText(label) : group.title;
            std::string value = AnsiToUtf8(c->GetText());
            // A value whose switch is off is still shown, but marked: a box "Limit" beside an edit
            // holding 30 reads "Limit: 30" when checked and "Limit: nie (30)" when not.
            bool off = label && ((KindOf(label) == Kind::Check && !static_cast<const TCheckBox*>(label)->GetChecked()) ||
                                 (KindOf(label) == Kind::Radio && !static_cast<const TRadioButton*>(label)->GetChecked()));
            if (off)
                value = "nie (" + value + ")";
            group.items.push_back(name.empty() ? value : name + ": " + value);
        }
    }
    // Added before the inner containers are visited, so an outer group comes before those inside
    // it. A group without items is left out, but its containers are still searched.
    if (!group.items.empty())
        out.push_back(std::move(group));
    for (int i = 0; i < w->GetControlCount(); ++i)
        if (auto* inner = dynamic_cast<const TWinControl*>(w->GetControl(i)); inner && !IsValueControl(inner))
            Describe(inner, page, out);
}

} // namespace

PageState ReadPageState(const TWinControl* page)
{
    PageState state;
    if (!page)
        return state;
    std::vector<TControl*> all;
    Collect(page, all);
    // Controls without a name are left out, since the name is the only key for finding them again.
    for (TControl* c : all)
        if (IsValueControl(c) && !c->GetName().IsEmpty())
            state.push_back({c->GetName(), ValueOf(c)});
    // Sorted by name, so the list does not depend on the order of the controls on the page.
    std::stable_sort(state.begin(), state.end(), [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
    return state;
}

RestoreResult RestorePageState(TWinControl* page, const PageState& saved)
{
    RestoreResult result;
    if (!page)
        return result;
    std::vector<TControl*> all;
    Collect(page, all);
    // If two controls share a name, emplace keeps the first one found.
    std::map<std::string, TControl*> byName;
    for (TControl* c : all)
        if (IsValueControl(c) && !c->GetName().IsEmpty())
            byName.emplace(c->GetName().str(), c);

    struct Wanted {
        TControl* control;
        AnsiString value;
    };
    std::vector<Wanted> wanted;
    for (const auto& [name, value] : saved) {
        auto it = byName.find(name.str());
        // A saved name the page no longer has is reported and does not stop the rest.
        if (it == byName.end())
            result.unknown.push_back(name);
        else
            wanted.push_back({it->second, value});
    }
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Wanted& a, const Wanted& b) { return Order(KindOf(a.control)) < Order(KindOf(b.control)); });

    // Values, then switches, round after round: a switch may enable a control whose value
    // comes in the next round. Every round that changes nothing ends it.
    for (int round = 0; round < 4; ++round) {
        // Four rounds at most, because some pages never settle: the up-down above that steps by 2
        // swings between 7 and 5 around its target of 6 and reports a change each time.
        bool changed = false;
        for (const Wanted& w : wanted) {
            // Asked again in every round, as a switch set in the round before may have enabled the
            // control.
            if (!Usable(w.control, page))
                continue;
            bool refused = false;
            // Apply has to stand left of the ||. The other way round, the first change would keep
            // the remaining controls of the round from being applied.
            changed = Apply(w.control, w.value, all, refused) || changed;
        }
        if (!changed)
            break;
    }
    // Read-only edits show what other controls make of their values (the band between the
    // thresholds): they get the text they showed, which the user could not have changed.
    for (const Wanted& w : wanted)
        if (auto* e = dynamic_cast<TEdit*>(w.control); e && KindOf(e) == Kind::Edit && e->GetReadOnly())
            e->Text = w.value;
    // Judged by what each control shows now, so this also catches values a handler altered and
    // controls that stayed disabled. The texts must be equal: a check box saved as "yes" ends up
    // unchecked, shows "0" and is listed as refused.
    for (const Wanted& w : wanted)
        if (ValueOf(w.control) != w.value)
            result.refused.push_back(w.control->GetName());
    return result;
}

std::vector<SettingsGroup> DescribePage(const TWinControl* page)
{
    // A null page gives an empty list, as it gives an empty state in ReadPageState.
    std::vector<SettingsGroup> groups;
    if (page)
        Describe(page, page, groups);
    return groups;
}
