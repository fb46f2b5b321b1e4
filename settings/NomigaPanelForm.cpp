/*
 * Sets up the form window and one panel of the same 608 by 395 size, lets BuildPage fill that
 * panel, and applies the dependency rules at each showing.
 */
#include "settings/NomigaPanelForm.h"

TNomigaPanelForm::TNomigaPanelForm(TComponent* owner) : CThisPanelCont(owner)
{
    Name = "NomigaPanelForm";
    Caption = "Rzeczowniki - wyrazka: Ustawienia";
    BorderStyle = bsNone;
    ClientWidth = 608;
    ClientHeight = 395;
    AutoSize = true;
    Color = clBtnFace;
    Font->Name = "MS Sans Serif";
    Font->Height = 11;
    Position = poDefault;
    OnShow = [this](TObject* sender) { FormShow(sender); };

    Panel_Nomiga = new TPanel(this);
    Panel_Nomiga->Parent = this;
    Panel_Nomiga->Name = "Panel_Nomiga";
    Panel_Nomiga->SetBounds(0, 0, 608, 395);
    Panel_Nomiga->Ctl3D = false;
    Panel_Nomiga->Font->Name = "Arial";
    // Only keeps the panel's pointer and looks controls up at each call, so it can be made before
    // BuildPage.
    trainingPage = std::make_unique<CPanelSettingsPage>(Panel_Nomiga);

    BuildPage(Panel_Nomiga, owner, this, false, clSkyBlue);
}

void TNomigaPanelForm::FormShow(TObject*)
{
    UpdateDependencies();
}
