#pragma once
// The host's settings window: the module's title, its settings page embedded below it, a short
// summary of the last training, and the two buttons "Rozpocznij trening" and "Zakończ".

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

class THostSettingsWindow : public TForm {
public:
    // `title` is the module's (Windows-1250).
    THostSettingsWindow(TComponent* owner, const AnsiString& title);

    // Puts the module's page panel into the window (null: the window says there is none).
    void EmbedPage(TControl* page);
    // The text under the page (Windows-1250; lines separated by "\n"). `warning` shows it in red.
    void SetSummary(const AnsiString& text, bool warning = false);

    // What "Rozpocznij trening" does.
    std::function<void()> OnStartTraining;

    TLabel* LTytul = nullptr;
    TPanel* PStrona = nullptr;     // where the page goes (and stays empty without one)
    TLabel* LPodsumowanie = nullptr;
    TButton* BRozpocznij = nullptr;
    TButton* BZakoncz = nullptr;

    static constexpr int kPageWidth = 608;
    static constexpr int kPageHeight = 395;
};
