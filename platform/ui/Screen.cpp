/*
 * Tracks the program's forms in two lists: forms_ keeps creation order for indexed access, zorder_
 * runs from bottom to top for painting and for finding the active form. Both hold plain pointers,
 * so a form must leave through RemoveForm before it is destroyed. Size and cursor changes are
 * passed on to the forms and the application when these exist.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/render/TextEngine.h"
#include "platform/text/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

TScreen::~TScreen()
{
    // The constructor does not set the global, so another screen may be registered there; only its
    // own entry is cleared.
    if (Screen == this)
        Screen = nullptr;
}

void TScreen::SetCursor(TCursor c)
{
    if (c == cursor_)
        return;
    cursor_ = c;
    if (Application)
        Application->CursorChanged();
}

TForm* TScreen::GetForm(int index) const
{
    if (index < 0 || index >= static_cast<int>(forms_.size()))
        throw Exception("Form index out of bounds (" + AnsiString(std::to_string(index)) + ")");
    return forms_[static_cast<std::size_t>(index)];
}

void TScreen::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0 || (width == width_ && height == height_))
        return;
    width_ = width;
    height_ = height;
    // Works on a copy made of references, because a form's reaction to the new size may destroy
    // forms or alter forms_. Destroyed ones come back as null.
    std::vector<ComponentRef<TForm>> forms(forms_.begin(), forms_.end());
    for (auto& f : forms)
        if (TForm* form = f.get())
            form->ScreenResized();
    if (Application)
        Application->Invalidate();
}

void TScreen::SetPixelsPerInch(int ppi)
{
    if (ppi > 0)
        ppi_ = ppi;
}

std::vector<TForm*> TScreen::ZOrder() const
{
    std::vector<TForm*> out;
    for (TForm* f : zorder_)
        if (f->GetVisible() && !f->GetParent())
            out.push_back(f);
    return out;
}

TForm* TScreen::ActiveForm() const
{
    // Applies the same test as ZOrder() from the top down, so the result is that list's last
    // entry: with A, B, C stacked and C hidden, it is B.
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it)
        if ((*it)->GetVisible() && !(*it)->GetParent())
            return *it;
    return nullptr;
}

raster::TextEngine& TScreen::TextEngine()
{
    if (!text_)
        text_ = std::make_unique<raster::TextEngine>();
    return *text_;
}

void TScreen::AddForm(TForm* f)
{
    forms_.push_back(f);
    // A new form starts on top of the stack.
    zorder_.push_back(f);
}

void TScreen::RemoveForm(TForm* f)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
}

void TScreen::BringFormToFront(TForm* f)
{
    auto it = std::find(zorder_.begin(), zorder_.end(), f);
    if (it == zorder_.end())
        return;
    // Only the stacking changes; indexes used with GetForm stay as they were.
    zorder_.erase(it);
    zorder_.push_back(f);
}
