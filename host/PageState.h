#pragma once
// The state of a module's settings page as the host keeps it for a patient: the value of every
// value-bearing control by its name (edits, drop-downs, up-downs, check boxes, radio buttons,
// radio groups), the same pairs as the results' parameter list. The host reads it from the page
// after a training and puts it back as a user's clicks would, so that the page's own rules
// (which control enables which, what a switch forces) end where they were.

#include <string>
#include <utility>
#include <vector>

#include "platform/text/AnsiString.h"

class TWinControl;

// (control name, value), Windows-1250, sorted by name.
using PageState = std::vector<std::pair<AnsiString, AnsiString>>;

// The page's state now.
PageState ReadPageState(const TWinControl* page);

// What a restore did: names the page does not have (a page of another version), and names whose
// value the page would not take (a disabled control, a text its validation refuses, an item the
// drop-down does not have). Both keep the page's value.
struct RestoreResult {
    std::vector<AnsiString> unknown;
    std::vector<AnsiString> refused;
};

// Puts `saved` into the page control by control: check boxes set as a click sets them, a radio
// button checked, an up-down stepped arrow click by arrow click, a drop-down's item picked by
// its text, an edit entered, given the text and left (numbers outside their up-down's range are
// refused instead of raising the page's error box). Only enabled controls are changed, in
// rounds (values, then switches) until nothing more changes, as a user would go about it; a
// read-only edit (a display of other values) gets its saved text last.
RestoreResult RestorePageState(TWinControl* page, const PageState& saved);

// The page in words for people (UTF-8): a group's title and its settings as "caption: value",
// a checked radio button by its caption; up-downs are their edits' numbers.
struct SettingsGroup {
    std::string title;
    std::vector<std::string> items;
};
std::vector<SettingsGroup> DescribePage(const TWinControl* page);
