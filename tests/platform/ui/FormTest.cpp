// Forms: modal loops and their results, closing, maximising and resizing, keys.

#include "UiFixture.h"

using FormTest = UiTest;

// The first scripted step runs in the outer loop and starts the inner one, so the outer loop waits
// inside that step until the inner form returns.
TEST_F(FormTest, NestedModalLoopsReturnTheirOwnResults)
{
    auto& b = UseBackend();
    TForm outer(nullptr), inner(nullptr);
    std::vector<std::string> log;
    TModalResult innerResult = mrNone;
    b.Then([&] {
        EXPECT_EQ(Application->ActiveModalForm(), &outer);
        innerResult = inner.ShowModal();       // runs inside the outer loop
        log.push_back("inner returned");
        EXPECT_EQ(Application->ActiveModalForm(), &outer);
    });
    b.Then([&] { outer.ModalResult = mrNo; });
    inner.OnShow = [&](TObject*) {
        log.push_back("inner shown");
        // Put at the front because the step already waiting sets the outer form's result. If that
        // ran first, it would do so while the inner loop was still running.
        b.script.push_front([&] {
            EXPECT_EQ(Application->ModalLevel(), 2);
            inner.ModalResult = mrYes;
            // The step has done its work itself, so it hands back an empty event with no input in
            // it.
            return BackendEvent{};
        });
    };
    outer.OnClose = [&](TObject*, TCloseAction&) { log.push_back("outer closed"); };
    EXPECT_EQ(outer.ShowModal(), mrNo);
    EXPECT_EQ(innerResult, mrYes);
    EXPECT_EQ(log, (std::vector<std::string>{"inner shown", "inner returned", "outer closed"}));
    EXPECT_EQ(Application->ModalLevel(), 0);
    EXPECT_FALSE(outer.Visible);
}

TEST_F(FormTest, CloseFromTheShowHandlerEndsTheModalDisplayAndRunsTheCloseHandler)
{
    UseBackend();
    TForm form(nullptr);
    int closes = 0;
    // Closes the form before the loop has handled any input. Nothing is scripted here, so
    // ShowModal has to notice the close by itself.
    form.OnShow = [&](TObject*) { form.Close(); };
    form.OnClose = [&](TObject*, TCloseAction& action) {
        ++closes;
        // The handler receives the default action, which hides the form, and may replace it.
        EXPECT_EQ(action, caHide);
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(FormTest, CloseActionNoneKeepsTheFormOpen)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    int attempts = 0;
    // The first attempt is refused by setting caNone, and the form stays visible in its loop. The
    // second leaves the default action alone, so ShowModal returns.
    form.OnClose = [&](TObject*, TCloseAction& action) {
        if (++attempts == 1)
            action = caNone;
    };
    b.Then([&] { form.Close(); });
    b.Then([&] { EXPECT_TRUE(form.Visible); form.Close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(FormTest, QuitEndsEveryModalLoopAsCancelled)
{
    auto& b = UseBackend();
    TForm outer(nullptr), inner(nullptr);
    int closes = 0;
    // Both forms share one handler, so closes adds up over the two.
    outer.OnClose = inner.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    TModalResult innerResult = mrNone;
    b.Then([&] { innerResult = inner.ShowModal(); });
    // Queued after the step that shows the inner form, so it arrives two loops deep. This single
    // event ends both loops, and each form still runs its close handler.
    b.Event(Ev(EventKind::Quit));
    EXPECT_EQ(outer.ShowModal(), mrCancel);
    EXPECT_EQ(innerResult, mrCancel);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormTest, MaximisingFillsTheScreenAndRunsTheResizeHandler)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    form.SetBounds(10, 10, 300, 200);
    std::vector<std::pair<int, int>> sizes;
    // Records the client size at each run, which for a borderless form is its full size.
    form.OnResize = [&](TObject*) { sizes.emplace_back(form.ClientWidth, form.ClientHeight); };
    form.Show();
    form.WindowState = wsMaximized;
    EXPECT_EQ(form.BoundsRect(), Rect(0, 0, 1024, 768));
    // Maximising the form also switches the backend to full screen.
    EXPECT_TRUE(b.fullScreen);
    // Maximising again changes nothing; restoring brings the old bounds back.
    form.WindowState = wsMaximized;
    form.WindowState = wsNormal;
    EXPECT_EQ(form.BoundsRect(), Bounds(10, 10, 300, 200));
    form.WindowState = wsMaximized;
    // The screen (window) changes size: the maximised form follows it.
    BackendEvent r = Ev(EventKind::Resize);
    r.width = 1280;
    r.height = 1024;
    b.Event(r);
    Drain();
    // One entry for each real change: maximised, restored, maximised again, then the new screen
    // size. The repeated wsMaximized before the restore adds none.
    std::vector<std::pair<int, int>> expected = {{1024, 768}, {300, 200}, {1024, 768}, {1280, 1024}};
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(Screen->Width, 1280);
}

TEST_F(FormTest, MaximisingAFormThatAlreadyFillsTheScreenStillReportsAResize)
{
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    // The form already has the size of the screen, so maximising changes no bounds. The handler is
    // set afterwards, so only the maximising can be counted.
    form.SetBounds(0, 0, 1024, 768);
    int resizes = 0;
    form.OnResize = [&](TObject*) { ++resizes; };
    form.WindowState = wsMaximized;
    EXPECT_EQ(resizes, 1);
}

TEST_F(FormTest, KeysGoToTheFormWithoutAFocusedControlOrFirstWithKeyPreview)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    std::vector<std::string> log;
    form.OnKeyDown = [&](TObject*, WORD& key, TShiftState) { log.push_back("form down " + std::to_string(key)); };
    form.OnKeyUp = [&](TObject*, WORD& key, TShiftState) { log.push_back("form up " + std::to_string(key)); };
    form.Show();
    // Each Key gives a press and a release, and without a focused control both go to the form.
    b.Key(vk::Pause);
    b.Key(vk::Multiply);
    Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"form down 19", "form up 19", "form down 106", "form up 106"}));

    // With a focused edit the form sees keys only with KeyPreview, and can take them away.
    log.clear();
    auto* edit = new TEdit(&form);
    edit->Parent = &form;
    edit->SetFocus();
    edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { log.push_back("edit down " + std::to_string(key)); };
    b.Key('D');
    Drain();
    form.KeyPreview = true;
    // The key is passed by reference, so setting it to 0 takes it away from the focused control.
    form.OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        log.push_back("form down " + std::to_string(key));
        if (key == 'N')
            key = 0;
    };
    b.Key('T');
    b.Key('N');
    Drain();
    // D goes to the edit alone, as KeyPreview is still off. T reaches the form first and then the
    // edit. N is set to 0 by the form, so the edit never sees it, but its release still reaches
    // the form.
    std::vector<std::string> expected = {"edit down 68", "form down 84", "edit down 84", "form up 84", "form down 78",
                                         "form up 78"};
    EXPECT_EQ(log, expected);
}

TEST_F(FormTest, EnterAndEscapeClickTheDefaultAndCancelButtons)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    auto* ok = new TButton(&form);
    ok->Parent = &form;
    ok->Default = true;
    ok->ModalResult = mrOk;
    auto* cancel = new TButton(&form);
    cancel->Parent = &form;
    cancel->Cancel = true;
    cancel->ModalResult = mrCancel;
    cancel->Left = 80;
    auto* edit = new TEdit(&form);
    edit->Parent = &form;
    edit->Top = 40;
    // The focus is on the edit, so Enter and Escape can reach the buttons only through Default and
    // Cancel.
    form.ActiveControl = edit;
    b.Key(vk::Return);
    EXPECT_EQ(form.ShowModal(), mrOk);
    // The same form is shown a second time, with the focus put back on the edit.
    form.ActiveControl = edit;
    b.Key(vk::Escape);
    EXPECT_EQ(form.ShowModal(), mrCancel);
    // An application that quits also gives mrCancel, so this check shows that the result came from
    // the Escape key.
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(FormTest, ShowingTwiceAsModalRaises)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    // Runs while the form is already in its modal loop. The second call raises without disturbing
    // the first, which goes on and returns the mrOk set next.
    b.Then([&] {
        EXPECT_THROW(form.ShowModal(), Exception);
        form.ModalResult = mrOk;
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST_F(FormTest, FormsCreatedByTheApplicationAreOwnedByItAndListedByTheScreen)
{
    TForm* first = nullptr;
    TForm* second = nullptr;
    // The first form created this way becomes the main form; the second does not replace it.
    // CreateForm takes the variable by reference or by pointer.
    Application->CreateForm(first);
    Application->CreateForm(&second);
    EXPECT_EQ(first->Owner, Application);
    EXPECT_EQ(Application->MainForm, first);
    EXPECT_EQ(Screen->FormCount, 2);
    EXPECT_EQ(Screen->Forms[1], second);
    delete first;
    // The main form is cleared when it is freed, and the remaining form does not move up into its
    // place.
    EXPECT_EQ(Application->MainForm, nullptr);
    EXPECT_EQ(Screen->FormCount, 1);
}

TEST_F(FormTest, AnExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    form.OnKeyDown = [](TObject*, WORD& key, TShiftState) {
        if (key == 'X')
            throw Exception("Wystąpił błąd"_a);
    };
    b.Key('X');
    // The error box runs a modal loop of its own, so this key goes to the box and not to the form.
    // It must come before the next step, which would otherwise run while the box is still open.
    b.Key(vk::Return);              // closes the error box
    b.Then([&] { form.ModalResult = mrOk; });
    EXPECT_EQ(form.ShowModal(), mrOk);
    ASSERT_EQ(Application->Dialogs.size(), 1u);
    EXPECT_EQ(Application->Dialogs[0].Text, "Wystąpił błąd"_a);
    EXPECT_EQ(Application->Dialogs[0].Type, mtError);
}

TEST_F(FormTest, ClickOnTheCloseBoxClosesTheForm)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    form.BorderStyle = bsDialog;
    // The form is centred when it is shown, so the place of the close box is worked out inside the
    // loop and not here.
    form.Position = poScreenCenter;
    form.SetBounds(0, 0, 200, 185);
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    b.Then([&] {
        TRect box = form.CloseBoxRect();
        TRect f = form.ScreenBounds();
        EXPECT_FALSE(box.IsEmpty());
        // The box is given relative to the form, so the form's screen corner is added to reach its
        // middle.
        b.Click(f.Left + box.Left + box.Width() / 2, f.Top + box.Top + box.Height() / 2);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Application->Terminated());   // closed by the click, not by the end of the script
    form.BorderStyle = bsNone;
    EXPECT_TRUE(form.CloseBoxRect().IsEmpty());
}

TEST_F(FormTest, TheScreenCursorOverridesTheControlsOnes)
{
    auto& b = UseBackend();
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    form.SetBounds(0, 0, 300, 200);
    auto* edit = new TEdit(&form);      // an I-beam of its own
    edit->Parent = &form;
    form.Show();
    BackendEvent m = Ev(EventKind::MouseMove);
    m.x = 10;
    m.y = 10;
    b.Event(m);
    Drain();
    EXPECT_EQ(b.cursor, crIBeam);
    Screen->Cursor = crNone;            // a touch screen: no pointer anywhere
    // Takes effect at once, without waiting for a mouse event.
    EXPECT_EQ(b.cursor, crNone);
    m.x = 200;
    b.Event(m);
    Drain();
    EXPECT_EQ(b.cursor, crNone);
    Screen->Cursor = crDefault;
    // crDefault lifts the override. The pointer was last moved to x = 200, so the edit's I-beam
    // does not come back.
    EXPECT_EQ(b.cursor, crDefault);
}
