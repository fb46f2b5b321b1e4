// A handler may free the focused control, the form or the control under the pointer while the
// application is still dispatching the key, the text or the mouse event that ran it: the rest of
// the dispatch must see the freed component as gone (run under AddressSanitizer, a use of a freed
// one fails the test).

#include "UiFixture.h"

namespace {

// A panel whose MouseLeave runs a handler, as a hot-tracking control would.
class LeavePanel : public TPanel {
public:
    using TPanel::TPanel;
    void MouseLeave() override { Fire(OnLeave, this); }
    TNotifyEvent OnLeave;
};

// A form with two edits side by side (the first focused), a default and a cancel button and a
// panel that notices the pointer leaving it.
struct World {
    World()
    {
        form = new TForm(Application);
        form->SetBounds(0, 0, 400, 300);
        first = addEdit(10);
        second = addEdit(120);
        ok = new TButton(form);
        ok->Parent = form;
        ok->SetBounds(10, 60, 80, 24);
        ok->Default = true;
        cancel = new TButton(form);
        cancel->Parent = form;
        cancel->SetBounds(100, 60, 80, 24);
        cancel->Cancel = true;
        panel = new LeavePanel(form);
        panel->Parent = form;
        panel->SetBounds(10, 100, 80, 80);
        form->Show();
        first->SetFocus();
    }
    TEdit* addEdit(int left)
    {
        auto* e = new TEdit(form);
        e->Parent = form;
        e->SetBounds(left, 10, 100, 24);
        return e;
    }
    TForm* form;
    TEdit *first, *second;
    TButton *ok, *cancel;
    LeavePanel* panel;
};

template <class T>
void Free(T*& c)
{
    T* p = c;
    c = nullptr;
    delete p;
}

BackendEvent Key(EventKind kind, int key)
{
    BackendEvent e = Ev(kind);
    e.key = key;
    return e;
}

BackendEvent Mouse(EventKind kind, const TControl* c)
{
    BackendEvent e = Ev(kind);
    TRect r = c->ScreenBounds();
    e.x = r.Left + r.Width() / 2;
    e.y = r.Top + r.Height() / 2;
    return e;
}

struct Case {
    const char* path;
    // Sets the handler that frees something of the world, and queues the events.
    std::function<void(World&, ScriptedBackend&)> arrange;
    // Which component the handler freed.
    std::function<TComponent*(World&)> victim;
};

} // namespace

using FreedInHandlerTest = UiTest;

TEST_F(FreedInHandlerTest, TheDispatchGoesOnWithoutTheFreedComponent)
{
    const std::vector<Case> cases = {
        {"key down: the form's preview frees the focused control",
         [](World& w, ScriptedBackend& b) {
             w.form->KeyPreview = true;
             w.form->OnKeyDown = [&w](TObject*, WORD&, TShiftState) { Free(w.first); };
             b.Key('A');
         },
         [](World& w) -> TComponent* { return w.first; }},
        {"key down: the form's preview frees the form",
         [](World& w, ScriptedBackend& b) {
             w.form->KeyPreview = true;
             w.form->OnKeyDown = [&w](TObject*, WORD&, TShiftState) { Free(w.form); };
             b.Key(vk::Return);
         },
         [](World& w) -> TComponent* { return w.form; }},
        {"key down: the focused control frees the form before its key press",
         [](World& w, ScriptedBackend& b) {
             w.first->OnKeyDown = [&w](TObject*, WORD&, TShiftState) { Free(w.form); };
             b.Key(vk::Back);
         },
         [](World& w) -> TComponent* { return w.form; }},
        {"key down: the default button frees the form",
         [](World& w, ScriptedBackend& b) {
             w.ok->OnClick = [&w](TObject*) { Free(w.form); };
             b.Key(vk::Return);
         },
         [](World& w) -> TComponent* { return w.form; }},
        {"key down: Tab, the focused control's exit frees the next one",
         [](World& w, ScriptedBackend& b) {
             w.first->OnExit = [&w](TObject*) { Free(w.second); };
             b.Key(vk::Tab);
         },
         [](World& w) -> TComponent* { return w.second; }},
        {"key up: the form's preview frees the focused control",
         [](World& w, ScriptedBackend& b) {
             w.form->KeyPreview = true;
             w.form->OnKeyUp = [&w](TObject*, WORD&, TShiftState) { Free(w.first); };
             b.Key('A');
         },
         [](World& w) -> TComponent* { return w.first; }},
        {"key up: the focused control frees the form",
         [](World& w, ScriptedBackend& b) {
             w.first->OnKeyUp = [&w](TObject*, WORD&, TShiftState) { Free(w.form); };
             b.Key('A');
         },
         [](World& w) -> TComponent* { return w.form; }},
        {"text: the form's preview frees the focused control",
         [](World& w, ScriptedBackend& b) {
             w.form->KeyPreview = true;
             w.form->OnKeyPress = [&w](TObject*, char&) { Free(w.first); };
             b.Type("ab");
         },
         [](World& w) -> TComponent* { return w.first; }},
        {"text: the focused control frees the form between two characters",
         [](World& w, ScriptedBackend& b) {
             w.first->OnKeyPress = [&w](TObject*, char&) { Free(w.form); };
             b.Type("abc");
         },
         [](World& w) -> TComponent* { return w.form; }},
        {"mouse down: the focused control's exit frees the clicked control",
         [](World& w, ScriptedBackend& b) {
             w.first->OnExit = [&w](TObject*) { Free(w.second); };
             b.Click(w.second);
         },
         [](World& w) -> TComponent* { return w.second; }},
        {"mouse down: the clicked control frees its form",
         [](World& w, ScriptedBackend& b) {
             w.second->OnMouseDown = [&w](TObject*, TMouseButton, TShiftState, int, int) { Free(w.form); };
             b.Click(w.second);
         },
         [](World& w) -> TComponent* { return w.form; }},
        {"mouse up: the pressed control frees itself before its click",
         [](World& w, ScriptedBackend& b) {
             w.ok->OnMouseUp = [&w](TObject*, TMouseButton, TShiftState, int, int) { Free(w.ok); };
             b.Click(w.ok);
         },
         [](World& w) -> TComponent* { return w.ok; }},
        {"mouse move: leaving a control frees the one now under the pointer",
         [](World& w, ScriptedBackend& b) {
             w.panel->OnLeave = [&w](TObject*) { Free(w.second); };
             b.Event(Mouse(EventKind::MouseMove, w.panel));
             b.Event(Mouse(EventKind::MouseMove, w.second));
         },
         [](World& w) -> TComponent* { return w.second; }},
    };
    auto& b = UseBackend();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        World w;
        c.arrange(w, b);
        // A later key and a later click find the world as the handler left it.
        b.Event(Key(EventKind::KeyDown, 'Z'));
        b.Event(Key(EventKind::KeyUp, 'Z'));
        if (w.form)
            b.Event(Mouse(EventKind::MouseMove, w.cancel));
        Drain();
        EXPECT_EQ(c.victim(w), nullptr) << "the handler did not run";
        delete w.form;
    }
}

TEST_F(FreedInHandlerTest, AControlFreedByItsOwnKeyHandlerDoesNoMoreWithTheKey)
{
    // Each control's own handling of a key (Space clicks, arrows move, characters are typed)
    // comes after its handlers, which may have freed it.
    struct Kind {
        const char* name;
        std::function<TWinControl*(TForm*)> make;
    };
    const std::vector<Kind> kinds = {
        {"TButton", [](TForm* f) -> TWinControl* { return new TButton(f); }},
        {"TCheckBox", [](TForm* f) -> TWinControl* { return new TCheckBox(f); }},
        {"TRadioButton", [](TForm* f) -> TWinControl* { return new TRadioButton(f); }},
        {"TComboBox", [](TForm* f) -> TWinControl* { return new TComboBox(f); }},
        {"TEdit", [](TForm* f) -> TWinControl* { return new TEdit(f); }},
    };
    auto& b = UseBackend();
    for (const Kind& kind : kinds)
        for (int key : {int(vk::Space), int(vk::Down), 0}) {  // 0: a typed character
            SCOPED_TRACE(std::string(kind.name) + " key " + std::to_string(key));
            TForm* form = new TForm(Application);
            TWinControl* c = kind.make(form);
            c->Parent = form;
            c->SetBounds(10, 10, 100, 24);
            form->Show();
            c->SetFocus();
            ComponentRef<TWinControl> ref(c);
            bool clicked = false;
            c->OnClick = [&](TObject*) { clicked = true; };
            c->OnKeyDown = [&](TObject*, WORD&, TShiftState) { delete c; };
            c->OnKeyPress = [&](TObject*, char&) { delete c; };
            if (key)
                b.Key(key);
            else
                b.Type("x");
            Drain();
            EXPECT_FALSE(ref);
            EXPECT_FALSE(clicked);
            delete form;
        }
}
