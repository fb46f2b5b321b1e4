#pragma once
// An application and a screen installed as the platform's globals for as long as the object
// lives, for tests and benchmarks: the clock first, then Application and Screen, then the
// backend (from which the screen takes its size) and the sound device. Its end puts every
// global back to none in the reverse order, however the test ends.
//
//     InstalledUi ui{app, &screen, {.backend = &backend, .sound = &device, .clock = &clock}};
//
// Without a screen (null) Screen stays as it is.
//
// Fixtures keep one in a std::optional, emplaced in SetUp and reset in TearDown once their
// forms are freed.

#include "platform/sys/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Screen.h"

class InstalledUi {
public:
    struct Parts {
        Backend* backend = nullptr;  // none: dialogs are only recorded
        SoundDevice* sound = nullptr;
        Clock* clock = nullptr;      // none: the clock in use stays
    };

    InstalledUi(TApplication& app, TScreen* screen, Parts parts) : app_(app), screen_(screen), parts_(parts)
    {
        if (parts_.clock)
            UseClock(parts_.clock);
        Application = &app;
        if (screen_)
            Screen = screen_;
        if (parts_.backend)
            app.SetBackend(parts_.backend);
        app.Sound = parts_.sound;
    }
    ~InstalledUi()
    {
        if (parts_.backend)
            app_.SetBackend(nullptr);
        if (screen_)
            Screen = nullptr;
        Application = nullptr;
        if (parts_.clock)
            UseClock(nullptr);
    }
    InstalledUi(const InstalledUi&) = delete;
    InstalledUi& operator=(const InstalledUi&) = delete;

private:
    TApplication& app_;
    TScreen* screen_;
    Parts parts_;
};
