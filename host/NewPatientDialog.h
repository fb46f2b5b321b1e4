#pragma once
// The small dialog of "Nowy pacjent...": a name typed into one edit, "OK" and "Anuluj". "OK"
// asks `Accept` first: a name it refuses brings up its reason and the dialog stays open.

#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

class TNewPatientDialog : public TForm {
public:
    explicit TNewPatientDialog(TComponent* owner);

    // Takes the typed name (UTF-8); false with the reason (UTF-8) to keep the dialog open.
    std::function<bool(const std::string& name, std::string& error)> Accept;

    TLabel* LImie = nullptr;
    TEdit* EImie = nullptr;
    TButton* BOK = nullptr;
    TButton* BAnuluj = nullptr;
};
