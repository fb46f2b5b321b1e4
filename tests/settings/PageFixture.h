#pragma once
// The world of a settings page test: an application and a screen of their own, a headless
// backend on a virtual clock (message dialogs are closed with keys fed to it), and the
// module's settings form created through the application as the host creates it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Ui.h"
#include "settings/NomigaPanelForm.h"
#include "settings/PageControls.h"
#include "tests/support/InstalledUi.h"

// `Base` is the test class it builds on (another fixture may bring surroundings of its own).
template <class Base = ::testing::Test>
class PageTestOf : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        screen_ = std::make_unique<TScreen>();
        app_ = std::make_unique<TApplication>();
        ui_.emplace(*app_, screen_.get(), InstalledUi::Parts{.backend = &backend});
        Screen->SetPixelsPerInch(ppi);
        Application->CreateForm(form);
    }
    void TearDown() override
    {
        ui_->FreeComponents();
        ui_.reset();
        app_.reset();
        screen_.reset();
        Base::TearDown();
    }

    TPanel* Page() const { return form->Panel_Nomiga; }
    // The page as a training sees it (the scenario's settingsPanel).
    CSettingsPage* TrainingPage() const { return form->trainingPage.get(); }
    // A control of the page by its name without the module prefix.
    template <class T = TControl>
    T* Ctl(const std::string& name) const
    {
        T* c = FindPageControlOf<T>(Page(), AnsiString("Nomiga" + name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    TCheckBox* Ck(const std::string& name) const { return Ctl<TCheckBox>("Ck" + name); }
    TEdit* Ed(const std::string& name) const { return Ctl<TEdit>("E" + name); }
    TUpDown* Ud(const std::string& name) const { return Ctl<TUpDown>("UD" + name); }
    TComboBox* Cb(const std::string& name) const { return Ctl<TComboBox>("CB" + name); }
    TRadioButton* Rb(const std::string& name) const { return Ctl<TRadioButton>("RB" + name); }

    // Shows the form and handles what is waiting.
    void ShowForm()
    {
        form->Show();
        Application->ProcessMessages();
    }
    // The same, with the form at the top left corner of the screen instead of where its
    // position rule would put it.
    void ShowFormAtOrigin()
    {
        form->Left = 0;
        form->Top = 0;
        form->Position = poDesigned;
        ShowForm();
    }
    // A user's click in the middle of a control (or at a point of it), handled at once.
    void ClickOn(const TControl* c, int dx = -1, int dy = -1)
    {
        TRect r = c->ScreenBounds();
        int x = dx < 0 ? r.Left + r.Width() / 2 : r.Left + dx;
        int y = dy < 0 ? r.Top + r.Height() / 2 : r.Top + dy;
        backend.PushClick(x, y);
        Application->ProcessMessages();
    }
    // The user clicks into an edit, types `text` over its contents and clicks `next`; a
    // message dialog opened by leaving the edit is closed with Escape.
    void TypeAndLeave(TEdit* edit, const AnsiString& text, TControl* next)
    {
        ClickOn(edit);
        edit->SelectAll();
        backend.PushKey(vk::Delete);
        if (!text.IsEmpty())
            backend.PushText(text);
        TRect r = next->ScreenBounds();
        backend.PushClick(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        backend.PushKey(vk::Escape);
        Application->ProcessMessages();
        backend.ClearQueue();
    }

    int ppi = 96;
    HeadlessBackend backend;
    TNomigaPanelForm* form = nullptr;

private:
    std::unique_ptr<TScreen> screen_;
    std::unique_ptr<TApplication> app_;
    std::optional<InstalledUi> ui_;
};

using PageTest = PageTestOf<>;
