// Ownership, names and class names of components.

#include "UiFixture.h"

namespace {

// Counts its own destruction.
class Probe : public TComponent {
public:
    Probe(TComponent* owner, int* destroyed) : TComponent(owner), destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }

private:
    int* destroyed_;
};

class TMyPanel : public TPanel {
public:
    using TPanel::TPanel;
};

namespace inner {
class ControlPanel : public TPanel {
public:
    using TPanel::TPanel;
};
} // namespace inner

} // namespace

using ComponentTest = UiTest;

TEST_F(ComponentTest, OwnerFreesItsComponentsAndAFreedComponentLeavesItsOwner)
{
    int destroyed = 0;
    auto* owner = new Probe(nullptr, &destroyed);
    auto* a = new Probe(owner, &destroyed);
    new Probe(a, &destroyed);                  // owned by a
    auto* c = new Probe(owner, &destroyed);
    EXPECT_EQ(owner->ComponentCount, 2);
    EXPECT_EQ(owner->Components[0], a);

    delete c;                                   // freed on its own: leaves the owner first
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(owner->ComponentCount, 1);

    delete owner;                               // takes a and a's component with it
    EXPECT_EQ(destroyed, 4);
}

TEST_F(ComponentTest, NamesAreUniquePerOwnerIgnoringCase)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->Name = "CkPoziom";
    EXPECT_THROW(b->Name = "ckpoziom", Exception);
    EXPECT_TRUE(b->GetName().IsEmpty());
    b->Name = "CkZestawy";
    EXPECT_EQ(owner.FindComponent("CKPOZIOM"), a);
    EXPECT_EQ(owner.FindComponent("nothing"), nullptr);

    // Empty names may repeat; another owner has names of its own.
    new TComponent(&owner);
    new TComponent(&owner);
    TComponent other(nullptr);
    auto* c = new TComponent(&other);
    EXPECT_NO_THROW(c->Name = "CkPoziom");
    // Moving to an owner that has the name raises and leaves the component where it was.
    EXPECT_THROW(owner.InsertComponent(c), Exception);
    EXPECT_EQ(c->Owner, &other);
}

TEST_F(ComponentTest, ClassNameIsTheRunTimeClass)
{
    TForm form(nullptr);
    TControl* controls[] = {new TPanel(&form), new TLabel(&form), new TEdit(&form), new TUpDown(&form),
                            new TComboBox(&form), new TCheckBox(&form), new TRadioButton(&form),
                            new TGroupBox(&form), new TRadioGroup(&form), new TButton(&form),
                            new TSpeedButton(&form), new TShape(&form), new TImage(&form),
                            new TMyPanel(&form), new inner::ControlPanel(&form)};
    const char* names[] = {"TPanel", "TLabel", "TEdit", "TUpDown", "TComboBox", "TCheckBox", "TRadioButton",
                           "TGroupBox", "TRadioGroup", "TButton", "TSpeedButton", "TShape", "TImage",
                           "TMyPanel", "ControlPanel"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(controls[i]->ClassName(), names[i]);
    EXPECT_EQ(form.ClassName(), "TForm");
    EXPECT_EQ(TTimer(nullptr).ClassName(), "TTimer");
    EXPECT_EQ(TMemoryStream().ClassName(), "TMemoryStream");
}

TEST_F(ComponentTest, ParentFreesChildControlsOwnedElsewhere)
{
    // As on the settings page: the owner is the application, the parent a panel.
    auto* form = new TForm(Application);
    auto* panel = new TPanel(Application);
    panel->Parent = form;
    auto* label = new TLabel(Application);
    label->Parent = panel;
    label->Name = "LPoziom";
    int before = Application->ComponentCount;

    delete panel;
    EXPECT_EQ(Application->ComponentCount, before - 2);
    EXPECT_EQ(Application->FindComponent("LPoziom"), nullptr);
    EXPECT_EQ(form->ControlCount, 0);
}

TEST_F(ComponentTest, ComponentRefTurnsNullWhenTheComponentGoes)
{
    auto* c = new TComponent(nullptr);
    ComponentRef<TComponent> ref(c);
    EXPECT_EQ(ref.get(), c);
    delete c;
    EXPECT_EQ(ref.get(), nullptr);
}
