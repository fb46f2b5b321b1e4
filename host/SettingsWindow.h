#pragma once
// The host's settings window: the module's title and the patient line (the patients' drop-down
// and "Nowy pacjent..."), the module's settings page embedded below them, a short summary of the
// last training, and the buttons "Postępy", "Rozpocznij trening" and "Zakończ".

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

class THostSettingsWindow : public TForm {
public:
    // `title` is the module's (Windows-1250).
    THostSettingsWindow(TComponent* owner, const AnsiString& title);

    // Puts the module's page panel into the window (null: the window says there is none).
    void EmbedPage(TControl* page);
    // The smaller layout for a low screen: narrow margins, the title row closer to the page, the
    // note's row right under it and the summary beside the buttons, so that every button stays
    // in reach (476 pixels high instead of 538). Called before EmbedPage.
    void UseCompactLayout();
    // The text under the page (Windows-1250; lines separated by "\n"). `warning` shows it in red.
    void SetSummary(const AnsiString& text, bool warning = false);

    // What "Rozpocznij trening" does.
    std::function<void()> OnStartTraining;
    // The user picked an item of the patients' drop-down; "Nowy pacjent..."; "Postępy".
    std::function<void(int index)> OnPatientPicked;
    std::function<void()> OnNewPatient;
    std::function<void()> OnProgress;

    TLabel* LTytul = nullptr;
    TLabel* LPacjent = nullptr;
    TComboBox* CBPacjent = nullptr;
    TButton* BNowyPacjent = nullptr;
    TButton* BPostepy = nullptr;
    TPanel* PStrona = nullptr;     // where the page goes (and stays empty without one)
    TLabel* LPodsumowanie = nullptr;
    TButton* BRozpocznij = nullptr;
    TButton* BZakoncz = nullptr;

    // --- the therapist's note on the last training ---
    // Shows or hides the note's row, in the lower part of the summary's band (the summary keeps
    // the lines above it; in the smaller layout the row under the page); shown, it starts empty.
    void ShowNoteRow(bool shown);
    // The note is kept: the button says so until the note is changed.
    void NoteSaved();
    // What "Zapisz uwagi" does.
    std::function<void()> OnSaveNote;
    TLabel* LUwagi = nullptr;
    TEdit* EUwagi = nullptr;         // one line, up to kNoteLength characters (Windows-1250)
    TButton* BZapiszUwagi = nullptr;
    static constexpr int kNoteLength = 500;

    static constexpr int kPageWidth = 608;
    static constexpr int kPageHeight = 395;

private:
    void buildNoteRow();
    void placeNoteRow(int top, int height);
    void fitSummary();
    bool compact_ = false;
};
