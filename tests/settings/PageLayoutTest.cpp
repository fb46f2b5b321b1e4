// The settings page as built at 96 pixels per inch: where every group and control lies, what
// is shown and hidden, the names, the font size, the buttons of the dialog, and a screenshot.

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend/ControlDump.h"
#include "platform/render/Looks.h"
#include "platform/render/Painter.h"
#include "platform/ui/TextMetrics.h"
#include "tests/settings/PageFixture.h"

namespace {

// Compares the built page with tables of expected numbers and texts. For positions, a test takes a
// PageDump of the panel, and ExpectBounds finds each control in it by name and turns its screen
// position into one relative to the parent; other properties are read straight from the controls.
// Some expected values are formulas, because they depend on the height the font gives a label or
// check box. The fixture builds a new form for each test, so a test may tick boxes or move the
// page freely. The PageFramework tests build a bare CBasePanelCont without the fixture.
struct Box {
    const char* name;  // without the module prefix
    int left, top, width, height;
};

// The control-tree dump of the page: each control's class and bounds on the screen, by name.
class PageDump {
public:
    struct Entry {
        std::string kind;
        int left, top, width, height;
    };
    // The dump is a snapshot: a control moved or shown afterwards keeps its old numbers here, so a
    // test takes the dump after its last change to the page.
    explicit PageDump(const TControl& page) : text_(DumpControl(page, 0)) { collect(nlohmann::json::parse(text_)); }
    // The pointer leads into entries_ and is valid only as long as this PageDump lives. An unknown
    // name gives null and adds nothing.
    const Entry* Find(const AnsiString& name) const
    {
        auto it = entries_.find(name.str());
        return it == entries_.end() ? nullptr : &it->second;
    }
    size_t Size() const { return entries_.size(); }
    const std::string& Text() const { return text_; }

private:
    // A control, then the controls inside it, in the dump's order.
    void collect(const nlohmann::json& c)
    {
        // at() throws when a key is absent, so a dump of another shape fails the test instead of
        // being read as zeros.
        auto number = [&c](const char* key) { return c.at(key).get<int>(); };
        // The name alone is the key: of two controls with the same name, the one met later in the
        // walk replaces the earlier.
        entries_[c.at("name").get<std::string>()] = {c.at("class").get<std::string>(), number("left"), number("top"),
                                                      number("width"), number("height")};
        // A control without inner controls may lack this key, so it is searched for with find()
        // and not with at().
        if (auto inside = c.find("controls"); inside != c.end())
            for (const nlohmann::json& child : *inside)
                collect(child);
    }

    std::string text_;
    std::map<std::string, Entry> entries_;
};

// The dump shows the control at `b` of its parent's client area (a size of -1 is not checked).
void ExpectBounds(const PageDump& dump, const TControl* c, const Box& b)
{
    // Must come before the name is read through the pointer. A failed ASSERT leaves only this
    // function, so the caller's loop goes on with its next box.
    ASSERT_NE(c, nullptr) << b.name;
    const PageDump::Entry* e = dump.Find(c->GetName());
    ASSERT_NE(e, nullptr) << b.name << " is not in the dump";
    EXPECT_EQ(e->kind, c->ClassName().str()) << b.name;
    // The dump holds screen positions and the tables hold positions in the parent. With the
    // parent's client area starting at screen x 15, a dumped left of 31 is compared as 16.
    TPoint origin = c->GetParent()->ClientToScreen({0, 0});
    EXPECT_EQ(e->left - origin.x, b.left) << b.name;
    EXPECT_EQ(e->top - origin.y, b.top) << b.name;
    if (b.width >= 0) {
        EXPECT_EQ(e->width, b.width) << b.name;
    }
    if (b.height >= 0) {
        EXPECT_EQ(e->height, b.height) << b.name;
    }
}

// Where a control puts ink: a check box or radio button its mark and its caption's line
// (centred in its height), anything else its bounds (in its parent's coordinates).
TRect InkOf(const TControl* c)
{
    TRect r = c->BoundsRect();
    AnsiString kind = c->ClassName();
    if (kind == "TCheckBox" || kind == "TRadioButton") {
        int text = TextExtentOf(*c->GetFont(), StripAccelChar(c->GetText())).cx;
        // A caption wider than its control is cut at the control's edge, so the smaller right edge
        // counts. For a box at left 16 and 133 wide, the ink ends at 149 at the latest.
        r.Right = std::min(r.Right, r.Left + TCheckBox::kBoxSize + raster::looks::kMarkGap + text);
        // The line is as tall as the larger of text and mark. In a control 17 high a line of 15
        // starts (17 - 15) / 2 = 1 pixel down; Bottom is then taken from the Top already moved.
        int line = std::max(LineHeightOf(*c->GetFont()), TCheckBox::kBoxSize);
        r.Top += (c->GetHeight() - line) / 2;
        r.Bottom = r.Top + line;
    }
    return r;
}

bool Overlap(const TRect& a, const TRect& b)
{
    // Right and bottom edges do not belong to a rectangle, so neighbours that only touch do not
    // overlap: 15 to 215 and 215 to 300 share no pixel.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace

using PageLayoutTest = PageTest;

TEST_F(PageLayoutTest, GroupsLieWhereThePageWantsThem)
{
    // The groups stand in three columns starting at 15, 225 and 420. The lowest group of each
    // column ends at 380, which leaves a margin of 15 under it.
    EXPECT_EQ(Page()->GetHeight(), 395);
    const PageDump dump(*Page());
    struct Group {
        const TPanel* panel;
        const char* title;
        int left, top, width, height;
    } groups[] = {
        {form->basicGroup, "Ustawienia podstawowe", 15, 15, 200, 177},
        {form->materialGroup, "Materiał ćwiczeniowy"_a, 15, 198, 200, 86},
        {form->hintsGroup, "Podpowiedzi", 15, 289, 200, 91},
        {form->expressionGroup, "Forma ekspresji", 225, 15, 185, 210},
        {form->PRegulacjaPoziomuTrudnosci, "Progi poziomu trudności"_a, 225, 260, 185, 120},
        {form->feedbackGroup, "Inf. zwrotna o wykonaniu", 420, 15, 175, 86},
        {form->modeGroup, "Tryb pracy", 420, 115, 175, 75},
        {form->devicesGroup, "Urządzenia peryferyjne"_a, 420, 260, 175, 120},
    };
    for (const Group& g : groups) {
        ExpectBounds(dump, g.panel, {g.title, g.left, g.top, g.width, g.height});
        // ExpectBounds measures from whatever parent the control has, so the numbers are page
        // coordinates only if that parent is the page.
        EXPECT_EQ(g.panel->GetParent(), Page()) << g.title;
        EXPECT_EQ(g.panel->BevelOuter(), bvNone) << g.title;
        EXPECT_EQ(g.panel->GetColor(), kPageColour) << g.title;
        // The rectangle of the group colour under everything, and the underlined title.
        const auto* rect = dynamic_cast<const TShape*>(g.panel->Controls[0]);
        // The rectangle has to be the first child to lie beneath the rest. NothingInAGroupOverlaps
        // counts on the same order when it starts at child 1.
        ASSERT_NE(rect, nullptr) << g.title;
        // Bounds takes a width and a height, not right and bottom edges; it starts at 0, 0 because
        // a child's position is relative to its group.
        EXPECT_EQ(rect->BoundsRect(), Bounds(0, 0, g.width, g.height)) << g.title;
        EXPECT_EQ(rect->Brush->GetColor(), clSkyBlue) << g.title;
        EXPECT_EQ(rect->Pen->GetColor(), clBlack) << g.title;
        const auto* title = dynamic_cast<const TLabel*>(g.panel->Controls[1]);
        ASSERT_NE(title, nullptr) << g.title;
        EXPECT_EQ(title->GetText(), g.title);
        EXPECT_EQ(title->GetTop(), 2) << g.title;
        // The division drops the remainder: a title 131 wide in a group of 200 stands at 69 / 2 =
        // 34.
        EXPECT_EQ(title->GetLeft(), (g.width - title->GetWidth()) / 2) << g.title;
        EXPECT_TRUE(title->Transparent()) << g.title;
        EXPECT_TRUE(title->GetFont()->Underline()) << g.title;
        EXPECT_EQ(title->GetFont()->GetName(), "Arial") << g.title;
        EXPECT_EQ(title->GetFont()->GetSize(), 9) << g.title;
    }
    // No two groups share a pixel.
    for (const Group& a : groups)
        for (const Group& b : groups)
            if (&a != &b) {
                EXPECT_FALSE(Overlap(a.panel->BoundsRect(), b.panel->BoundsRect())) << a.title << " / " << b.title;
            }
    // The two hints differ from each other in form: this one is the title with a full stop, the
    // next is the title alone.
    EXPECT_EQ(form->basicGroup->Hint, "Ustawienia podstawowe.");
    EXPECT_EQ(form->PRegulacjaPoziomuTrudnosci->Hint, "Progi poziomu trudności"_a);
}

TEST_F(PageLayoutTest, BasicRowsStackAtTheRowStep)
{
    // Six rows, row step 24: captions at s * 24 + 5 (labels of the drop-down rows at + 6);
    // edits and up-downs centred on the row's check box (hidden or not).
    const int cb = Ck("Poziom")->GetHeight();
    // Measured, since the label's height depends on the font. With a height of 15, the drop-down
    // of the information row lies at 126 + 7 - 12 = 121.
    const int lh = Ctl("LCzasTreningu")->GetHeight();
    // Rows count from 1, so the captions of rows 1 to 4 lie at 29, 53, 77 and 101, and the
    // drop-down rows 5 and 6 at 126 and 150. With a check box 17 high, the first edit lies at 29 +
    // 8 - 10 = 27 and its up-down at 29 + 8 - 12 = 25. A check box and its label share one place.
    const Box boxes[] = {
        {"CkPoziom", 16, 29, 133, -1},
        {"LPoziom", 16, 29, -1, -1},
        {"CkCzasTreningu", 16, 53, 133, -1},
        {"LCzasTreningu", 16, 53, -1, -1},
        {"CkCzasReakcji", 16, 77, 133, -1},
        {"CkLiczbaPoprawek", 16, 101, 133, -1},
        {"LLiczbaPoprawek", 16, 101, -1, -1},
        {"LSzybkosc", 16, 150, -1, -1},
        {"EPoziom", 153, 29 + cb / 2 - 21 / 2, 25, 21},
        {"UDPoziom", 178, 29 + cb / 2 - 12, 17, 24},
        {"ECzasTreningu", 153, 53 + cb / 2 - 21 / 2, 25, 21},
        {"UDCzasTreningu", 178, 53 + cb / 2 - 12, 17, 24},
        {"ECzasReakcji", 153, 77 + cb / 2 - 21 / 2, 25, 21},
        {"UDCzasReakcji", 178, 77 + cb / 2 - 12, 17, 24},
        {"ELiczbaPoprawek", 153, 101 + cb / 2 - 21 / 2, 25, 21},
        {"UDLiczbaPoprawek", 178, 101 + cb / 2 - 12, 17, 24},
        {"CBInfoPanel", 116, 126 + lh / 2 - 12, 80, 24},
        {"CBSzybkosc", 116, 148, 80, 24},
    };
    const PageDump dump(*Page());
    for (const Box& b : boxes)
        ExpectBounds(dump, Ctl(b.name), b);
    EXPECT_EQ(form->infoPanelLabel->BoundsRect().Left, 16);
    EXPECT_EQ(form->infoPanelLabel->GetTop(), 126);
    EXPECT_EQ(form->infoPanelLabel->GetText(), "Informacja");

    // Level and reaction time are switched by check boxes; training time and corrections show
    // labels, their check boxes hidden and ticked.
    struct Shown {
        const char* check;
        const char* label;
        bool switchable, ticked;
        const char* caption;
    } rows[] = {
        {"CkPoziom", "LPoziom", true, true, "Poziom trudności"_a},
        {"CkCzasTreningu", "LCzasTreningu", false, true, "Czas treningu [min]"},
        {"CkCzasReakcji", "LCzasReakcji", true, false, "Czas reakcji [s]"},
        {"CkLiczbaPoprawek", "LLiczbaPoprawek", false, true, "Liczba poprawień"_a},
    };
    for (const Shown& r : rows) {
        auto* ck = Ctl<TCheckBox>(r.check);
        EXPECT_EQ(ck->GetVisible(), r.switchable) << r.check;
        // The label lies where the check box lies, so exactly one of the two may be visible; with
        // both shown, the captions would be drawn over each other.
        EXPECT_EQ(Ctl(r.label)->GetVisible(), !r.switchable) << r.label;
        // Ticked does not mean that the row can be edited: the corrections box is ticked here,
        // while UpDownsBoundToTheirEditsWithTheirRanges expects its edit to be disabled.
        EXPECT_EQ(ck->GetChecked(), r.ticked) << r.check;
        EXPECT_EQ((r.switchable ? ck->GetText() : Ctl(r.label)->GetText()), r.caption) << r.check;
        EXPECT_EQ(ck->GetColor(), clSkyBlue) << r.check;
    }
    // Edits in the tooltip colour with a flat frame; drop-downs with a 3D one.
    for (const char* e : {"EPoziom", "ECzasTreningu", "ECzasReakcji", "ELiczbaPoprawek"}) {
        auto* edit = Ctl<TEdit>(e);
        EXPECT_EQ(edit->GetColor(), clInfoBk) << e;
        EXPECT_FALSE(edit->Ctl3D) << e;
        EXPECT_EQ(edit->BorderStyle(), bsSingle) << e;
    }
    // The list goes beyond the basic group and takes in the drop-downs of the material and
    // expression groups, which share the same look.
    for (const char* c : {"CBInfoPanel", "CBSzybkosc", "CBKategoria", "CBLiczbaPowtorzen", "CBLiczbaPowt"}) {
        auto* combo = Ctl<TComboBox>(c);
        EXPECT_EQ(combo->GetColor(), clInfoBk) << c;
        // In this style the user can pick an item but cannot type, so the text is one of the
        // listed items or empty.
        EXPECT_EQ(combo->Style, csDropDownList) << c;
    }
    EXPECT_EQ(Cb("InfoPanel")->GetFont()->GetSize(), 9);
    EXPECT_EQ(Cb("Szybkosc")->GetFont()->GetSize(), 9);
    EXPECT_EQ(Cb("InfoPanel")->GetText(), "poziom");
    EXPECT_EQ(Cb("Szybkosc")->GetText(), "normalne");
    // The text of a string list ends each item with CR LF, the last one too. One comparison
    // therefore covers the items, their number and their order.
    EXPECT_EQ(Cb("Szybkosc")->Items->GetText(), "wolne\r\nnormalne\r\nszybkie\r\n");
}

TEST_F(PageLayoutTest, UpDownsBoundToTheirEditsWithTheirRanges)
{
    // The ranges of the two thresholds are shifted by 15 at both ends: the upper one runs from 15
    // to 100, the lower one from 0 to 85.
    struct Range {
        const char* name;
        int min, max, position, increment;
        const char* text;
        bool enabled;
    } ranges[] = {
        {"Poziom", 1, 33, 1, 1, "1", true},
        {"CzasTreningu", 5, 60, 30, 1, "30", true},
        {"CzasReakcji", 10, 120, 30, 5, "30", false},
        {"LiczbaPoprawek", 1, 3, 2, 1, "2", false},
        {"PoziomWyzszy", 15, 100, 80, 1, "80", true},
        {"PoziomNizszy", 0, 85, 60, 1, "60", true},
    };
    for (const Range& r : ranges) {
        TUpDown* ud = Ud(r.name);
        TEdit* ed = Ed(r.name);
        // The link is what makes the arrows change the number in the edit; without it the two
        // would only stand side by side.
        EXPECT_EQ(ud->Associate(), ed) << r.name;
        EXPECT_EQ(ud->Min(), r.min) << r.name;
        EXPECT_EQ(ud->Max(), r.max) << r.name;
        EXPECT_EQ(ud->Position(), r.position) << r.name;
        // Reaction time moves in fives. From 30 it takes 4 steps down to 10 and 18 steps up to
        // 120, so both ends are reached exactly.
        EXPECT_EQ(ud->Increment(), r.increment) << r.name;
        EXPECT_EQ(ed->GetText(), r.text) << r.name;
        // Edit and up-down must agree, or a greyed number could still be changed with the arrows.
        // Reaction time starts disabled along with its unticked check box.
        EXPECT_EQ(ed->GetEnabled(), r.enabled) << r.name;
        EXPECT_EQ(ud->GetEnabled(), r.enabled) << r.name;
    }
    // The check box of this row is hidden, so the label is the caption that has to show the row as
    // greyed.
    EXPECT_FALSE(Ctl("LLiczbaPoprawek")->GetEnabled());
}

TEST_F(PageLayoutTest, ThresholdFeedbackAndDeviceRows)
{
    // One height serves all three rows, which holds while their labels share a font. With 15, the
    // upper edit lies at 35 + 7 - 10 = 32 and its up-down at 35 + 7 - 12 = 30.
    const int lh = form->upperLabel->GetHeight();
    // Rows at 35, 60 and 86; edits and up-downs centred on their labels.
    const Box boxes[] = {
        {"EPoziomWyzszy", 111, 35 + lh / 2 - 10, 25, 21},
        {"EPoziomNizszy", 111, 60 + lh / 2 - 10, 25, 21},
        {"EPoziomAktualny", 111, 86 + lh / 2 - 10, 42, 21},
        {"UDPoziomWyzszy", 136, 35 + lh / 2 - 12, 17, 24},
        {"UDPoziomNizszy", 136, 60 + lh / 2 - 12, 17, 24},
        {"CkInformacjaWzrokowa", 21, 25, 140, -1},
        {"CkInformacjaSluchowa", 21, 43, 140, -1},
        {"CkInformacjaZmianyPoziomu", 21, 60, 140, -1},
        {"CkKlawiatura", 21, 30, 140, -1},
        {"CkPanel", 21, 50, 140, -1},
        {"CkMysz", 21, 70, 140, -1},
        {"CkEkran", 21, 90, 140, -1},
    };
    const PageDump dump(*Page());
    for (const Box& b : boxes)
        ExpectBounds(dump, Ctl(b.name), b);
    // The band's edit is 42 wide, the 25 of an edit plus the 17 of an up-down. All three rows thus
    // end at 153, 5 pixels before the percent signs at 158.
    struct Label {
        const TLabel* label;
        const char* text;
        int left, top;
    } labels[] = {
        {form->upperLabel, "wyższy"_a, 37, 35},   {form->lowerLabel, "niższy"_a, 37, 60},
        {form->bandLabel, "aktualny", 37, 86},   {form->upperPercent, "%", 158, 35},
        {form->lowerPercent, "%", 158, 60},      {form->bandPercent, "%", 158, 86},
    };
    for (const Label& l : labels) {
        EXPECT_EQ(l.label->GetText(), l.text);
        EXPECT_EQ(l.label->GetLeft(), l.left) << l.text;
        EXPECT_EQ(l.label->GetTop(), l.top) << l.text;
    }
    EXPECT_TRUE(Ed("PoziomAktualny")->ReadOnly());
    // The text is made of the two starting thresholds, lower 60 and upper 80, and must be changed
    // here when either of them changes.
    EXPECT_EQ(Ed("PoziomAktualny")->GetText(), "60-80");

    struct Tick {
        const char* name;
        const char* caption;
        bool ticked;
    } ticks[] = {
        {"CkInformacjaWzrokowa", "wzrokowa", true}, {"CkInformacjaSluchowa", "słuchowa"_a, false},
        {"CkInformacjaZmianyPoziomu", "zmiana poziomu", false}, {"CkKlawiatura", "klawiatura", true},
        {"CkPanel", "panel", false}, {"CkMysz", "mysz", true}, {"CkEkran", "ekran dotykowy", false},
    };
    for (const Tick& t : ticks) {
        EXPECT_EQ(Ctl(t.name)->GetText(), t.caption) << t.name;
        EXPECT_EQ(Ctl<TCheckBox>(t.name)->GetChecked(), t.ticked) << t.name;
    }
}

TEST_F(PageLayoutTest, ModuleGroupsRows)
{
    // The divisions drop the remainder before multiplying: 91 / 8 is 11, which gives the hint rows
    // 27, 44 and 61, and 75 / 6 is 12, which gives 27 and 48. The order counts, as 91 * 4 / 8
    // would be 45 and not 44.
    const Box boxes[] = {
        // Hints: tops (91 / 8) * 2 + 5, * 4, * 6 - 5.
        {"CkLitera", 25, 27, 160, -1},
        {"CkSylaba", 25, 44, 160, -1},
        {"CkPodpis", 25, 61, 160, -1},
        // Work mode: (75 / 6) * 2 + 3 and * 4.
        {"RBNadzorowany", 25, 27, 140, -1},
        {"RBSamodzielny", 25, 48, 140, -1},
        // Expression form.
        {"RBNazywanie", 15, 30, 111, -1},
        {"CkSkojarzenie", 33, 60, 148, -1},
        {"CkPrezentacjaSluchowaSkojarzenia", 33, 80, 148, -1},
        {"LSkojarzenia", 52, 100, -1, -1},
        {"CBLiczbaPowtorzen", 130, 96, 40, 16},
        {"CkPrezentacjaSluchowaNazwy", 33, 120, 148, -1},
        {"LNazwy", 52, 140, -1, -1},
        {"RBPowtarzanie", 15, 170, 111, -1},
        {"CBLiczbaPowt", 130, 170, 40, 16},
        // Material.
        {"CkZestawy", 12, 26, 160, -1},
        {"CBKategoria", 30, 50, 158, -1},
    };
    const PageDump dump(*Page());
    for (const Box& b : boxes)
        ExpectBounds(dump, Ctl(b.name), b);

    struct Caption {
        const char* name;
        const char* text;
    } captions[] = {
        {"CkLitera", "pierwsza litera"}, {"CkSylaba", "pierwsza sylaba"}, {"CkPodpis", "podpis"},
        {"RBNadzorowany", "nadzorowany"}, {"RBSamodzielny", "samodzielny"}, {"RBNazywanie", "Nazywanie"},
        {"CkSkojarzenie", "skojarzenie"}, {"CkPrezentacjaSluchowaSkojarzenia", "prezentacja słuchowa"_a},
        {"LSkojarzenia", "skojarzenia"}, {"CkPrezentacjaSluchowaNazwy", "odsłuchiwanie"_a},
        {"LNazwy", "(poprawn.) wykonania"}, {"RBPowtarzanie", "Powtarzanie"}, {"CkZestawy", "Zestawy"},
    };
    for (const Caption& c : captions)
        EXPECT_EQ(Ctl(c.name)->GetText(), c.text) << c.name;

    // The categories: eleven named sets, then sixteen parts of the noun declension.
    TStrings* items = Cb("Kategoria")->Items;
    // The fixed indexes below need the full list, so a wrong count stops the test. With 11 named
    // sets before 16 parts, the parts run from index 11 to 26.
    ASSERT_EQ(items->GetCount(), 27);
    EXPECT_EQ(items->Get(0), "Ludzie");
    EXPECT_EQ(items->Get(5), "Rosliny i zwierzeta");
    EXPECT_EQ(items->Get(10), "Okreslenia (cz.2)");
    EXPECT_EQ(items->Get(11), "Odmiana rzecz. (cz.1)");
    EXPECT_EQ(items->Get(26), "Odmiana rzecz. (cz.16)");
    EXPECT_EQ(Cb("Kategoria")->GetFont()->GetSize(), 9);
    EXPECT_EQ(Cb("LiczbaPowtorzen")->GetText(), "5");
    EXPECT_EQ(Cb("LiczbaPowt")->GetText(), "5");
}

TEST_F(PageLayoutTest, NothingInAGroupOverlaps)
{
    // The ink of the shown controls of every group (captions of check boxes and radio buttons
    // measured by their text) stays apart, and inside the group.
    for (int g = 0; g < Page()->ControlCount; ++g) {
        // Only a windowed control can have children, so a bare label or shape placed directly on
        // the page stops the test here.
        auto* group = dynamic_cast<TWinControl*>(Page()->Controls[g]);
        ASSERT_NE(group, nullptr);
        // Hidden controls must stay out, because a hidden check box lies in the same place as the
        // label shown for it and would count as an overlap.
        std::vector<const TControl*> shown;
        for (int i = 1; i < group->ControlCount; ++i)   // the rectangle under all is left out
            if (group->Controls[i]->GetVisible())
                shown.push_back(group->Controls[i]);
        for (const TControl* a : shown) {
            TRect ra = InkOf(a);
            // The outermost pixel on each side is left to the outline of the group's rectangle. In
            // a group 200 wide, ink may run from 1 up to, but not including, 199.
            EXPECT_GE(ra.Left, 1) << a->GetName().str();
            EXPECT_GE(ra.Top, 1) << a->GetName().str();
            EXPECT_LE(ra.Right, group->GetWidth() - 1) << a->GetName().str();
            EXPECT_LE(ra.Bottom, group->GetHeight() - 1) << a->GetName().str();
            // Comparing the addresses meets each pair once and keeps a control from being compared
            // with itself; which of the two comes first has no meaning.
            for (const TControl* b : shown)
                if (a < b) {
                    EXPECT_FALSE(Overlap(ra, InkOf(b))) << a->GetName().str() << " / " << b->GetName().str();
                }
        }
    }
}

TEST_F(PageLayoutTest, EveryNameCarriesTheModulePrefix)
{
    // Named controls keep their names behind the prefix; the unnamed ones are numbered in the
    // order of the walk (the first group's rectangle and title are the first two).
    EXPECT_EQ(Page()->GetName(), "Panel_Nomiga");
    EXPECT_EQ(form->GetName(), "NomigaPanelForm");
    // A group's panel is numbered before the controls inside it, so adding an unnamed control
    // early in the walk shifts the numbers of those after it.
    EXPECT_EQ(form->basicGroup->GetName(), "Nomiga0");
    EXPECT_EQ(form->basicRect->GetName(), "Nomiga1");
    EXPECT_EQ(form->basicTitle->GetName(), "Nomiga2");
    // A panel that has a name of its own keeps it and uses up no number, unlike the basic group
    // above.
    EXPECT_EQ(form->PRegulacjaPoziomuTrudnosci->GetName(), "NomigaPRegulacjaPoziomuTrudnosci");
    EXPECT_EQ(form->CkPoziom->GetName(), "NomigaCkPoziom");
    int unnamed = 0;
    // The list of panels still to visit takes the place of recursion. Only panels are put on it,
    // so other controls are checked themselves but not searched for children.
    std::vector<const TWinControl*> todo = {Page()};
    while (!todo.empty()) {
        const TWinControl* w = todo.back();
        todo.pop_back();
        for (int i = 0; i < w->ControlCount; ++i) {
            const TControl* c = w->Controls[i];
            std::string name = c->GetName().str();
            // Searching backwards from position 0 can match only at the very start, so a prefix
            // further inside the name does not pass.
            EXPECT_EQ(name.rfind("Nomiga", 0), 0u) << name;
            // The prefix has 6 characters, so a digit at index 6 marks a numbered name: "Nomiga12"
            // counts, "NomigaCkPoziom" does not. The cast is needed because isdigit is undefined
            // for negative values, which a Polish letter can be in a signed char.
            if (name.size() > 6 && std::isdigit(static_cast<unsigned char>(name[6])))
                ++unnamed;
            if (c->ClassName() == "TPanel")
                todo.push_back(static_cast<const TWinControl*>(c));
            // Every control of the page belongs to the host's application.
            EXPECT_EQ(c->GetOwner(), Application) << name;
        }
    }
    // Numbers start at 0, so the counter equals how many were given out. A numbered control
    // outside the panels walked here would make the two differ.
    EXPECT_EQ(unnamed, form->nameCounter);
    EXPECT_GT(unnamed, 24);   // 8 groups of panel, rectangle and title at least
}

TEST_F(PageLayoutTest, HintsOfTheBasicRows)
{
    // The controls of a row each carry the hint themselves, so it can be absent from one of them.
    // The level row is listed in full, the other rows with one or two controls.
    struct Hint {
        const char* name;
        const char* text;
    } hints[] = {
        {"CkPoziom", "Początkowy poziom trudności."_a},
        {"EPoziom", "Początkowy poziom trudności."_a},
        {"UDPoziom", "Początkowy poziom trudności."_a},
        {"UDCzasTreningu", "Ilość czasu przeznaczonego na trening."_a},
        {"ECzasReakcji", "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania."_a},
        {"ELiczbaPoprawek", "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania."_a},
        {"CBInfoPanel", "Informacja wyswietlana na pasku\nkontrolnym cwiczenia."},
        {"LSzybkosc", "Opóźnienia pomiędzy zdarzeniami podczas zadania."_a},
        {"CBSzybkosc", "Opóźnienia pomiędzy zdarzeniami podczas zadania."_a},
        {"EPoziomWyzszy", "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy."_a},
        {"UDPoziomNizszy", "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy."_a},
    };
    for (const Hint& h : hints)
        EXPECT_EQ(Ctl(h.name)->Hint, h.text) << h.name;
    EXPECT_EQ(form->infoPanelLabel->Hint, "Informacja wyswietlana na pasku\nkontrolnym cwiczenia.");
    // Compared with the edit's hint and not with a text, so the label follows when the wording
    // checked in the table changes.
    EXPECT_EQ(form->upperLabel->Hint, Ed("PoziomWyzszy")->Hint);
    // A row's label carries no hint of its own.
    EXPECT_TRUE(Ctl("LCzasTreningu")->Hint.IsEmpty());
}

TEST_F(PageLayoutTest, FormIsADialogWithButtonsUnderThePage)
{
    EXPECT_EQ(form->GetText(), "Rzeczowniki - wyrazka: Ustawienia");
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_EQ(form->Position, poScreenCenter);
    EXPECT_EQ(form->BorderWidth(), 8);
    EXPECT_EQ(form->GetColor(), clBtnFace);
    // Auto-sized around the page and the buttons under it.
    EXPECT_TRUE(form->AutoSize());
    // The client width of 608 plus the border of 8 on both sides makes 624; the other 6 pixels
    // belong to the window frame.
    EXPECT_EQ(form->GetWidth(), 630);
    EXPECT_EQ(form->GetClientWidth(), 608);
    // The page is 395 high and the buttons begin 8 pixels under it, at 403, so the client area
    // ends with the buttons' lower edge.
    EXPECT_EQ(form->GetClientHeight(), 403 + form->applyButton->GetHeight());
    EXPECT_EQ(Page()->BevelInner(), bvLowered);
    EXPECT_EQ(Page()->BevelOuter(), bvNone);
    EXPECT_EQ(Page()->GetColor(), kPageColour);
    EXPECT_EQ(Page()->GetFont()->GetName(), "Arial");
    EXPECT_EQ(Page()->GetFont()->GetSize(), 9);
    EXPECT_EQ(form->fontSize, 9);

    TButton* apply = form->applyButton;
    TButton* cancel = form->cancelButton;
    ASSERT_NE(apply, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(apply->GetText(), "&Zastosuj");
    EXPECT_EQ(cancel->GetText(), "&Anuluj");
    // The button ends at 528 + 80 = 608, flush with the right edge of the page. Cancel ends at
    // 520, which leaves 8 pixels between them.
    EXPECT_EQ(apply->BoundsRect(), Bounds(528, 403, 80, apply->GetHeight()));
    EXPECT_EQ(cancel->BoundsRect(), Bounds(440, 403, 80, cancel->GetHeight()));
    // A button with a modal result closes a modally shown form and hands that result to the
    // caller. Default ties this button to Enter, and Cancel ties the other one to Escape.
    EXPECT_EQ(apply->ModalResult, mrOk);
    EXPECT_TRUE(apply->Default);
    EXPECT_EQ(cancel->ModalResult, mrCancel);
    EXPECT_TRUE(cancel->Cancel);
    EXPECT_EQ(apply->GetFont()->GetName(), "MS Sans Serif");
    EXPECT_EQ(apply->GetFont()->GetSize(), 8);
    // The buttons belong to the form and not to the page panel, which is what lets
    // PageTakenAloneShowsNoButtons move the page away without them.
    EXPECT_EQ(apply->GetParent(), form);
    EXPECT_EQ(cancel->GetParent(), form);
}

TEST_F(PageLayoutTest, PageTakenAloneShowsNoButtons)
{
    // The host moves the page panel into a window of its own: the buttons stay behind and the
    // page still works.
    auto* host = new TForm(Application);
    host->BorderStyle = bsNone;
    host->SetBounds(0, 0, 700, 500);
    // Changing the parent moves the panel together with its children. The form's pointers still
    // lead to the same controls, so Page() and Ck() keep working below.
    Page()->Parent = host;
    host->Show();
    Application->ProcessMessages();
    for (int i = 0; i < Page()->ControlCount; ++i)
        EXPECT_EQ(dynamic_cast<TButton*>(Page()->Controls[i]), nullptr);
    EXPECT_EQ(form->applyButton->GetParent(), form);

    // The click is aimed at the control's place on the screen, so the host window has to be shown
    // and its messages handled first.
    ClickOn(Ck("Zestawy"));
    EXPECT_TRUE(Ck("Zestawy")->Checked());
    // The level box starts ticked, so finding it unticked shows that the page's own reaction to a
    // click still runs in the foreign window.
    EXPECT_FALSE(Ck("Poziom")->Checked());
    EXPECT_TRUE(Cb("Kategoria")->GetEnabled());
    ClickOn(Ck("Sylaba"));
    EXPECT_TRUE(Ck("Sylaba")->Checked());
    EXPECT_FALSE(Ck("Litera")->Checked());
}

TEST_F(PageLayoutTest, ScreenshotOfThePage)
{
    // The order matters: the painter goes in first, then the form is shown, then painted, because
    // the screenshot and the frame hold only what has been drawn by then.
    InstallPainter(*Application, *Screen);
    ShowFormAtOrigin();
    Application->PaintNow();
    // The path is relative to the working directory of the test run; a folder left by an earlier
    // run is accepted.
    std::filesystem::create_directories("settings_screens");
    std::string error;
    ASSERT_TRUE(backend.WriteScreenshot("settings_screens/page_96dpi.png", &error)) << error;
    ASSERT_TRUE(WriteControlDump("settings_screens/page_96dpi.json", *Screen, &error)) << error;

    // The page colour between the groups, the group colour inside them.
    const raster::Surface& f = backend.Frame();
    auto at = [&](int x, int y) { return f.at(x, y); };
    // This point lies in the 15 pixel margin, above and to the left of the first group. The next
    // one lies near the lower edge of a group 175 wide and 86 high, inside its outline.
    TPoint page = Page()->ClientToScreen({5, 5});
    TPoint group = form->feedbackGroup->ClientToScreen({100, 80});
    EXPECT_EQ(at(page.x, page.y), raster::ToPixel(kPageColour));
    EXPECT_EQ(at(group.x, group.y), raster::ToPixel(clSkyBlue));
}

class PageAt120Test : public PageTest {
protected:
    void SetUp() override
    {
        // Has to be set before the base call, which passes it to the screen and then creates the
        // form; a later change would not reach the font choice.
        ppi = 120;
        PageTest::SetUp();
    }
};

TEST_F(PageAt120Test, FontSizeIsSeven)
{
    EXPECT_EQ(form->PixelsPerInch, 120);
    // 7 points at 120 pixels per inch are 7 * 120 / 72, about 11.7 pixels, close to the 12 pixels
    // of 9 points at 96, so the texts keep nearly the same height.
    EXPECT_EQ(form->ChoosePageFontSize(), 7);
    EXPECT_EQ(form->fontSize, 7);
    EXPECT_EQ(Page()->GetFont()->GetSize(), 7);
    EXPECT_EQ(Cb("Kategoria")->GetFont()->GetSize(), 7);
    EXPECT_EQ(Ck("Poziom")->GetFont()->GetSize(), 7);
}

class PageAt144Test : public PageTest {
protected:
    void SetUp() override
    {
        ppi = 144;
        PageTest::SetUp();
    }
};

TEST_F(PageAt144Test, FontSizeKeepsTheTextsAsTallAsNinePointsAt96)
{
    // 7 points would be 14 pixels here, taller than the page's controls are made for.
    EXPECT_EQ(form->ChoosePageFontSize(), 6);
    // 6 * 144 / 72 is 12 pixels, the same as 9 * 96 / 72.
    EXPECT_EQ(Ck("Poziom")->GetFont()->GetHeight(), 12);
}

TEST(PageFramework, EightRowsWithBothOptionalRows)
{
    // A page of another module with the minimum-tasks and extra-presentations rows: height 227,
    // row step 24, rows in the table order one below the other.
    TScreen screen;
    // Screen is a global pointer. It is aimed at the local object for this test only, and the old
    // value is kept to be put back.
    TScreen* savedScreen = Screen;
    Screen = &screen;
    {
        // The inner block ends the life of page and owner while the local screen still exists.
        // Being declared after its owner, page is destroyed first; the other way round, the owner
        // would go while an object on the stack still belonged to it.
        TComponent owner(nullptr);
        CBasePanelCont page(&owner, true, true, true, true, true, true, true);
        page.fontSize = 9;
        auto* panel = new TPanel(&page);
        panel->Parent = &page;
        panel->SetBounds(0, 0, 608, 395);
        page.CreateBasicGroup(panel, &owner, clSkyBlue, -1, -1);
        // 50 more than the 177 of the module's own page, which is built without these two rows.
        EXPECT_EQ(page.basicGroup->GetHeight(), 227);
        const TControl* captions[] = {page.CkPoziom,    page.CkCzasTreningu,   page.CkCzasReakcji,
                                      page.CkLiczbaPoprawek, page.minTasksLabel, page.CkLiczbaPowtPrez,
                                      page.infoPanelLabel, page.LSzybkosc};
        // Rows 1 to 6 lie at s * 24 + 5, that is 29 to 149. The two drop-down rows lie at s * 24 +
        // 6, so rows 7 and 8 are at 174 and 198.
        const int tops[] = {29, 53, 77, 101, 125, 149, 174, 198};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(captions[i]->GetTop(), tops[i]) << i;
            EXPECT_TRUE(captions[i]->GetVisible()) << i;
        }
        EXPECT_EQ(page.CBSzybkosc->GetTop(), 196);
        // The lowest control has to end inside the group: from a top of 196, at most 31 pixels of
        // height fit.
        EXPECT_LE(page.CBSzybkosc->GetTop() + page.CBSzybkosc->GetHeight(), 227);
        EXPECT_EQ(page.minTasksLabel->GetWidth(), 160);
        // Numbers are given only when a finished page gets its module prefix, so a label created
        // without a name still has none here.
        EXPECT_TRUE(page.minTasksLabel->GetName().IsEmpty());
        EXPECT_EQ(page.UDMinLiczbaZadan->Min(), 1);
        EXPECT_EQ(page.UDMinLiczbaZadan->Max(), 100);
        EXPECT_EQ(page.EMinLiczbaZadan->GetText(), "1");
        EXPECT_TRUE(page.ELiczbaPowtPrez->ReadOnly());
        EXPECT_EQ(page.UDLiczbaPowtPrez->Position(), 2);
        EXPECT_EQ(page.UDLiczbaPowtPrez->Max(), 4);
        // Every row below the previous one, without overlap.
        for (int i = 1; i < 8; ++i)
            EXPECT_GE(captions[i]->GetTop(), captions[i - 1]->GetTop() + captions[i - 1]->GetHeight()) << i;
        // The switch of a row greys its edit and up-down.
        page.CkLiczbaPowtPrez->Checked = false;
        // The edit follows the assignment at once, with no click and no message handling in
        // between.
        EXPECT_FALSE(page.ELiczbaPowtPrez->GetEnabled());
        EXPECT_FALSE(page.UDLiczbaPowtPrez->GetEnabled());
        page.CkLiczbaPowtPrez->Checked = true;
        EXPECT_TRUE(page.UDLiczbaPowtPrez->GetEnabled());
    }
    // The checks above are all EXPECT, which go on after a failure, so this line is reached. A
    // failed ASSERT would return early and leave Screen pointing at a destroyed object.
    Screen = savedScreen;
}

TEST(PageFramework, ButtonsNeedAPanelAndAForm)
{
    TComponent owner(nullptr);
    CBasePanelCont page(&owner, false, false, true, false, true, false, true);
    // Each of the two calls leaves out one argument, so together they show that either one being
    // null is enough to create no buttons.
    page.CreateButtons(nullptr, &page);
    page.CreateButtons(&page, nullptr);
    EXPECT_EQ(page.applyButton, nullptr);
    EXPECT_EQ(page.cancelButton, nullptr);
    EXPECT_TRUE(page.hasInfoPanelRow);
    // Building the container alone gives out no numbers.
    EXPECT_EQ(page.nameCounter, 0);
}
