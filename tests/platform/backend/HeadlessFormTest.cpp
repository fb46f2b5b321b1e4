// The headless backend under a real application: forms painted into screenshots, dumped as
// JSON, and modal loops driven by fed input and ticks.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/backend/ControlDump.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/Png.h"
#include "platform/render/Painter.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UpDown.h"
#include "tests/support/InstalledUi.h"

namespace {

// Puts one borderless red form on a 200 by 150 headless screen for each test. The backend,
// application and screen are members declared before `ui`, so they exist when SetUp installs them
// and outlive the environment that points at them.
class HeadlessFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui.emplace(app, &screen, InstalledUi::Parts{.backend = &backend});
        InstallPainter(app, screen);
        form = new TForm(&app);
        form->Name = "FormSmall";
        form->BorderStyle = bsNone;
        // Without a border the client area starts at the form's own corner, so client point 0,0 is
        // screen point 20,10 and the sums in the tests need no frame width.
        form->SetBounds(20, 10, 120, 90);
        form->Color = clRed;
    }
    void TearDown() override
    {
        // The form goes while the application, screen and backend are still installed; only then
        // is the environment taken down.
        delete form;
        ui.reset();
    }
    // The process id keeps test processes that run at the same time off each other's files. The
    // caller adds the extension after it.
    std::string TempPath(const char* name)
    {
        return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()))).string();
    }

    HeadlessBackend backend{200, 150};
    TApplication app;
    TScreen screen;
    std::optional<InstalledUi> ui;
    TForm* form = nullptr;
};

TEST_F(HeadlessFormTest, ScreenshotOfASmallForm)
{
    auto* panel = new TPanel(form);
    panel->Parent = form;
    panel->SetBounds(60, 50, 40, 30);
    // With no bevel and no caption the panel is plain blue up to its edges, so its corner pixels
    // can be compared exactly.
    panel->BevelOuter = bvNone;
    panel->Color = clBlue;
    panel->Caption = "";
    form->Show();
    app.PaintNow();
    ASSERT_GE(backend.FramesPresented(), 1);

    std::string path = TempPath("kwz_form_") + ".png";
    ASSERT_TRUE(backend.WriteScreenshot(path));
    PngImage shot;
    ASSERT_TRUE(ReadPng(path, shot));
    std::filesystem::remove(path);
    EXPECT_EQ(shot.width, 200);
    EXPECT_EQ(shot.height, 150);
    // The top byte of a pixel is alpha and is masked off; the remaining three bytes are laid out
    // as in a TColor.
    auto color = [&](int x, int y) { return static_cast<TColor>(shot.At(x, y) & 0xFFFFFF); };
    EXPECT_NE(color(19, 9), clRed) << "the desktop around the form";
    EXPECT_EQ(color(20, 10), clRed);
    // Right and bottom edges are exclusive: 20 + 120 = 140 and 10 + 90 = 100, so 139,99 is the
    // form's last pixel and 140,100 is already desktop.
    EXPECT_EQ(color(139, 99), clRed);
    EXPECT_NE(color(140, 100), clRed);
    EXPECT_EQ(color(80, 60), clBlue);   // the panel at 60,50 of the form's client area
    // The panel starts at 20 + 60 = 80 across and 10 + 50 = 60 down, and its last pixel is 80 + 40
    // - 1 = 119 by 60 + 30 - 1 = 89.
    EXPECT_EQ(color(119, 89), clBlue);
    EXPECT_EQ(color(120, 90), clRed);
}

TEST_F(HeadlessFormTest, DumpOfTheShownForms)
{
    auto* label = new TLabel(form);
    label->Name = "LTytul";
    label->Parent = form;
    label->SetBounds(4, 6, 50, 16);
    // Switched off before the caption and font are set, so that neither can resize the label: the
    // dump must still say 50 by 16.
    label->AutoSize = false;
    label->Caption = "Żółw"_a;
    label->Font->Name = "Arial";
    label->Font->Size = 12;
    label->Font->Color = clNavy;
    auto* box = new TCheckBox(form);
    box->Name = "CkPoziom";
    box->Parent = form;
    box->SetBounds(4, 30, 80, 17);
    box->Checked = true;
    box->Enabled = false;
    auto* edit = new TEdit(form);
    edit->Name = "ECzas";
    edit->Parent = form;
    edit->SetBounds(4, 50, 40, 21);
    edit->Text = "15";
    auto* updown = new TUpDown(form);
    updown->Name = "UDCzas";
    updown->Parent = form;
    updown->Min = 1;
    updown->Max = 60;
    updown->Position = 15;
    auto* combo = new TComboBox(form);
    combo->Name = "CBKategoria";
    combo->Parent = form;
    combo->Items->Add("zwierzęta"_a);
    combo->Items->Add("owoce");
    combo->ItemIndex = 1;
    // A hidden control on a shown form stays in the dump, marked as not visible; a form that is
    // not shown is left out altogether.
    combo->Visible = false;
    auto* hidden = new TForm(&app);
    hidden->Name = "FormHidden";
    form->Show();

    // Indent 0 gives compact text, so the parts below can be matched as plain substrings.
    std::string dump = DumpControls(screen, 0);
    auto has = [&](const std::string& part) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\nnot in\n" << dump;
    };
    has(R"({"screen":{"width":200,"height":150},"activeForm":"FormSmall","forms":[{"class":"TForm","name":"FormSmall",)"
        R"("left":20,"top":10,"width":120,"height":90,"visible":true,"showing":true,"enabled":true,)");
    // Positions are screen points: the label at 4,6 of a form at 20,10 is dumped at 24,16. The
    // colour is the TColor as a decimal number, clNavy being 0x800000 = 8388608, and the cp1250
    // caption comes out in UTF-8.
    has(R"("class":"TLabel","name":"LTytul","left":24,"top":16,"width":50,"height":16,"visible":true,"showing":true,)"
        R"("enabled":true,"caption":"Żółw","font":{"name":"Arial","size":12,"color":8388608})");
    has(R"("class":"TCheckBox","name":"CkPoziom","left":24,"top":40,"width":80,"height":17,"visible":true,)"
        R"("showing":true,"enabled":false,)");
    has(R"("checked":true)");
    has(R"("class":"TEdit","name":"ECzas")");
    has(R"("text":"15")");
    has(R"("readOnly":false)");
    has(R"("class":"TUpDown","name":"UDCzas")");
    has(R"("position":15,"min":1,"max":60)");
    has(R"("name":"CBKategoria","left":)");
    has(R"("visible":false,"showing":false)");
    has(R"("itemIndex":1,"items":["zwierzęta","owoce"])");
    has(R"("modal":false)");
    EXPECT_EQ(dump.find("FormHidden"), std::string::npos) << "only shown forms";
    // Children in their parent's order: the label (not windowed) before the windowed controls.
    EXPECT_LT(dump.find("LTytul"), dump.find("CkPoziom"));
    EXPECT_LT(dump.find("CkPoziom"), dump.find("CBKategoria"));

    std::string path = TempPath("kwz_dump_") + ".json";
    ASSERT_TRUE(WriteControlDump(path, screen));
    EXPECT_GT(std::filesystem::file_size(path), dump.size());  // indented
    std::filesystem::remove(path);
    delete hidden;
}

// A script runner's way of driving a modal form: the feeder hands out one line at a time when
// the loop has nothing left to do.
TEST_F(HeadlessFormTest, FedLinesDriveAModalLoop)
{
    // Interval and Enabled keep their defaults, and the test relies on them: three fed seconds
    // must fire the timer at 1.0, 2.0 and 3.0.
    auto* timer = new TTimer(form);
    int ticks = 0;
    std::vector<double> at;
    timer->OnTimer = [&](TObject*) {
        ++ticks;
        at.push_back((Now() - VirtualClock::kDefaultStart) * 86400.0);
    };
    auto* ok = new TButton(form);
    ok->Name = "BOk";
    ok->Parent = form;
    ok->SetBounds(10, 10, 60, 25);
    // The button's result alone ends the modal loop; the click handler only counts.
    ok->ModalResult = mrOk;
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };

    std::vector<std::string> lines = {"tick 3", "click BOk"};
    std::size_t next = 0;
    std::vector<std::string> dumps;
    backend.Feeder = [&](HeadlessBackend& b) {
        if (next == lines.size())
            return;
        const std::string& line = lines[next++];
        // Taken before the line is carried out, so the first dump shows the form as it stood
        // before any tick.
        dumps.push_back(DumpControls(screen, 0));
        if (line == "tick 3") {
            b.PushTicks(3);
        } else {
            // PushClick takes screen points, hence ScreenBounds: the button at 10,10 of the form
            // begins at 30,20 on the screen and its middle is near 60,32. Were the name not found,
            // the click would go to 0,0, outside the form.
            TRect r = form->FindComponent("BOk") ? static_cast<TControl*>(form->FindComponent("BOk"))->ScreenBounds() : TRect{};
            b.PushClick((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        }
    };
    // The whole script runs inside this call, which returns once the fed click has pressed the
    // button.
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 1.0, 1e-6);
    EXPECT_NEAR(at[2], 3.0, 1e-6);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(next, lines.size());
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find(R"("modal":true)"), std::string::npos) << "the feeder runs inside the modal loop";
}

} // namespace
