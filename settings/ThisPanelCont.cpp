/*
 * Lays out the settings page as groups at fixed places on one panel and keeps a pointer to each
 * control it will need later. BuildPage is the entry point: colour and font first, then the groups
 * of this class and of the base, then the name prefix, the buttons and the dependency rules.
 * Starting states are set before click handlers are attached, because a change made from code can
 * run a handler while other controls are still missing. The handlers capture this object, so it
 * must live as long as its controls can be clicked.
 */
#include "settings/ThisPanelCont.h"

#include "content/CategorySets.h"
#include "content/MaxLevel.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Numbers.h"

// The flags only choose the rows of the basic group. No control is created here, and this class's
// own control pointers stay null until BuildPage has run.
CThisPanelCont::CThisPanelCont(TComponent* owner)
    : CBasePanelCont(owner, /*hasExtraPresentationsRow*/ false, /*hasMinTasksRow*/ false, /*levelSwitchable*/ true,
                     /*trainingTimeSwitchable*/ false, /*reactionTimeSwitchable*/ true,
                     /*correctionsSwitchable*/ false, /*extraPresentationsSwitchable*/ true)
{
}

// Radio buttons with the same parent exclude one another, so the parent decides which choices
// belong together. Checked is set last, when the button already stands among its siblings. The
// height stays the control's default.
TRadioButton* CThisPanelCont::NewRadioButton(TComponent* owner, TWinControl* parent, const char* name,
                                             const AnsiString& caption, int left, int top, int width, TColor colour,
                                             bool checked)
{
    auto* r = new TRadioButton(owner);
    r->Parent = parent;
    r->Name = name;
    r->Caption = caption;
    r->SetBounds(left, top, width, r->GetHeight());
    r->Color = colour;
    r->Checked = checked;
    return r;
}

// The order of the steps matters. The material group ends by running OnSetsClick, and by then the
// basic and expression groups are in place. The form may be null, in which case nothing is
// resized.
void CThisPanelCont::BuildPage(TWinControl* pagePanel, TComponent* owner, TForm* form, bool keepPanelColour,
                               TColor groupColour)
{
    if (!keepPanelColour)
        pagePanel->Color = kPageColour;
    // The page may sit on another kind of window control; the bevel is then left as it is.
    if (auto* panel = dynamic_cast<TPanel*>(pagePanel))
        panel->BevelOuter = bvNone;
    pagePanel->Font->Name = "Arial";

    // Chosen before any group is built, since CreateMaterialGroup reads fontSize for its category
    // list.
    fontSize = ChoosePageFontSize();
    pagePanel->Font->Size = fontSize;

    AdaptBasicGroup(pagePanel, owner, groupColour);
    CreateHintsGroup(pagePanel, owner, groupColour);
    CreateModeGroup(pagePanel, owner, groupColour);
    CreateExpressionGroup(pagePanel, owner, groupColour);
    CreateMaterialGroup(pagePanel, owner, groupColour);
    CreateThresholdGroup(pagePanel, owner, groupColour);
    CreateFeedbackGroup(pagePanel, owner, groupColour);
    CreateDevicesGroup(pagePanel, owner, groupColour);

    // Runs once all groups stand, so that their controls can be found under the prefixed names
    // that SettingsPageAccess looks for. The buttons are created afterwards and keep their own
    // names. The fields hold pointers, so renaming does not affect them.
    PrefixControlNames(pagePanel, kPageNamePrefix);
    CreateButtons(pagePanel, form);
    if (form) {
        form->Width = 630;
        form->Height = 450;
    }
    // Comes last because the rules join controls from several groups: the level, the category and
    // the association options.
    UpdateDependencies();
}

void CThisPanelCont::AdaptBasicGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour)
{
    // The base creates the rows; everything below only adjusts controls that exist after this
    // call.
    CreateBasicGroup(pagePanel, owner, groupColour, -1, -1);

    // The level row: training by level is switched with CkPoziom, against the category sets.
    EPoziom->Enabled = CkPoziom->Checked;
    // The edit and the up-down are switched together, otherwise the level could still be changed
    // through the other one.
    UDPoziom->Enabled = CkPoziom->Checked;
    CkPoziom->OnClick = [this](TObject* sender) { OnLevelSwitchClick(sender); };
    // The range goes in before the position, which has to lie within it. The page counts levels
    // from 1 while the scenario's settings count from 0, so a stored level of 6 shows as 7.
    UDPoziom->Min = 1;
    UDPoziom->Max = kMaxLevel;
    UDPoziom->Position = 1;
    UDPoziom->Increment = 1;
    UDPoziom->OnClick = [this](TObject*, TUDBtnType) { UpdateDependencies(); };

    // Reaction time in seconds, off until the user ticks it.
    CkCzasReakcji->Caption = "Czas reakcji [s]";
    UDCzasReakcji->Min = 10;
    UDCzasReakcji->Max = 120;
    // The edit's text is written separately below and must name the same 30 seconds. Steps of 5
    // from 30 reach both ends of the range, 10 and 120, exactly.
    UDCzasReakcji->Position = 30;
    UDCzasReakcji->Increment = 5;
    ECzasReakcji->Text = "30";

    // Corrections are not counted by this exercise: the row shows its default greyed out.
    LLiczbaPoprawek->Enabled = false;
    ELiczbaPoprawek->Enabled = false;
    UDLiczbaPoprawek->Enabled = false;
}

void CThisPanelCont::CreateHintsGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour)
{
    const int W = 200, H = 91;
    hintsGroup = CreateGroupPanel(pagePanel, owner, groupColour, "Podpowiedzi", 15, pagePanel->GetHeight() - 106, W, H,
                                  hintsRect, hintsTitle);
    // Integer division gives a step of 11, and the +5 and -5 on the outer rows draw them together:
    // 27, 44 and 61, evenly 17 apart.
    const int left = W / 8, width = W * 4 / 5, step = H / 8;
    CkLitera = NewCheckBox(owner, hintsGroup, "CkLitera", "pierwsza litera", left, step * 2 + 5, width, groupColour, true);
    CkSylaba = NewCheckBox(owner, hintsGroup, "CkSylaba", "pierwsza sylaba", left, step * 4, width, groupColour, false);
    CkPodpis = NewCheckBox(owner, hintsGroup, "CkPodpis", "podpis", left, step * 6 - 5, width, groupColour, false);
    for (TCheckBox* ck : {CkLitera, CkSylaba, CkPodpis})
        ck->OnClick = [this](TObject* sender) { OnHintClick(sender); };
}

void CThisPanelCont::CreateModeGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour)
{
    const int W = 175, H = 75;
    modeGroup = CreateGroupPanel(pagePanel, owner, groupColour, "Tryb pracy", 420, 115, W, H, modeRect, modeTitle);
    const int step = H / 6;
    // Both buttons have modeGroup as parent, so choosing one clears the other without a handler
    // and leaves the radio buttons of the expression group alone.
    RBNadzorowany = NewRadioButton(owner, modeGroup, "RBNadzorowany", "nadzorowany", 25, step * 2 + 3, W * 4 / 5,
                                   groupColour, true);
    RBSamodzielny = NewRadioButton(owner, modeGroup, "RBSamodzielny", "samodzielny", 25, step * 4, W * 4 / 5,
                                   groupColour, false);
}

void CThisPanelCont::CreateExpressionGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour)
{
    const int W = 185, H = 210;
    expressionGroup = CreateGroupPanel(pagePanel, owner, groupColour, "Forma ekspresji", 225, 15, W, H,
                                       expressionRect, expressionTitle);
    TPanel* g = expressionGroup;
    const int radioWidth = W * 3 / 5, checkWidth = W * 4 / 5;

    RBNazywanie = NewRadioButton(owner, g, "RBNazywanie", "Nazywanie", 15, 30, radioWidth, groupColour, true);
    CkSkojarzenie = NewCheckBox(owner, g, "CkSkojarzenie", "skojarzenie", 33, 60, checkWidth, groupColour, true);
    // The caption runs on in the label LSkojarzenia one row below, indented to 52;
    // CkPrezentacjaSluchowaNazwy and LNazwy are paired in the same way.
    CkPrezentacjaSluchowaSkojarzenia = NewCheckBox(owner, g, "CkPrezentacjaSluchowaSkojarzenia",
                                                   "prezentacja słuchowa"_a, 33, 80, checkWidth, groupColour, false);
    LSkojarzenia = NewLabel(owner, g, "LSkojarzenia", "skojarzenia", 52, 100, groupColour);
    // The last argument is an index counted from 0, so 4 selects the entry "5".
    CBLiczbaPowtorzen = NewDropDown(owner, g, "CBLiczbaPowtorzen", {"1", "2", "3", "4", "5"}, 4);
    CBLiczbaPowtorzen->SetBounds(130, 96, 40, 16);
    CkPrezentacjaSluchowaNazwy =
        NewCheckBox(owner, g, "CkPrezentacjaSluchowaNazwy", "odsłuchiwanie"_a, 33, 120, checkWidth, groupColour, false);
    LNazwy = NewLabel(owner, g, "LNazwy", "(poprawn.) wykonania", 52, 140, groupColour);
    RBPowtarzanie = NewRadioButton(owner, g, "RBPowtarzanie", "Powtarzanie", 15, 170, radioWidth, groupColour, false);
    CBLiczbaPowt = NewDropDown(owner, g, "CBLiczbaPowt", {"1", "2", "3", "4", "5"}, 4);
    CBLiczbaPowt->SetBounds(130, 170, 40, 16);
    // This count belongs to RBPowtarzanie, which starts unselected, so its list starts disabled.
    CBLiczbaPowt->Enabled = false;

    // Attached only after every control of the group exists: a handler started by an earlier tick
    // would meet null fields.
    CkSkojarzenie->OnClick = [this](TObject* sender) { OnAssociationClick(sender); };
    CkPrezentacjaSluchowaSkojarzenia->OnClick = [this](TObject* sender) { OnAssociationSoundClick(sender); };
    RBNazywanie->OnClick = [this](TObject* sender) { OnNamingClick(sender); };
    RBPowtarzanie->OnClick = [this](TObject* sender) { OnRepetitionClick(sender); };
}

void CThisPanelCont::CreateMaterialGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour)
{
    const int W = 200, H = 86;
    materialGroup = CreateGroupPanel(pagePanel, owner, groupColour, "Materiał ćwiczeniowy"_a, 15, 198, W, H,
                                     materialRect, materialTitle);
    CkZestawy = NewCheckBox(owner, materialGroup, "CkZestawy", "Zestawy", 12, 26, W * 4 / 5, groupColour, false);
    // Created without entries and therefore with index -1; the first set is selected once the list
    // is filled.
    CBKategoria = NewDropDown(owner, materialGroup, "CBKategoria", {}, -1);
    // Sets are numbered from 1 and entries from 0, so set n stands at index n - 1: set 6 is entry
    // 5. Code that selects a category relies on this order.
    for (int i = 1; i <= kCategorySets; ++i)
        CBKategoria->Items->Add(CategorySetName(i));
    CBKategoria->ItemIndex = 0;
    if (fontSize > 0)
        CBKategoria->Font->Size = fontSize;
    // The height is read after the font is set, because a combo box takes its height from its
    // font.
    CBKategoria->SetBounds(30, 50, 158, CBKategoria->GetHeight());

    CkZestawy->OnClick = [this](TObject* sender) { OnSetsClick(sender); };
    CBKategoria->OnSelect = [this](TObject*) { UpdateDependencies(); };
    // Called directly because the box starts unticked: no change of state occurs that would run
    // the handler and bring the list into line.
    OnSetsClick(CkZestawy);
}
