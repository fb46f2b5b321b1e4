// The pace dialog: a small modal form in which the therapist chooses the pace of the task.

#include <array>

#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioButton.h"
#include "widgets/UntControlPanel.h"

int PaceDialog(TComponent* owner, int current)
{
    auto* form = new TForm(owner ? owner : Application);
    ComponentRef<TForm> ref(form);
    form->SetName("PaceDialogForm");
    form->SetBorderStyle(bsDialog);
    form->SetText("Przyspieszenie");
    form->Position = poScreenCenter;
    form->SetBounds(0, 0, 200, 185);

    auto* label = new TLabel(form);
    label->SetName("LTempo");
    label->SetParent(form);
    label->SetAutoSize(false);
    label->SetBounds(8, 8, 177, 20);
    label->SetText("Określ tempo zadania:"_a);

    auto* group = new TGroupBox(form);
    group->SetName("GBTempo");
    group->SetParent(form);
    group->SetBounds(8, 28, form->GetWidth() - 3 * 8, 85);
    group->SetText("Tempo");

    static const char* const names[3] = {"RBWolne", "RBNormalne", "RBSzybkie"};
    static const char* const texts[3] = {"wolne (domyślne)"_a, "normalne", "szybkie"};
    std::array<TRadioButton*, 3> radios{};
    for (int i = 0; i < 3; ++i) {
        auto* r = new TRadioButton(form);
        r->SetName(names[i]);
        r->SetParent(group);
        r->SetBounds(28, 18 + 20 * i, r->GetWidth(), r->GetHeight());
        r->SetText(texts[i]);
        radios[static_cast<std::size_t>(i)] = r;
    }

    // The only button: Enter and Escape both close with it, and so does the close box; the
    // choice counts however the dialog is closed.
    auto* ok = new TButton(form);
    ok->SetName("BOK");
    ok->SetParent(form);
    ok->SetBounds(100, 120, 82, 30);
    ok->SetText("OK");
    ok->Default = true;
    ok->Cancel = true;
    ok->ModalResult = mrOk;

    if (current >= 1 && current <= 3)
        radios[static_cast<std::size_t>(current - 1)]->SetChecked(true);

    form->ShowModal();

    int pace = 0;
    if (ref) {
        for (int i = 0; i < 3; ++i)
            if (radios[static_cast<std::size_t>(i)]->GetChecked())
                pace = i + 1;
        delete form;
    }
    // The caller divides its waits by the pace, so 0 never leaves the dialog.
    return pace == 0 ? 1 : pace;
}
