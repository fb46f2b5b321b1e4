// Frames are painted only when something in them changed: with a window per form, only the
// windows of the forms that changed, and none of a form that a form above covers whole until it
// shows again.

#include "UiFixture.h"

#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace {

class WindowPerFormBackend : public ScriptedBackend {
public:
    bool WindowPerForm() const override { return true; }
    void PresentForm(TForm& form, const raster::Surface&) override { shown.push_back(form.Name().c_str()); }
    // The forms shown since the last look.
    std::vector<std::string> Shown() { return std::exchange(shown, {}); }
    std::vector<std::string> shown;
};

} // namespace

TEST_F(UiTest, OnlyTheWindowsOfChangedFormsThatShowArePaintedAndShown)
{
    WindowPerFormBackend windows;
    app->SetBackend(&windows);
    InstallPainter(*app, *screen);
    auto form = [&](const char* name, int x, int y, int w, int h) {
        auto* f = new TForm(app.get());
        f->Name = name;
        f->BorderStyle = bsNone;
        f->SetBounds(x, y, w, h);
        auto* l = new TLabel(f);
        l->Parent = f;
        l->Caption = "a";
        f->Show();
        return l;
    };
    TLabel* below = form("below", 100, 100, 300, 200);
    TLabel* above = form("above", 0, 0, 1024, 768);   // covers the other whole
    TLabel* beside = form("beside", 900, 700, 100, 50);
    using Names = std::vector<std::string>;

    app->PaintNow();
    EXPECT_EQ(windows.Shown(), (Names{"above", "beside"}));
    EXPECT_TRUE(app->NeedsPaint()) << "the covered form is still to be painted";
    below->Caption = "b";   // covered: waits
    above->Caption = "a";   // no change
    app->PaintNow();
    EXPECT_EQ(windows.Shown(), Names{});
    beside->Caption = "b";
    app->PaintNow();
    EXPECT_EQ(windows.Shown(), Names{"beside"});
    above->Parent->Hide();
    app->PaintNow();
    EXPECT_EQ(windows.Shown(), Names{"below"});
    EXPECT_FALSE(app->NeedsPaint());
    app->PaintNow();
    EXPECT_EQ(windows.Shown(), Names{});
    app->SetBackend(nullptr);
}
