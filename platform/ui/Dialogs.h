#pragma once
// The standard message dialog: an icon for its type, the text (line breaks start new lines) and
// a row of buttons; modal. Every dialog is recorded in Application->Dialogs with its caption,
// text and result, so that a host or a test can read what was shown. Without a backend (nothing
// to show it on) the dialog is only recorded and closes at once with its default button.
// In headless runs the caller closes it like a user would (Enter, Escape or a click).

#include "platform/ui/Application.h"

// Shows the dialog and returns the modal result of the button that closed it.
int MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
// A plain message with an OK button.
void ShowMessage(const AnsiString& Msg);
// The dialog with an explicit caption (empty: the caption of the type).
int RunMessageDialog(const AnsiString& caption, const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons);
