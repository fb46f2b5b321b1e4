/*
 * Builds the dialog in its constructor and keeps one rule: OK closes it only with a name that was
 * not refused. The click handler looks for characters the edit lost, then passes the text as UTF-8
 * to Accept, and either shows the reason or sets the modal result.
 */
#include "host/NewPatientDialog.h"

#include "host/Patients.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Dialogs.h"

TNewPatientDialog::TNewPatientDialog(TComponent* owner) : TForm(owner)
{
    Name = "NowyPacjent";
    Caption = "Nowy pacjent"_a;
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    Color = clBtnFace;
    Font->Name = "Arial";
    Font->Size = 10;
    ClientWidth = 360;
    ClientHeight = 112;

    LImie = new TLabel(this);
    LImie->Name = "LImie";
    LImie->Parent = this;
    LImie->Caption = "Imię i nazwisko pacjenta:"_a;
    LImie->SetBounds(12, 12, 336, 18);

    EImie = new TEdit(this);
    EImie->Name = "EImie";
    EImie->Parent = this;
    EImie->SetBounds(12, 34, 336, 24);
    EImie->MaxLength = 200;

    BAnuluj = new TButton(this);
    BAnuluj->Name = "BAnuluj";
    BAnuluj->Parent = this;
    BAnuluj->Caption = "Anuluj";
    BAnuluj->Cancel = true;
    BAnuluj->ModalResult = mrCancel;
    BAnuluj->SetBounds(360 - 12 - 90, 74, 90, 27);

    BOK = new TButton(this);
    BOK->Name = "BOK";
    BOK->Parent = this;
    BOK->Caption = "OK";
    BOK->Default = true;
    // Placed from the right edge: Anuluj starts at 258 and OK at 160, which leaves 8 pixels
    // between them.
    BOK->SetBounds(360 - 12 - 90 - 8 - 90, 74, 90, 27);
    BOK->OnClick = [this](TObject*) {
        std::string error;
        // Characters the edit could not hold were typed: the name is refused as the command
        // line refuses it, never made without them.
        if (EImie->LostCharacters() > 0)
            error = kNotShownReason;
        // Accept is not asked once an error is known. Without an Accept set, a name that lost no
        // characters closes the dialog.
        if (!error.empty() || (Accept && !Accept(AnsiToUtf8(EImie->GetText()), error))) {
            MessageDlg(Utf8ToAnsi(error), mtError, TMsgDlgButtons{mbOK}, 0);
            ActiveControl = EImie;
            return;
        }
        ModalResult = mrOk;
    };
    ActiveControl = EImie;
}
