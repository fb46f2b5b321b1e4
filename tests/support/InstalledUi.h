#pragma once
// The platform's globals installed for as long as the object lives, for tests, benchmarks, the
// fuzzers and the control gallery: the clock in use first, then Application and Screen, then
// the backend (from which the screen takes its size) and the sound device. Its end puts each
// back as it was before, in the reverse order, however the test ends.
//
//     InstalledUi ui{app, &screen, {.backend = &backend, .sound = &device, .clock = &clock}};
//     InstalledUi time{&clock};   // the clock alone: code without an application
//
// The clock is the process's one clock (platform/sys/Clock.h): everything reads it, the
// headless backend and the capture sound device move it. Without one given, a virtual clock
// already in use stays (an enclosing fixture's), else the object installs a virtual clock of its
// own at VirtualClock's default start: nothing installed this way runs on the wall clock unless
// it is given a RealClock. Without a screen (null) Screen stays as it is.
//
// Fixtures keep one in a std::optional, emplaced in SetUp and reset in TearDown once their
// forms are freed (FreeComponents, when the application itself goes only afterwards).

#include "platform/sys/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Screen.h"

class InstalledUi {
public:
    struct Parts {
        Backend* backend = nullptr;  // none: dialogs are only recorded
        SoundDevice* sound = nullptr;
        Clock* clock = nullptr;      // none: the virtual clock in use, else one of the object's own
    };

    InstalledUi(TApplication& app, TScreen* screen, Parts parts)
        : app_(&app), screen_(screen), parts_(parts), savedApplication_(Application), savedScreen_(Screen),
          savedBackend_(app.GetBackend()), savedSound_(app.Sound)
    {
        UseClock(chosenClock());
        Application = &app;
        if (screen_)
            Screen = screen_;
        if (parts_.backend)
            app.SetBackend(parts_.backend);
        app.Sound = parts_.sound;
    }
    // The clock alone, for code that needs no application: the content's and the log's tests,
    // a backend tested on its own.
    explicit InstalledUi(Clock* clock = nullptr) : app_(nullptr), screen_(nullptr), parts_{.clock = clock}
    {
        UseClock(chosenClock());
    }
    ~InstalledUi()
    {
        if (app_) {
            app_->Sound = savedSound_;
            if (parts_.backend)
                app_->SetBackend(savedBackend_);
            if (screen_)
                Screen = savedScreen_;
            Application = savedApplication_;
        }
        UseClock(savedClock_);
    }
    // Frees what the application owns (its forms) while everything is still installed, for a
    // fixture whose application goes after the globals are put back.
    void FreeComponents()
    {
        while (app_ && app_->GetComponentCount() > 0)
            delete app_->GetComponent(app_->GetComponentCount() - 1);
    }

    InstalledUi(const InstalledUi&) = delete;
    InstalledUi& operator=(const InstalledUi&) = delete;

private:
    Clock* chosenClock()
    {
        if (parts_.clock)
            return parts_.clock;
        return ClockInUse().AsVirtual() ? &ClockInUse() : &ownClock_;
    }

    TApplication* app_;
    TScreen* screen_;
    Parts parts_;
    VirtualClock ownClock_;
    Clock* savedClock_ = &ClockInUse();
    TApplication* savedApplication_ = nullptr;
    TScreen* savedScreen_ = nullptr;
    Backend* savedBackend_ = nullptr;
    SoundDevice* savedSound_ = nullptr;
};
