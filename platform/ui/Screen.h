#pragma once
// TScreen: the screen the forms are on: its size and pixels per inch, the cursor that overrides
// every control's (crNone hides the pointer), the forms and their stacking order, and the text
// engine that measures and draws every text.

#include <memory>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Control.h"

class TForm;
namespace raster {
class TextEngine;
}

class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* AOwner = nullptr);
    ~TScreen() override;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetPixelsPerInch() const { return ppi_; }
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor c);
    int GetFormCount() const { return static_cast<int>(forms_.size()); }
    TForm* GetForm(int index) const;

    ReadOnlyProperty<TScreen, int, &TScreen::GetWidth> Width{this};
    ReadOnlyProperty<TScreen, int, &TScreen::GetHeight> Height{this};
    ReadOnlyProperty<TScreen, int, &TScreen::GetPixelsPerInch> PixelsPerInch{this};
    Property<TScreen, TCursor, &TScreen::GetCursor, &TScreen::SetCursor> Cursor{this};
    ReadOnlyProperty<TScreen, int, &TScreen::GetFormCount> FormCount{this};
    // Every form in existence, in creation order.
    IndexedProperty<TScreen, TForm*, &TScreen::GetForm> Forms{this};

    // A new screen size (the window was resized): maximised forms follow it.
    void SetSize(int width, int height);
    void SetPixelsPerInch(int ppi);

    // The shown forms, bottom to top: the painting order.
    std::vector<TForm*> ZOrder() const;
    // The topmost shown form, or null.
    TForm* ActiveForm() const;

    // The text engine of the program (created when first used).
    raster::TextEngine& TextEngine();

    // Used by TForm.
    void AddForm(TForm* f);
    void RemoveForm(TForm* f);
    void BringFormToFront(TForm* f);

private:
    int width_ = 1024;
    int height_ = 768;
    int ppi_ = 96;
    TCursor cursor_ = crDefault;
    std::vector<TForm*> forms_;
    std::vector<TForm*> zorder_;
    std::unique_ptr<raster::TextEngine> text_;
};

extern TScreen* Screen;
