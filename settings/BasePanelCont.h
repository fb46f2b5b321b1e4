#pragma once
// CBasePanelCont: the part of a settings page that every exercise module of the suite shares.
// It builds four standard groups on a page panel (basic settings, difficulty thresholds,
// feedback, input devices), validates the numeric edits when the user leaves them, keeps the
// two thresholds at least 15 points apart, makes every control name unique within the host by
// a module prefix, and adds the apply and cancel buttons used when the form is a dialog.
//
// The settings values live only in the controls. Every control is owned by the owner handed to
// the builders (the host's application object) and parented to its group panel; the group
// panels are children of the page panel. The references below stay null for rows that the
// options leave out, so readers test them.

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Shape.h"
#include "platform/ui/UpDown.h"

class CBasePanelCont : public TForm {
public:
    CBasePanelCont(TComponent* owner, bool AHasExtraPresentationsRow, bool AHasMinTasksRow, bool ALevelSwitchable,
                   bool ATrainingTimeSwitchable, bool AReactionTimeSwitchable, bool ACorrectionsSwitchable,
                   bool AExtraPresentationsSwitchable);
    ~CBasePanelCont() override;

    // 9 up to 96 pixels per inch, 7 above.
    int ChoosePageFontSize() const;

    // A negative height or row step is computed from the number of rows.
    void CreateBasicGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour, int height, int rowStep);
    void CreateThresholdGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour);
    void CreateFeedbackGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour);
    void CreateDevicesGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour);

    // Every control below `container` gets `prefix` before its name; unnamed ones are first
    // numbered with nameCounter. Panels and group boxes are renamed down to any depth.
    void PrefixControlNames(TWinControl* container, const AnsiString& prefix);
    // The apply and cancel buttons on `form`, under the page panel, and the form as a dialog.
    void CreateButtons(TWinControl* pagePanel, TForm* form);

    // Keep the thresholds at least 15 apart after one of them changed, and show the band
    // between them.
    void SyncAfterUpperChange();
    void SyncAfterLowerChange();

    void ShowInvalidValue(const AnsiString& text);
    void ShowOutOfRange(const AnsiString& text, int min, int max);

    // Event handlers installed by the builders.
    void OnNumberEnter(TObject* sender);
    void OnNumberExit(TObject* sender);
    void OnRowSwitchClick(TObject* sender);
    void OnDeviceClick(TObject* sender);

    // --- basic settings group ---
    TPanel* basicGroup = nullptr;
    TShape* basicRect = nullptr;
    TLabel* basicTitle = nullptr;
    TCheckBox* CkPoziom = nullptr;
    TLabel* LPoziom = nullptr;
    TEdit* EPoziom = nullptr;
    TUpDown* UDPoziom = nullptr;
    TCheckBox* CkCzasTreningu = nullptr;
    TLabel* LCzasTreningu = nullptr;
    TEdit* ECzasTreningu = nullptr;
    TUpDown* UDCzasTreningu = nullptr;
    TCheckBox* CkCzasReakcji = nullptr;
    TLabel* LCzasReakcji = nullptr;
    TEdit* ECzasReakcji = nullptr;
    TUpDown* UDCzasReakcji = nullptr;
    TCheckBox* CkLiczbaPoprawek = nullptr;
    TLabel* LLiczbaPoprawek = nullptr;
    TEdit* ELiczbaPoprawek = nullptr;
    TUpDown* UDLiczbaPoprawek = nullptr;
    TLabel* minTasksLabel = nullptr;
    TEdit* EMinLiczbaZadan = nullptr;
    TUpDown* UDMinLiczbaZadan = nullptr;
    TCheckBox* CkLiczbaPowtPrez = nullptr;
    TLabel* LLiczbaPowtPrez = nullptr;
    TEdit* ELiczbaPowtPrez = nullptr;
    TUpDown* UDLiczbaPowtPrez = nullptr;
    TLabel* infoPanelLabel = nullptr;
    TComboBox* CBInfoPanel = nullptr;
    TLabel* LSzybkosc = nullptr;
    TComboBox* CBSzybkosc = nullptr;

    // --- difficulty thresholds group ---
    TPanel* PRegulacjaPoziomuTrudnosci = nullptr;
    TShape* thresholdRect = nullptr;
    TLabel* thresholdTitle = nullptr;
    TLabel* upperLabel = nullptr;
    TLabel* lowerLabel = nullptr;
    TLabel* bandLabel = nullptr;
    TLabel* upperPercent = nullptr;
    TLabel* lowerPercent = nullptr;
    TLabel* bandPercent = nullptr;
    TEdit* EPoziomWyzszy = nullptr;
    TEdit* EPoziomNizszy = nullptr;
    TEdit* EPoziomAktualny = nullptr;
    TUpDown* UDPoziomWyzszy = nullptr;
    TUpDown* UDPoziomNizszy = nullptr;

    // --- feedback group ---
    TPanel* feedbackGroup = nullptr;
    TShape* feedbackRect = nullptr;
    TLabel* feedbackTitle = nullptr;
    TCheckBox* CkInformacjaWzrokowa = nullptr;
    TCheckBox* CkInformacjaSluchowa = nullptr;
    TCheckBox* CkInformacjaZmianyPoziomu = nullptr;

    // --- input devices group ---
    TPanel* devicesGroup = nullptr;
    TShape* devicesRect = nullptr;
    TLabel* devicesTitle = nullptr;
    TCheckBox* CkKlawiatura = nullptr;
    TCheckBox* CkPanel = nullptr;
    TCheckBox* CkMysz = nullptr;
    TCheckBox* CkEkran = nullptr;

    TButton* applyButton = nullptr;
    TButton* cancelButton = nullptr;

    AnsiString savedText;  // the trimmed text of the numeric edit being edited, from its focus
    int fontSize = 0;      // font size of the page

    bool hasExtraPresentationsRow;
    bool hasMinTasksRow;
    bool hasInfoPanelRow;
    bool levelSwitchable;
    bool trainingTimeSwitchable;
    bool reactionTimeSwitchable;
    bool correctionsSwitchable;
    bool extraPresentationsSwitchable;

    int nameCounter = 0;   // running number of the controls that PrefixControlNames names

protected:
    // One group: a borderless panel in the page panel's colour, a rectangle of the group colour
    // over all of it, and the underlined title centred at its top.
    TPanel* CreateGroupPanel(TWinControl* pagePanel, TComponent* owner, TColor groupColour, const AnsiString& title,
                             int left, int top, int width, int height, TShape*& rect, TLabel*& titleLabel);
    // A check box, label, edit or up-down with the common settings of the page.
    TCheckBox* NewCheckBox(TComponent* owner, TWinControl* parent, const char* name, const AnsiString& caption,
                           int left, int top, int width, TColor colour, bool checked);
    TLabel* NewLabel(TComponent* owner, TWinControl* parent, const char* name, const AnsiString& caption, int left,
                     int top, TColor colour);
    TEdit* NewEdit(TComponent* owner, TWinControl* parent, const char* name, const AnsiString& text, int left,
                   int width);
    TUpDown* NewUpDown(TComponent* owner, TWinControl* parent, const char* name, TEdit* edit, int left, int min,
                       int max, int position);
    // A fixed-list drop-down in the tooltip colour with a 3D border.
    TComboBox* NewDropDown(TComponent* owner, TWinControl* parent, const char* name,
                           std::initializer_list<const char*> items, int selected);
    // Validation on leaving the edit, against the range of its up-down.
    void ValidateNumber(TEdit* edit, TUpDown* upDown);

    // A row whose check box switches its edit and up-down on and off.
    void AddSwitchRow(TCheckBox* check, TEdit* edit, TUpDown* upDown);

private:
    struct Validated {
        TEdit* edit;
        TUpDown* upDown;
    };
    struct SwitchRow {
        TCheckBox* check;
        TEdit* edit;
        TUpDown* upDown;
    };
    std::vector<Validated> validated_;
    std::vector<SwitchRow> switchRows_;
};

// Centres `control` vertically on `on`.
void CentreOn(TControl* control, const TControl* on);
