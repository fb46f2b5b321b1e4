#pragma once
// The gallery's form: one of every control, in the states worth seeing (ticked and not,
// focused, pressed, disabled, open), on the colours the module uses.

#include "platform/ui/Form.h"

class TComboBox;
class TEdit;

class TGalleryForm : public TForm {
public:
    explicit TGalleryForm(TComponent* owner);
    TComboBox* OpenCombo = nullptr; // shown with its list open
    TEdit* FocusedEdit = nullptr;   // has the focus (caret and selection)
};
