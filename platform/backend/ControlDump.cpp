/*
 * Walks a tree of controls depth first and appends each one to a JsonWriter, whose string is the
 * result. DumpControl starts the walk at one control. DumpControls puts the screen's size and the
 * active form's name first, then starts one walk for each form in ZOrder, and WriteControlDump
 * sends that text to a file. The writer lives for one call, so nothing is kept between dumps.
 */
#include "platform/backend/ControlDump.h"

#include <fstream>

#include "platform/backend/JsonWriter.h"
#include "platform/sys/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UpDown.h"

namespace {

// A null list still gives an empty array, so a reader finds "items" wherever it finds "itemIndex".
void Items(JsonWriter& w, const TStrings* items)
{
    w.Key("items").BeginArray();
    if (items)
        for (int i = 0; i < items->GetCount(); ++i)
            w.Value(items->Get(i));
    w.EndArray();
}

// Writes one complete object, so it serves both as the whole text and as an array element. It
// calls itself for the children, which nests their objects inside the parent's.
void Write(JsonWriter& w, const TControl& c)
{
    w.BeginObject();
    w.Member("class", c.ClassName());
    w.Member("name", c.GetName());
    TRect r = c.ScreenBounds();
    w.Member("left", r.Left).Member("top", r.Top).Member("width", r.Width()).Member("height", r.Height());
    w.Member("visible", c.GetVisible());
    w.Member("showing", c.Showing());
    w.Member("enabled", c.GetEnabled());
    // Edits and combo boxes hold a text; the others show theirs as a caption.
    bool holdsText = dynamic_cast<const TEdit*>(&c) || dynamic_cast<const TComboBox*>(&c);
    w.Member(holdsText ? "text" : "caption", c.GetText());
    // Without a font the key is left out, not written as null.
    if (const TFont* font = c.GetFont()) {
        w.Key("font").BeginObject();
        w.Member("name", font->GetName()).Member("size", font->GetSize()).Member("color", font->GetColor());
        w.EndObject();
    }
    w.Member("color", c.GetColor());

    // These casts are separate tests, not an else chain: a combo box gets its members here and may
    // still get "controls" below. Derived classes match too.
    if (auto* box = dynamic_cast<const TCheckBox*>(&c))
        w.Member("checked", box->GetChecked());
    if (auto* radio = dynamic_cast<const TRadioButton*>(&c))
        w.Member("checked", radio->GetChecked());
    if (auto* updown = dynamic_cast<const TUpDown*>(&c))
        w.Member("position", updown->GetPosition()).Member("min", updown->GetMin()).Member("max", updown->GetMax());
    if (auto* combo = dynamic_cast<const TComboBox*>(&c)) {
        w.Member("itemIndex", combo->GetItemIndex());
        Items(w, combo->GetItems());
    }
    if (auto* group = dynamic_cast<const TRadioGroup*>(&c)) {
        w.Member("itemIndex", group->GetItemIndex());
        Items(w, group->GetItems());
    }
    if (auto* edit = dynamic_cast<const TEdit*>(&c))
        w.Member("readOnly", edit->GetReadOnly());
    if (auto* speed = dynamic_cast<const TSpeedButton*>(&c))
        w.Member("down", speed->GetDown());
    if (auto* form = dynamic_cast<const TForm*>(&c)) {
        w.Member("modal", form->Modal());
        TWinControl* focused = form->GetActiveControl();
        // With no focused control the name is an empty string, so the key is present for every
        // form.
        w.Member("activeControl", focused ? focused->GetName() : AnsiString());
    }

    // A childless TWinControl has an empty "controls" array; a control of another kind has no such
    // key.
    if (auto* parent = dynamic_cast<const TWinControl*>(&c)) {
        w.Key("controls").BeginArray();
        for (int i = 0; i < parent->GetControlCount(); ++i)
            if (const TControl* child = parent->GetControl(i))
                Write(w, *child);
        w.EndArray();
    }
    w.EndObject();
}

} // namespace

std::string DumpControl(const TControl& control, int indent)
{
    JsonWriter w(indent);
    Write(w, control);
    return w.str();
}

std::string DumpControls(const TScreen& screen, int indent)
{
    JsonWriter w(indent);
    w.BeginObject();
    w.Key("screen").BeginObject().Member("width", screen.GetWidth()).Member("height", screen.GetHeight()).EndObject();
    TForm* active = screen.ActiveForm();
    // Application's active form wins; the screen's stands when there is no Application or it names
    // none.
    if (Application && Application->ActiveForm())
        active = Application->ActiveForm();
    w.Member("activeForm", active ? active->GetName() : AnsiString());
    w.Key("forms").BeginArray();
    for (TForm* form : screen.ZOrder())
        Write(w, *form);
    w.EndArray();
    w.EndObject();
    return w.str();
}

bool WriteControlDump(const std::string& path, const TScreen& screen, std::string* error)
{
    // Binary mode keeps the line ends as single bytes on Windows too.
    std::ofstream out(Utf8Path(path), std::ios::binary | std::ios::trunc);
    if (out)
        out << DumpControls(screen) << '\n';
    // A failed open ends up here as well. The flush brings out write errors, such as a full disk,
    // while they can still be reported; the destructor would swallow them.
    if (!out || !out.flush()) {
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}
