// The difficulty thresholds, feedback and input devices groups of the settings page.

#include "platform/text/Cp1250.h"
#include "settings/BasePanelCont.h"

// The labels come first because the edits and up-downs are then centred on them, row by row. The
// top is worked out from the panel's height at this moment: at 120 high the group ends 15 above
// the bottom edge, so the panel needs its final height before the call.
void CBasePanelCont::CreateThresholdGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour)
{
    const int W = 185, H = 120;
    PRegulacjaPoziomuTrudnosci = CreateGroupPanel(pagePanel, owner, groupColour, "Progi poziomu trudności"_a, 225,
                                                  pagePanel->GetHeight() - 135, W, H, thresholdRect, thresholdTitle);
    PRegulacjaPoziomuTrudnosci->Name = "PRegulacjaPoziomuTrudnosci";
    PRegulacjaPoziomuTrudnosci->Hint = "Progi poziomu trudności"_a;
    TPanel* g = PRegulacjaPoziomuTrudnosci;

    // Multiplying before dividing keeps the integer rounding small. With H = 120 the usable height
    // is 120 - 24 - 20 = 76, so rows 1, 2 and 3 fall at 35, 60 and 86.
    auto rowTop = [&](int r) { return (H - H / 5 - H / 6) * r / 3 + H / 12; };
    const int labelLeft = W / 5;
    const int percentLeft = W * 4 / 5 + 10;
    const int editLeft = W * 3 / 5;
    // The same 25 as the width given to the two threshold edits: they run from 111 to 136, and the
    // up-downs start at 136, right against them.
    const int upDownLeft = W * 3 / 5 + 25;

    upperLabel = NewLabel(owner, g, nullptr, "wyższy"_a, labelLeft, rowTop(1), groupColour);
    lowerLabel = NewLabel(owner, g, nullptr, "niższy"_a, labelLeft, rowTop(2), groupColour);
    bandLabel = NewLabel(owner, g, nullptr, "aktualny", labelLeft, rowTop(3), groupColour);
    upperPercent = NewLabel(owner, g, nullptr, "%", percentLeft, rowTop(1), groupColour);
    lowerPercent = NewLabel(owner, g, nullptr, "%", percentLeft, rowTop(2), groupColour);
    bandPercent = NewLabel(owner, g, nullptr, "%", percentLeft, rowTop(3), groupColour);

    EPoziomWyzszy = NewEdit(owner, g, "EPoziomWyzszy", "80", editLeft, 25);
    EPoziomNizszy = NewEdit(owner, g, "EPoziomNizszy", "60", editLeft, 25);
    // The text repeats the two starting thresholds, 60 and 80. These literals and the starting
    // positions of the up-downs have to change together.
    EPoziomAktualny = NewEdit(owner, g, "EPoziomAktualny", "60-80", editLeft, 42);
    EPoziomAktualny->ReadOnly = true;
    CentreOn(EPoziomWyzszy, upperLabel);
    CentreOn(EPoziomNizszy, lowerLabel);
    CentreOn(EPoziomAktualny, bandLabel);

    // The upper threshold runs from 15 to 100 and the lower from 0 to 85, so the two ranges are
    // shifted by 15 at both ends.
    UDPoziomWyzszy = NewUpDown(owner, g, "UDPoziomWyzszy", EPoziomWyzszy, upDownLeft, 15, 100, 80);
    UDPoziomNizszy = NewUpDown(owner, g, "UDPoziomNizszy", EPoziomNizszy, upDownLeft, 0, 85, 60);
    CentreOn(UDPoziomWyzszy, upperLabel);
    CentreOn(UDPoziomNizszy, lowerLabel);
    // The handlers hold a plain pointer to this object, which must therefore outlive any click on
    // the up-downs.
    UDPoziomWyzszy->OnClick = [this](TObject*, TUDBtnType) { SyncAfterUpperChange(); };
    UDPoziomNizszy->OnClick = [this](TObject*, TUDBtnType) { SyncAfterLowerChange(); };
    ValidateNumber(EPoziomWyzszy, UDPoziomWyzszy);
    ValidateNumber(EPoziomNizszy, UDPoziomNizszy);

    // One hint goes on the label, the up-down and the edit alike, so that it shows wherever the
    // pointer rests in the row.
    const AnsiString upperHint = "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy."_a;
    const AnsiString lowerHint =
        "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy."_a;
    upperLabel->Hint = upperHint;
    UDPoziomWyzszy->Hint = upperHint;
    EPoziomWyzszy->Hint = upperHint;
    lowerLabel->Hint = lowerHint;
    UDPoziomNizszy->Hint = lowerHint;
    EPoziomNizszy->Hint = lowerHint;
}

// Integer division puts the rows at 25, 43 and 60 for H = 86. The group ends at 101, which leaves
// 14 free above the work mode group that CThisPanelCont places at 115 in the same column.
void CBasePanelCont::CreateFeedbackGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour)
{
    const int W = 175, H = 86;
    feedbackGroup = CreateGroupPanel(pagePanel, owner, groupColour, "Inf. zwrotna o wykonaniu", 420, 15, W, H,
                                     feedbackRect, feedbackTitle);
    const int left = W / 8, width = W * 4 / 5;
    CkInformacjaWzrokowa =
        NewCheckBox(owner, feedbackGroup, "CkInformacjaWzrokowa", "wzrokowa", left, H * 6 / 20, width, groupColour, true);
    CkInformacjaSluchowa = NewCheckBox(owner, feedbackGroup, "CkInformacjaSluchowa", "słuchowa"_a, left, H * 10 / 20,
                                       width, groupColour, false);
    CkInformacjaZmianyPoziomu = NewCheckBox(owner, feedbackGroup, "CkInformacjaZmianyPoziomu", "zmiana poziomu", left,
                                            H * 14 / 20, width, groupColour, false);
}

// Top and height equal those of the threshold group, so the two stand level at the bottom of the
// page. The rows come out 20 apart: 30, 50, 70 and 90.
void CBasePanelCont::CreateDevicesGroup(TWinControl* pagePanel, TComponent* owner, TColor groupColour)
{
    const int W = 175, H = 120;
    devicesGroup = CreateGroupPanel(pagePanel, owner, groupColour, "Urządzenia peryferyjne"_a, 420,
                                    pagePanel->GetHeight() - 135, W, H, devicesRect, devicesTitle);
    const int left = W / 8, width = W * 4 / 5;
    CkKlawiatura = NewCheckBox(owner, devicesGroup, "CkKlawiatura", "klawiatura", left, H * 3 / 12, width, groupColour, true);
    CkPanel = NewCheckBox(owner, devicesGroup, "CkPanel", "panel", left, H * 5 / 12, width, groupColour, false);
    CkMysz = NewCheckBox(owner, devicesGroup, "CkMysz", "mysz", left, H * 7 / 12, width, groupColour, true);
    CkEkran = NewCheckBox(owner, devicesGroup, "CkEkran", "ekran dotykowy", left, H * 9 / 12, width, groupColour, false);
    // All four boxes share one handler, which learns from the sender which box was clicked. It is
    // attached once the four exist with their starting ticks, so creating them does not start it.
    for (TCheckBox* ck : {CkKlawiatura, CkPanel, CkMysz, CkEkran})
        ck->OnClick = [this](TObject* sender) { OnDeviceClick(sender); };
}
