#pragma once
// The settings page seen from a running training: its controls found by name below the page
// panel the host showed, and read or written from code. Names are given as the page's builders
// give them (EPoziom, CBKategoria ...); the page puts its module identifier in front of each.
//
// A missing page, a missing control, or a control of another kind is passed over: a write does
// nothing and a read gives no value. Writes raise no click events.

#include <optional>

#include "platform/text/AnsiString.h"

class TWinControl;

// An edit's text.
void SetPageEditText(TWinControl* page, const char* name, const AnsiString& text);
// An up-down's position.
void SetPageUpDownPosition(TWinControl* page, const char* name, int position);
// A combo box's selected index.
std::optional<int> PageComboIndex(TWinControl* page, const char* name);
void SetPageComboIndex(TWinControl* page, const char* name, int index);
// Whether a check box is ticked.
std::optional<bool> PageCheckBoxTicked(TWinControl* page, const char* name);
