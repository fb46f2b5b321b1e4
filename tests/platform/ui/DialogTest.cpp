// The standard message dialog: recorded, shown modally, closed by the caller.

#include "UiFixture.h"

using DialogTest = UiTest;

TEST_F(DialogTest, HeadlessDialogIsRecordedAndClosedByTheCaller)
{
    auto& b = UseBackend();
    AnsiString text = "Wartość poza zakresem: 61.\nDopuszczalny zakres to: 5 - 60."_a;
    TForm* shown = nullptr;
    // MessageDlg does not return while the box is open, so the checks on the open box are queued
    // beforehand and run inside its modal loop.
    b.Then([&] {
        shown = Application->ActiveModalForm();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Caption, "Błąd"_a);
        ASSERT_EQ(Application->Dialogs.size(), 1u);
        EXPECT_EQ(Application->Dialogs[0].Result, 0);   // still open
    });
    // Comes after the checks in the script, so they still find the box open.
    b.Key(vk::Escape);              // one button: Escape closes it as well
    int r = MessageDlg(text, mtError, TMsgDlgButtons{mbCancel}, 0);
    EXPECT_EQ(r, mrCancel);
    ASSERT_EQ(Application->Dialogs.size(), 1u);
    const DialogRecord& d = Application->Dialogs[0];
    EXPECT_EQ(d.Text, text);
    EXPECT_EQ(d.Caption, "Błąd"_a);
    EXPECT_EQ(d.Type, mtError);
    EXPECT_TRUE(d.Shown);
    EXPECT_EQ(d.Result, mrCancel);
    EXPECT_EQ(Application->ModalLevel(), 0);
    // A script that runs out would end the application, so this shows that Escape closed the box.
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(DialogTest, ItsButtonCanBeClicked)
{
    auto& b = UseBackend();
    b.Then([&] {
        TForm* dlg = Application->ActiveModalForm();
        ASSERT_NE(dlg, nullptr);
        TButton* last = nullptr;        // the buttons in order: "Tak", "Nie"
        // The cast passes over children that are not buttons. The loop keeps the last button
        // found, which is the one for mbNo.
        for (int i = 0; i < dlg->ControlCount; ++i)
            if (auto* button = dynamic_cast<TButton*>(dlg->Controls[i]))
                last = button;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->Caption, "&Nie");
        // The box exists only while MessageDlg runs, so the click on its button is queued from
        // inside the loop.
        b.Click(last);
    });
    EXPECT_EQ(MessageDlg("Tak czy nie?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0), mrNo);
}

TEST_F(DialogTest, WithoutABackendTheDialogIsOnlyRecorded)
{
    // No backend is set up here, so nobody could answer. The call returns at once with the result
    // of its single button, and ShowMessage below counts as answered with mrOk.
    EXPECT_EQ(MessageDlg("x", mtError, TMsgDlgButtons{mbCancel}, 0), mrCancel);
    ShowMessage("y");
    ASSERT_EQ(Application->Dialogs.size(), 2u);
    EXPECT_FALSE(Application->Dialogs[1].Shown);
    EXPECT_EQ(Application->Dialogs[1].Result, mrOk);
    EXPECT_EQ(Application->Dialogs[1].Text, "y");
}

TEST_F(DialogTest, ExceptionsAreShownWithTheirMessage)
{
    Application->Title = "Orvanta";
    Exception e("Nie można otworzyć pliku"_a);
    Application->ShowException(&e);
    ASSERT_EQ(Application->Dialogs.size(), 1u);
    EXPECT_EQ(Application->Dialogs[0].Text, e.Message);
    // An exception box takes the application's title as its caption, where the mtError box from
    // MessageDlg above has "Błąd".
    EXPECT_EQ(Application->Dialogs[0].Caption, "Orvanta");
    EXPECT_EQ(Application->Dialogs[0].Type, mtError);
}

TEST_F(DialogTest, HintAppearsWhenThePointerRestsOnAControl)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    form.SetBounds(0, 0, 400, 300);
    form.ShowHint = true;
    auto* group = new TPanel(&form);
    group->Parent = &form;
    group->SetBounds(10, 10, 200, 100);
    group->Hint = "Ustawienia podstawowe.";
    auto* edit = new TEdit(&form);
    edit->Parent = group;
    edit->SetBounds(10, 10, 50, 21);
    edit->Hint = "Początkowy poziom\ntrudności."_a;
    auto* label = new TLabel(&form);
    label->Parent = group;
    label->SetBounds(10, 50, 50, 13);
    form.Show();

    BackendEvent m = Ev(EventKind::MouseMove);
    // The panel is at 10,10 and the edit at 10,10 inside it, so the edit starts at 20,20 on the
    // screen and 30,25 lies over it.
    m.x = 30;
    m.y = 25;
    b.Event(m);
    Drain();
    EXPECT_FALSE(Application->Hint().Visible);       // not yet: the pointer must rest
    // The test clock stands still until moved, and Drain then lets the application notice the time
    // that has passed.
    clock.AdvanceMilliseconds(600);
    Drain();
    ASSERT_TRUE(Application->Hint().Visible);
    EXPECT_EQ(Application->Hint().Text, edit->Hint);
    // The hint must not open above the pointer, which is at y = 25.
    EXPECT_GE(Application->Hint().Bounds.Top, 25);
    clock.AdvanceMilliseconds(3000);
    Drain();
    EXPECT_FALSE(Application->Hint().Visible);       // it goes after a while

    // A label without a hint of its own shows its group's.
    m.y = 55;
    b.Event(m);
    Drain();
    clock.AdvanceMilliseconds(600);
    Drain();
    EXPECT_EQ(Application->Hint().Text, "Ustawienia podstawowe.");

    // With hints off on the form nothing appears.
    form.ShowHint = false;
    m.x = 31;
    m.y = 26;
    b.Event(m);
    // The move is still in the queue during this first step and is handled by the Drain after it.
    // The second 600 ms gives a hint its full waiting time after the move, so its absence means
    // something.
    clock.AdvanceMilliseconds(600);
    Drain();
    clock.AdvanceMilliseconds(600);
    Drain();
    EXPECT_FALSE(Application->Hint().Visible);
}
