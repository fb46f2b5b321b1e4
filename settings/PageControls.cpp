/*
 * Searches a control tree recursively by name; a child is compared before its own subtree is
 * entered, and the first match ends the search.
 */
#include "settings/PageControls.h"

#include "platform/ui/Control.h"

TControl* FindPageControl(const TWinControl* container, const AnsiString& name)
{
    if (!container || name.IsEmpty())
        return nullptr;
    for (int i = 0; i < container->ControlCount; ++i) {
        TControl* child = container->Controls[i];
        if (SameText(child->GetName(), name))
            return child;
        // Only windowed controls can have children, which makes the cast valid.
        if (child->IsWindowed())
            if (TControl* found = FindPageControl(static_cast<const TWinControl*>(child), name))
                return found;
    }
    return nullptr;
}
