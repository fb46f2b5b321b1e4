#pragma once
// The control-tree dump: a JSON text describing every shown form, bottom to top, with every
// control in it (shown or not) in its parent's child order. For each control: class name, name,
// bounds on the screen, visible (itself) and showing (itself and all parents), enabled, caption
// or text, font name, size and colour, colour; and where they apply: checked, position (with min
// and max), item index (with the items), down, read-only. For a form also whether it is modal
// and the name of its focused control. Texts are UTF-8, colours Windows colour values.
//
//   {"screen": {"width": 1024, "height": 768}, "activeForm": "FormMain", "forms": [ {...} ]}

#include <string>

class TScreen;
class TControl;

// The dump of every shown form of `screen`; `indent` > 0 spreads it over lines.
std::string DumpControls(const TScreen& screen, int indent = 2);
// The dump of one control and what is inside it.
std::string DumpControl(const TControl& control, int indent = 2);
// Writes DumpControls to a file; false (with the reason) when it cannot be written.
bool WriteControlDump(const std::string& path, const TScreen& screen, std::string* error = nullptr);
