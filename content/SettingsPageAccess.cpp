// The settings page's controls, reached from a running training.
//
// The platform's controls are not part of the build yet, so there is no page to reach: every
// write is passed over and every read gives no value, as for a page without those controls.

#include "content/SettingsPageAccess.h"

void SetPageEditText(TWinControl*, const char*, const AnsiString&) {}
void SetPageUpDownPosition(TWinControl*, const char*, int) {}
std::optional<int> PageComboIndex(TWinControl*, const char*) { return std::nullopt; }
void SetPageComboIndex(TWinControl*, const char*, int) {}
std::optional<bool> PageCheckBoxTicked(TWinControl*, const char*) { return std::nullopt; }
