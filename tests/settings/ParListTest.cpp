// Parameter lists: which controls are recorded and how, the order of the text, and the text of
// the module's page as built.

#include <string>

#include "settings/ParList.h"
#include "tests/settings/PageFixture.h"

namespace {

std::string Text(ParList& list)
{
    AnsiString text;
    ParametersToText(list, text);
    return text.str();
}

ParList ListOf(std::initializer_list<ParList::Pair> pairs)
{
    ParList list;
    for (const auto& p : pairs)
        list.Append(p);
    return list;
}

// A panel with controls of every kind, built for one test.
class ParListTest : public PageTest {
protected:
    template <class T>
    T* Add(TWinControl* parent, const char* name)
    {
        auto* c = new T(Application);
        c->Parent = parent;
        c->Name = name;
        return c;
    }
};

// A panel of a class of its own: not a plain panel, so not walked into.
class TSpecialPanel : public TPanel {
public:
    using TPanel::TPanel;
};

} // namespace

TEST(ParListText, SortedByNameWithTheSeparatorAfterEveryPair)
{
    struct Case {
        ParList list;
        std::string text;
    } cases[] = {
        {ListOf({}), ""},
        {ListOf({{"b", "2"}, {"a", "1"}}), "a=1; b=2; "},
        {ListOf({{"a", "x"}, {"B", "y"}}), "B=y; a=x; "},
        {ListOf({{"CkA", "1"}, {"Ck", "0"}}), "Ck=0; CkA=1; "},
        {ListOf({{"v", "a=b; c"}}), "v=a=b; c; "},
        // Bytes compare unsigned: Polish letters above 127 come after ASCII.
        {ListOf({{"\xB9", "1"}, {"z", "2"}}), "z=2; \xB9=1; "},
    };
    for (Case& c : cases) {
        EXPECT_EQ(Text(c.list), c.text);
        // The list itself is left in the order of the text.
        AnsiString again;
        ParametersToText(c.list, again);
        EXPECT_EQ(again.str(), c.text);
    }
}

TEST(ParListText, MergeMovesEveryPairInOrder)
{
    ParList a = ListOf({{"a", "1"}, {"c", "1"}});
    ParList b = ListOf({{"b", "1"}, {"c", "0"}});
    a.Merge(b);
    EXPECT_TRUE(b.Empty());
    std::string joined;
    for (const auto& [n, v] : a.Pairs())
        joined += n.str() + v.str() + " ";
    EXPECT_EQ(joined, "a1 b1 c0 c1 ");
}

TEST_F(ParListTest, RecordsTheValueKindsAndWalksOnlyPlainPanels)
{
    auto* root = new TPanel(Application);
    Add<TEdit>(root, "E")->Text = "045";
    auto* ud = Add<TUpDown>(root, "UD");
    ud->Max = 200;
    ud->Position = 45;
    auto* cb = Add<TComboBox>(root, "CB");
    cb->Style = csDropDownList;
    cb->Items->Add("raz");
    cb->Items->Add("dwa");
    cb->ItemIndex = 1;
    Add<TComboBox>(root, "CBNone")->Style = csDropDownList;
    Add<TCheckBox>(root, "Ck")->Checked = true;
    Add<TRadioButton>(root, "RB");
    auto* rg = Add<TRadioGroup>(root, "RG");
    rg->Items->Add("a");
    rg->Items->Add("b");
    rg->ItemIndex = 1;
    Add<TRadioGroup>(root, "RGNone");
    Add<TLabel>(root, "L")->Caption = "label";
    Add<TButton>(root, "B");
    // Nested plain panels and group boxes are walked to any depth; a label inside adds nothing.
    auto* p1 = Add<TPanel>(root, "P1");
    auto* p2 = Add<TPanel>(p1, "P2");
    auto* gb = Add<TGroupBox>(p2, "G");
    Add<TCheckBox>(gb, "Deep");
    Add<TLabel>(p2, "L2");
    // A panel of another class is skipped with everything in it.
    auto* special = Add<TSpecialPanel>(root, "S");
    Add<TCheckBox>(special, "Hidden");
    // An up-down bound to an edit records the edit's number.
    auto* e2 = Add<TEdit>(root, "E2");
    auto* ud2 = Add<TUpDown>(root, "UD2");
    ud2->Associate = e2;
    e2->Text = "007";

    ParList list;
    CollectParameters(root, list);
    EXPECT_EQ(list.Count(), 11);
    EXPECT_EQ(Text(list), "CB=dwa; CBNone=; Ck=1; Deep=0; E=045; E2=007; RB=0; RG=1; RGNone=-1; UD=45; UD2=7; ");
    // Positions beyond a byte are written whole.
    ud->Position = 200;
    CollectParameters(root, list);
    EXPECT_NE(Text(list).find("UD=200; "), std::string::npos);

    // Collecting empties the list first; a container without values gives nothing.
    auto* empty = new TPanel(Application);
    Add<TLabel>(empty, "Only");
    CollectParameters(empty, list);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(Text(list), "");
    EXPECT_EQ(PageParametersText(nullptr).str(), "");
}

using PageParametersTest = PageTest;

TEST_F(PageParametersTest, ThePageAsBuilt)
{
    const std::string expected =
        "NomigaCBInfoPanel=poziom; NomigaCBKategoria=Ludzie; NomigaCBLiczbaPowt=5; NomigaCBLiczbaPowtorzen=5; "
        "NomigaCBSzybkosc=normalne; NomigaCkCzasReakcji=0; NomigaCkCzasTreningu=1; NomigaCkEkran=0; "
        "NomigaCkInformacjaSluchowa=0; NomigaCkInformacjaWzrokowa=1; NomigaCkInformacjaZmianyPoziomu=0; "
        "NomigaCkKlawiatura=1; NomigaCkLiczbaPoprawek=1; NomigaCkLitera=1; NomigaCkMysz=1; NomigaCkPanel=0; "
        "NomigaCkPodpis=0; NomigaCkPoziom=1; NomigaCkPrezentacjaSluchowaNazwy=0; "
        "NomigaCkPrezentacjaSluchowaSkojarzenia=0; NomigaCkSkojarzenie=1; NomigaCkSylaba=0; NomigaCkZestawy=0; "
        "NomigaECzasReakcji=30; NomigaECzasTreningu=30; NomigaELiczbaPoprawek=2; NomigaEPoziom=1; "
        "NomigaEPoziomAktualny=60-80; NomigaEPoziomNizszy=60; NomigaEPoziomWyzszy=80; NomigaRBNadzorowany=1; "
        "NomigaRBNazywanie=1; NomigaRBPowtarzanie=0; NomigaRBSamodzielny=0; NomigaUDCzasReakcji=30; "
        "NomigaUDCzasTreningu=30; NomigaUDLiczbaPoprawek=2; NomigaUDPoziom=1; NomigaUDPoziomNizszy=60; "
        "NomigaUDPoziomWyzszy=80; ";
    ParList list;
    CollectParameters(Page(), list);
    EXPECT_EQ(list.Count(), 40);
    EXPECT_EQ(Text(list), expected);

    // The same text when the host took the panel into a window of its own.
    auto* host = new TForm(Application);
    Page()->Parent = host;
    EXPECT_EQ(PageParametersText(Page()).str(), expected);
}
