#pragma once
// The looks of the standard controls, drawn from plain values (rectangles, states, colours) so
// that the painter only has to map a control onto them: check and radio marks, push buttons,
// edit and combo frames, spin arrows, group frames, focus rectangles and the tooltip box. The
// style is the 3-D one of the desktop's standard controls at 96 pixels per inch.

#include "platform/render/Draw.h"

namespace raster::looks {

inline constexpr int kCheckSize = 13;  // side of a check box's box
inline constexpr int kRadioSize = 12;  // diameter of a radio button's circle
inline constexpr int kMarkGap = 4;     // from the box to the caption
inline constexpr int kComboButton = 17;// width of a combo box's drop button

enum class Arrow { Up, Down, Left, Right };

// A solid arrow head centred in `r`, `size` rows deep (its base is 2 x size - 1 wide).
void ArrowHead(Surface& s, const Rect& r, Arrow dir, int size, TColor c);

// The sunken white box with a tick when checked (greyed when disabled).
void CheckMark(Surface& s, const Rect& box, bool checked, bool enabled, bool pressed = false);
// The sunken round well with a dot when checked.
void RadioMark(Surface& s, const Rect& box, bool checked, bool enabled, bool pressed = false);

// A push button's face and edges; a default button gets a dark outer frame, a pressed one a
// flat shadow frame. Returns the area for the caption (shifted by a pixel when pressed).
Rect PushButton(Surface& s, const Rect& r, TColor face, bool pressed, bool isDefault);
// A dotted frame (every other pixel), as around the focused control's caption.
void FocusRect(Surface& s, const Rect& r, TColor c = clBlack);

// The field of an edit, list or combo box: 3-D sunken edges, or a 1-pixel frame when `flat`;
// filled with `fill`. Returns the inside.
Rect FieldFrame(Surface& s, const Rect& r, TColor fill, bool flat);
// The drop button of a combo box at the right end of its inside `inner`; returns what is left
// for the text.
Rect ComboButton(Surface& s, const Rect& inner, bool pressed, bool enabled);
// The two buttons of an up-down control, stacked (or side by side when `horizontal`).
void SpinButtons(Surface& s, const Rect& r, bool upPressed, bool downPressed, bool enabled, bool horizontal = false);
// A group box's etched frame: `r` is the control, `captionHeight` the text's height (the frame
// runs through its middle), and [gapLeft, gapRight) the span the caption covers, where the
// frame gives way to the background colour.
void GroupFrame(Surface& s, const Rect& r, int captionHeight, int gapLeft, int gapRight, TColor background);

} // namespace raster::looks
