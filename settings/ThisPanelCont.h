#pragma once
// CThisPanelCont: the settings page of the naming exercise on top of the shared framework. It
// picks the framework's rows, adapts the basic group (levels 1 to 33, reaction time in seconds,
// corrections fixed), and adds four groups of its own: hints, work mode, expression form and
// training material (a level or a category set). It also holds the rules that enable, disable
// and force the association options by level, category and expression form.
//
// Changing a check box from code runs its click handler when its state really changes, so the
// handlers below start one another; each chain ends because a handler run a second time finds
// the states already settled.

#include "platform/ui/RadioButton.h"
#include "settings/BasePanelCont.h"

// The module identifier that every control name of the page starts with once it is built.
inline constexpr char kPageNamePrefix[] = "Nomiga";
// Colour of the page panel (red 140, green 169, blue 217).
inline constexpr TColor kPageColour = 14264716;

class CThisPanelCont : public CBasePanelCont {
public:
    explicit CThisPanelCont(TComponent* owner);

    // Builds the whole page on `pagePanel` (the form's apply and cancel buttons included) and
    // applies the dependency rules once.
    void BuildPage(TWinControl* pagePanel, TComponent* owner, TForm* form, bool keepPanelColour, TColor groupColour);
    void AdaptBasicGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour);
    void CreateHintsGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour);
    void CreateModeGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour);
    void CreateExpressionGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour);
    void CreateMaterialGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour);

    // Level or category set, and what the chosen level or category allows of the association.
    void UpdateDependencies();

    void OnLevelSwitchClick(TObject* sender);
    void OnSetsClick(TObject* sender);
    void OnHintClick(TObject* sender);
    void OnNamingClick(TObject* sender);
    void OnRepetitionClick(TObject* sender);
    void OnAssociationClick(TObject* sender);
    void OnAssociationSoundClick(TObject* sender);

    // --- hints group ---
    TPanel* hintsGroup = nullptr;
    TShape* hintsRect = nullptr;
    TLabel* hintsTitle = nullptr;
    TCheckBox* CkLitera = nullptr;
    TCheckBox* CkSylaba = nullptr;
    TCheckBox* CkPodpis = nullptr;

    // --- work mode group ---
    TPanel* modeGroup = nullptr;
    TShape* modeRect = nullptr;
    TLabel* modeTitle = nullptr;
    TRadioButton* RBNadzorowany = nullptr;
    TRadioButton* RBSamodzielny = nullptr;

    // --- expression form group ---
    TPanel* expressionGroup = nullptr;
    TShape* expressionRect = nullptr;
    TLabel* expressionTitle = nullptr;
    TRadioButton* RBNazywanie = nullptr;
    TCheckBox* CkSkojarzenie = nullptr;
    TCheckBox* CkPrezentacjaSluchowaSkojarzenia = nullptr;
    TLabel* LSkojarzenia = nullptr;
    TComboBox* CBLiczbaPowtorzen = nullptr;
    TCheckBox* CkPrezentacjaSluchowaNazwy = nullptr;
    TLabel* LNazwy = nullptr;
    TRadioButton* RBPowtarzanie = nullptr;
    TComboBox* CBLiczbaPowt = nullptr;

    // --- training material group ---
    TPanel* materialGroup = nullptr;
    TShape* materialRect = nullptr;
    TLabel* materialTitle = nullptr;
    TCheckBox* CkZestawy = nullptr;
    TComboBox* CBKategoria = nullptr;

protected:
    TRadioButton* NewRadioButton(TComponent* owner, TWinControl* parent, const char* name, const AnsiString& caption,
                                 int left, int top, int width, TColor colour, bool checked);
};
