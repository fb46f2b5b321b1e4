// Edits and up-downs: typing, the focus events, and the up-down bound to an edit.

#include "UiFixture.h"

namespace {

class EditTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        b = &UseBackend();
        form = new TForm(Application);
        form->BorderStyle = bsNone;
        form->SetBounds(0, 0, 400, 300);
        edit = new TEdit(form);
        edit->Parent = form;
        edit->SetBounds(10, 10, 25, 21);
        ud = new TUpDown(form);
        ud->Parent = form;
        ud->SetBounds(35, 10, 17, 24);
        other = new TEdit(form);
        other->Parent = form;
        other->SetBounds(10, 50, 60, 21);
        form->Show();
    }
    ScriptedBackend* b = nullptr;
    TForm* form = nullptr;
    TEdit* edit = nullptr;
    TUpDown* ud = nullptr;
    TEdit* other = nullptr;
};

} // namespace

TEST_F(EditTest, UpDownWritesItsPositionIntoTheEditAndReadsTheEditBack)
{
    ud->Min = 5;
    ud->Max = 60;
    ud->Associate = edit;
    ud->Position = 30;
    EXPECT_EQ(edit->Text, "30");
    ud->Position = 99;              // kept in range
    EXPECT_EQ(ud->Position, 60);
    EXPECT_EQ(edit->Text, "60");

    // What the user typed is the position, leading zeros and all; the text stays as typed.
    edit->Text = "045";
    EXPECT_EQ(ud->Position, 45);
    EXPECT_EQ(edit->Text, "045");
    edit->Text = "4a";              // not a number: the last position stands
    EXPECT_EQ(ud->Position, 45);
}

TEST_F(EditTest, ArrowClickStepsFromTheTypedNumberAndReportsTheArrow)
{
    ud->Min = 15;
    ud->Max = 100;
    ud->Associate = edit;
    ud->Position = 80;
    edit->Text = "75";
    std::vector<TUDBtnType> arrows;
    ud->OnClick = [&](TObject* s, TUDBtnType button) {
        EXPECT_EQ(s, ud);
        arrows.push_back(button);
    };
    TRect r = ud->ScreenBounds();
    b->Click(r.Left + 5, r.Bottom - 3);   // lower arrow
    b->Click(r.Left + 5, r.Top + 3);      // upper arrow
    b->Click(r.Left + 5, r.Top + 3);
    Drain();
    EXPECT_EQ(ud->Position, 76);
    EXPECT_EQ(edit->Text, "76");
    EXPECT_EQ(arrows, (std::vector<TUDBtnType>{btPrev, btNext, btNext}));

    // At the limit the arrow still reports its click; setting Position from code reports none.
    ud->Position = 100;
    b->Click(r.Left + 5, r.Top + 3);
    Drain();
    EXPECT_EQ(ud->Position, 100);
    EXPECT_EQ(arrows.size(), 4u);
}

TEST_F(EditTest, LeavingAnEditRunsItsExitHandlerBeforeTheNextControlIsEntered)
{
    other->SetFocus();
    std::vector<std::string> log;
    edit->OnEnter = [&](TObject*) { log.push_back("enter edit"); };
    edit->OnExit = [&](TObject*) { log.push_back("exit edit: " + edit->Text().str()); };
    other->OnEnter = [&](TObject*) { log.push_back("enter other"); };
    b->Click(edit);
    b->Type("45");                  // the whole text was selected on entry: replaced
    b->Click(other);
    Drain();
    std::vector<std::string> expected = {"enter edit", "exit edit: 45", "enter other"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(other->Focused());
}

TEST_F(EditTest, TypingEditsAtTheCaretAndOnChangeFollowsEveryChange)
{
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->Text = "30";
    EXPECT_EQ(changes, 1);
    other->SetFocus();
    edit->SetFocus();               // entering selects the whole text
    b->Type("7");                   // replaces the selected "30"
    b->Key(vk::Home);
    b->Type("1");
    b->Key(vk::End);
    b->Key(vk::Back);
    b->Key(vk::Back);
    b->Type("9");
    Drain();
    EXPECT_EQ(edit->Text().str(), "9");
    EXPECT_EQ(changes, 6);

    edit->ReadOnly = true;
    b->Type("5");
    Drain();
    EXPECT_EQ(edit->Text, "9");
}

TEST_F(EditTest, TabMovesTheFocusInCreationOrder)
{
    ud->Associate = edit;
    form->Hide();
    form->ActiveControl = nullptr;
    form->Show();                   // the first control that takes the focus gets it
    EXPECT_TRUE(edit->Focused());
    b->Key(vk::Tab);
    Drain();
    EXPECT_TRUE(other->Focused());
    b->Key(vk::Tab, ssShift);
    Drain();
    EXPECT_TRUE(edit->Focused());
    // The arrow keys in a bound edit step its up-down.
    b->Key(vk::Up);
    Drain();
    EXPECT_EQ(edit->Text, "1");
}

TEST_F(EditTest, ExitHandlerShowingADialogStopsTheClickThatLeftTheEdit)
{
    // As a settings page refuses a value: the message box opens while the focus moves; the
    // button pressed to leave the edit is not clicked.
    auto* button = new TButton(form);
    button->Parent = form;
    button->SetBounds(100, 100, 75, 25);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    edit->OnExit = [&](TObject*) {
        b->Key(vk::Return);         // the user closes the box
        MessageDlg("Nieprawidłowa wartość"_a, mtError, TMsgDlgButtons{mbCancel}, 0);
    };
    edit->SetFocus();
    b->Click(button);
    Drain();
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(Application->Dialogs.size(), 1u);
    EXPECT_EQ(Application->Dialogs[0].Result, mrCancel);
}
