#pragma once
// The host's settings window: the module's title and the patient line (the patients' drop-down
// and "Nowy pacjent..."), the module's settings page embedded below them, a short summary of the
// last training, and the buttons "Postępy", "Rozpocznij trening" and "Zakończ".

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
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
    // The smaller layout for a low screen: narrow margins, the title row closer to the page and
    // one row under the page, the summary's line or after a training the note's row in its place
    // (the summary its hint), so that every button stays in reach (480 pixels high, not 538).
    // Called before EmbedPage.
    void UseCompactLayout();
    // The text under the page (Windows-1250; lines separated by "\n"). `warning` shows it in red.
    void SetSummary(const AnsiString& text, bool warning = false);
    // Where the patients' records are kept, in short on the row of the buttons and in full as
    // its hint (Windows-1250).
    void SetRecordsPlace(const AnsiString& text, const AnsiString& hint, bool warning = false);

    // What "Rozpocznij trening" does.
    std::function<void()> OnStartTraining;
    // The user picked an item of the patients' drop-down; "Nowy pacjent..."; "Postępy".
    std::function<void(int index)> OnPatientPicked;
    std::function<void()> OnNewPatient;
    std::function<void()> OnProgress;
    std::function<void()> OnRenamePatient;
    std::function<void()> OnDeletePatient;

    TLabel* LTytul = nullptr;
    TLabel* LPacjent = nullptr;
    TComboBox* CBPacjent = nullptr;
    TButton* BNowyPacjent = nullptr;
    TButton* BPostepy = nullptr;
    TButton* BZmienPacjenta = nullptr;
    TButton* BUsunPacjenta = nullptr;
    // --- the patient's recorded answers, on the patient line's second row ---
    // The box as the chosen patient has it (`enabled` false: no patient is chosen), without
    // running OnRecordAnswers.
    void ShowRecordAnswers(bool enabled, bool on);
    // What the box's line says: what is recorded and where it is kept, or (`warning`) that
    // nothing is being recorded and why, with the device's own words as its hint (Windows-1250).
    // In the smaller layout the line is the box's hint, and a warning colours the box's caption.
    void SetRecordingNote(const AnsiString& text, bool warning, const AnsiString& why = AnsiString());
    // The user ticked or cleared the box.
    std::function<void(bool on)> OnRecordAnswers;
    TCheckBox* CkNagrywajOdpowiedzi = nullptr;
    TLabel* LNagrywanie = nullptr;
    static const char* const kRecordingSentence;  // UTF-8

    TPanel* PStrona = nullptr;     // where the page goes (and stays empty without one)
    TLabel* LPodsumowanie = nullptr;
    TLabel* LDane = nullptr;
    TButton* BRozpocznij = nullptr;
    TButton* BZakoncz = nullptr;

    // --- the therapist's note on the last training ---
    // Shows or hides the note's row, in the lower part of the summary's band (the summary keeps
    // the lines above it); shown, it starts empty.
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
    void buildRecordingRow(int top);
    void fitSummary();
    bool showingRecord_ = false;  // the box is being set from the patient, not by the user
    bool compact_ = false;        // the smaller layout: the recording's line is the box's hint
};
