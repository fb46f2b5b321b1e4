#pragma once
// Looking up the controls of a settings page by their final (prefixed) names.

#include "platform/text/AnsiString.h"

class TControl;
class TWinControl;

// The control named `name` (letter case ignored, as component names compare) anywhere below
// `container`, depth first in child order; null when none.
TControl* FindPageControl(const TWinControl* container, const AnsiString& name);

// The same, of class T only (null when the control is of another class).
template <class T>
T* FindPageControlOf(const TWinControl* container, const AnsiString& name)
{
    return dynamic_cast<T*>(FindPageControl(container, name));
}
