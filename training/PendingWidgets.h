/*
 * ControlPanel builds its buttons, icons and info labels as child controls in SetLayout and keeps
 * pointers to them, null where the layout lacks one. Handlers, colours and texts act on the
 * controls that exist, so they come after SetLayout. ShowVerdict takes over the bar until
 * RestoreControls brings the controls back. The other types attach to their owner when it is a
 * window control; TMyImage and TLInfo take their place from the parent when resize or Fit is
 * called.
 */
#pragma once
// TEMPORARY: thin stand-ins for the widgets the training form uses, with the interfaces the
// widgets library is building. They go as soon as the real widgets are on main.

#include <array>
#include <vector>

#include "module/abi.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SpeedButton.h"
#include "resdat/ResDatFile.h"

class ControlPanel : public TPanel {
public:
    ControlPanel(TComponent* AOwner, const AnsiString& archivePath);
    ~ControlPanel() override;

    void SetInfoMode(int mode);
    void SetLayout(int layout, bool showSpeaker, bool showClock, int iconAreaPercent, bool verdictBold,
                   bool buttonsBold);
    void SetCursorAll(TCursor cursor);
    void SetInfoText(int line, const AnsiString& text);
    void SetButtonTextColor(TColor colour);
    void SetButtonColor(TColor colour);
    void SetFrameWidth(int width);
    TControl* SetClickHandler(int kind, TNotifyEvent handler);
    void HideSpeaker();
    void ShowSpeaker();
    void HideClock();
    void ShowClock();
    void ShowButton(bool visible, const AnsiString& name);
    void ShowVerdict(int kind);
    void RemoveVerdict();
    void RestoreControls(bool all);
    void SetClockFraction(float fraction);

    RESDATFILE archive;
    int infoMode = 1;
    bool infoEnabled = true;
    float clockFraction = 1.0f;
    // Indexed by kind; entry 3 stays null, as kind 3 is the speaker picture.
    std::array<TSpeedButton*, 5> buttons{};
    TImage* speakerPicture = nullptr;
    TPanel* clock = nullptr;
    TLabel* verdictLabel = nullptr;
    TPanel* infoPanel = nullptr;
    // Indexed by line number, 1 to 7.
    std::array<TLabel*, 8> infoLabels{};

private:
    void clearLayout();
};

int PaceDialog(TComponent* owner, int current);

class InfoPanel : public TPanel {
public:
    explicit InfoPanel(TComponent* AOwner);
    void ShowSummary(const TRN_RESULTS& results, double totalTime);
    // The results last given to ShowSummary.
    TRN_RESULTS shown{};
    TLabel* text = nullptr;
};

class TMyImage : public TWinControl {
public:
    explicit TMyImage(TComponent* AOwner);
    void resize();
    int getTop() const { return GetTop(); }
    int getLeft() const { return GetLeft(); }
    int getWidth() const { return GetWidth(); }
    int getHeight() const { return GetHeight(); }
    int LoadJpgFromResDat(const AnsiString& name, RESDATFILE& archive);
    TImage* picture = nullptr;
    TShape* frame = nullptr;
};

class TLInfo : public TLabel {
public:
    explicit TLInfo(TComponent* AOwner);
    void Fit();
};
