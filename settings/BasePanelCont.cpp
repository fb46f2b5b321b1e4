/*
 * Supplies the building blocks of a settings page and the behaviour of its switches. The New...
 * helpers create one control each, give it its parent first and then its look and value, and hand
 * back a pointer whose lifetime belongs to the owner passed in. Rows registered through
 * AddSwitchRow are kept in a list that the click handler searches by sender. Renaming walks the
 * finished control tree, so it comes after the groups are built, and the dialog buttons take their
 * place from the final bounds of the page panel.
 */
#include "settings/BasePanelCont.h"

#include <algorithm>

#include "platform/text/Cp1250.h"
#include "platform/text/Numbers.h"

CBasePanelCont::CBasePanelCont(TComponent* owner, bool AHasExtraPresentationsRow, bool AHasMinTasksRow,
                               bool ALevelSwitchable, bool ATrainingTimeSwitchable, bool AReactionTimeSwitchable,
                               bool ACorrectionsSwitchable, bool AExtraPresentationsSwitchable)
    : TForm(owner),
      hasExtraPresentationsRow(AHasExtraPresentationsRow),
      hasMinTasksRow(AHasMinTasksRow),
      hasInfoPanelRow(true),
      levelSwitchable(ALevelSwitchable),
      trainingTimeSwitchable(ATrainingTimeSwitchable),
      reactionTimeSwitchable(AReactionTimeSwitchable),
      correctionsSwitchable(ACorrectionsSwitchable),
      extraPresentationsSwitchable(AExtraPresentationsSwitchable)
{
}

CBasePanelCont::~CBasePanelCont()
{
    savedText = AnsiString();
}

// 9 points at 96 pixels per inch are 12 pixels high. 7 points are about 11.7 pixels at 120 but 14
// at 144, which is why the smaller of the two sizes is taken.
int CBasePanelCont::ChoosePageFontSize() const
{
    // The page is laid out in pixels: 7 points above 96 pixels per inch, and smaller still
    // where 7 would be taller than 9 points at 96 (from 144 on), so that no text outgrows its
    // control.
    return PixelsPerInch <= 96 ? 9 : std::min(7, DesignFontSize(9, PixelsPerInch));
}

void CentreOn(TControl* control, const TControl* on)
{
    // Each half is rounded down by itself: top 40, height 21 and a control 24 high give 40 + 10 -
    // 12 = 38. Both tops must be measured in the same parent.
    control->Top = on->GetTop() + on->GetHeight() / 2 - control->GetHeight() / 2;
}

TPanel* CBasePanelCont::CreateGroupPanel(TWinControl* pagePanel, TComponent* owner, TColor groupColour,
                                         const AnsiString& title, int left, int top, int width, int height,
                                         TShape*& rect, TLabel*& titleLabel)
{
    auto* group = new TPanel(owner);
    group->Parent = pagePanel;
    group->BevelOuter = bvNone;
    group->BevelInner = bvNone;
    group->BorderStyle = bsNone;
    group->Color = pagePanel->GetColor();
    group->SetBounds(left, top, width, height);

    // The rectangle is created before the title so that it lies beneath it. Its bounds are
    // relative to the group, hence 0, 0.
    rect = new TShape(owner);
    rect->Parent = group;
    rect->SetBounds(0, 0, width, height);
    rect->Brush->Color = groupColour;

    titleLabel = new TLabel(owner);
    titleLabel->Parent = group;
    titleLabel->Transparent = true;
    titleLabel->Font->Style = TFontStyles{fsUnderline};
    titleLabel->Caption = title;
    // The label's own width enters the sum, so font style and caption are set first: a label 60
    // wide in a group of 200 starts at 70.
    titleLabel->SetBounds((width - titleLabel->GetWidth()) / 2, 2, titleLabel->GetWidth(), titleLabel->GetHeight());
    return group;
}

TCheckBox* CBasePanelCont::NewCheckBox(TComponent* owner, TWinControl* parent, const char* name,
                                       const AnsiString& caption, int left, int top, int width, TColor colour,
                                       bool checked)
{
    auto* c = new TCheckBox(owner);
    c->Parent = parent;
    // Without a name the control stays unnamed until PrefixControlNames numbers it.
    if (name)
        c->Name = name;
    c->Caption = caption;
    c->SetBounds(left, top, width, c->GetHeight());
    c->Color = colour;
    c->Checked = checked;
    return c;
}

TLabel* CBasePanelCont::NewLabel(TComponent* owner, TWinControl* parent, const char* name, const AnsiString& caption,
                                 int left, int top, TColor colour)
{
    auto* l = new TLabel(owner);
    l->Parent = parent;
    if (name)
        l->Name = name;
    l->Color = colour;
    l->Caption = caption;
    l->SetBounds(left, top, l->GetWidth(), l->GetHeight());
    return l;
}

TEdit* CBasePanelCont::NewEdit(TComponent* owner, TWinControl* parent, const char* name, const AnsiString& text,
                               int left, int width)
{
    auto* e = new TEdit(owner);
    e->Parent = parent;
    if (name)
        e->Name = name;
    e->Color = clInfoBk;
    e->Ctl3D = false;           // a flat one-pixel frame
    e->BorderStyle = bsSingle;
    // No top is passed in, so the caller still has to place the edit vertically.
    e->SetBounds(left, 0, width, e->GetHeight());
    e->Text = text;
    return e;
}

TUpDown* CBasePanelCont::NewUpDown(TComponent* owner, TWinControl* parent, const char* name, TEdit* edit, int left,
                                   int min, int max, int position)
{
    auto* u = new TUpDown(owner);
    u->Parent = parent;
    if (name)
        u->Name = name;
    u->SetBounds(left, 0, 17, 24);
    // The range precedes the position, which would otherwise be held against the default range.
    u->Min = min;
    u->Max = max;
    u->Increment = 1;
    u->Position = position;
    // Associating an up-down writes its position into the edit, so the text is taken before and
    // put back after; `edit` must not be null.
    AnsiString text = edit->GetText();
    u->Associate = edit;
    edit->Text = text;          // the edit keeps the text it was given
    return u;
}

TComboBox* CBasePanelCont::NewDropDown(TComponent* owner, TWinControl* parent, const char* name,
                                       std::initializer_list<const char*> items, int selected)
{
    auto* c = new TComboBox(owner);
    c->Parent = parent;
    if (name)
        c->Name = name;
    c->Style = csDropDownList;
    c->Color = clInfoBk;
    c->Ctl3D = true;
    for (const char* item : items)
        c->Items->Add(item);
    // An index refers to items already in the list, so the selection follows the filling.
    c->ItemIndex = selected;
    return c;
}

// Registering leaves the present Enabled states alone; only a later click changes them. The row
// keeps plain pointers, and the handler replaces any earlier OnClick and captures this form.
void CBasePanelCont::AddSwitchRow(TCheckBox* check, TEdit* edit, TUpDown* upDown)
{
    switchRows_.push_back({check, edit, upDown});
    check->OnClick = [this](TObject* sender) { OnRowSwitchClick(sender); };
}

void CBasePanelCont::OnRowSwitchClick(TObject* sender)
{
    for (const SwitchRow& row : switchRows_)
        if (row.check == sender) {
            bool on = row.check->Checked;
            row.edit->Enabled = on;
            row.upDown->Enabled = on;
        }
}

// If only CkMysz was ticked and is unticked, the loop finds no ticked box and CkMysz is ticked
// again. Should that raise another click, the loop then returns at once. Null boxes are skipped.
void CBasePanelCont::OnDeviceClick(TObject* sender)
{
    TCheckBox* devices[] = {CkKlawiatura, CkPanel, CkMysz, CkEkran};
    for (TCheckBox* d : devices)
        if (d && d->Checked)
            return;
    // At least one device stays selected: the box just unticked comes back.
    if (auto* clicked = dynamic_cast<TCheckBox*>(sender))
        clicked->Checked = true;
}

// The container itself keeps its name. A second run over the same controls would add the prefix
// again.
void CBasePanelCont::PrefixControlNames(TWinControl* container, const AnsiString& prefix)
{
    if (!container)
        return;
    for (int i = 0; i < container->ControlCount; ++i) {
        TControl* child = container->Controls[i];
        AnsiString name = child->GetName();
        // The counter runs on across calls: at 3, with prefix "Ab", the next unnamed control
        // becomes "Ab3" and the one after it "Ab4".
        if (name.IsEmpty())
            name = IntToStr(nameCounter++);
        child->Name = prefix + name;
        // The class name is compared exactly, so a class derived from TPanel is renamed but not
        // entered.
        AnsiString kind = child->ClassName();
        if (kind == "TGroupBox" || kind == "TPanel")
            PrefixControlNames(static_cast<TWinControl*>(child), prefix);
    }
}

void CBasePanelCont::CreateButtons(TWinControl* pagePanel, TForm* form)
{
    if (!pagePanel || !form)
        return;
    // Automatic sizing stays off while the border and buttons change, and is turned on at the end
    // to fit the form around them.
    form->AutoSize = false;
    form->BorderStyle = bsDialog;
    form->Position = poScreenCenter;
    form->BorderWidth = 8;
    form->Color = clBtnFace;

    // A repeated call replaces the earlier buttons instead of adding a second pair.
    delete applyButton;
    applyButton = nullptr;
    delete cancelButton;
    cancelButton = nullptr;
    TComponent* owner = form->GetOwner() ? form->GetOwner() : form;

    applyButton = new TButton(owner);
    applyButton->Parent = form;
    applyButton->Caption = "&Zastosuj";
    applyButton->Font->Name = "MS Sans Serif";
    applyButton->Font->Size = 8;
    // For a panel at 0, 0 sized 400 by 300, this button lands at 320, 308 and the cancel button at
    // 232, 308, with 8 pixels between them.
    applyButton->SetBounds(pagePanel->GetLeft() + pagePanel->GetWidth() - 80,
                           pagePanel->GetTop() + pagePanel->GetHeight() + 8, 80, applyButton->GetHeight());
    applyButton->ModalResult = mrOk;
    applyButton->Default = true;

    cancelButton = new TButton(owner);
    cancelButton->Parent = form;
    cancelButton->Caption = "&Anuluj";
    cancelButton->Font->Name = "MS Sans Serif";
    cancelButton->Font->Size = 8;
    cancelButton->SetBounds(applyButton->GetLeft() - 80 - 8, applyButton->GetTop(), 80, cancelButton->GetHeight());
    cancelButton->ModalResult = mrCancel;
    cancelButton->Cancel = true;

    form->AutoSize = true;
    if (auto* panel = dynamic_cast<TPanel*>(pagePanel)) {
        panel->BevelInner = bvLowered;
        panel->BevelOuter = bvNone;
    }
}
