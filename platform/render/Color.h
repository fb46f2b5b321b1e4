#pragma once
// Windows colour values: 0x00BBGGRR, red in the low byte, blue in the high byte.
// The named colours are the standard ones. The system colours (button face, tooltip background,
// window text ...) are fixed values of the default desktop theme, so that what is drawn and what
// the control-tree dumps report are the same colour everywhere.

#include <cstdint>

using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) { return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16)); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

// Standard colours.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clLtGray = clSilver;
inline constexpr TColor clDkGray = clGray;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

// System colours of the default theme.
inline constexpr TColor clBtnFace = 0xF0F0F0;
inline constexpr TColor clBtnShadow = 0xA0A0A0;
inline constexpr TColor clBtnHighlight = 0xFFFFFF;
inline constexpr TColor clBtnText = 0x000000;
inline constexpr TColor cl3DDkShadow = 0x696969;
inline constexpr TColor cl3DLight = 0xE3E3E3;
inline constexpr TColor clWindow = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x000000;
inline constexpr TColor clWindowFrame = 0x646464;
inline constexpr TColor clInfoBk = 0xE1FFFF;
inline constexpr TColor clInfoText = 0x000000;
inline constexpr TColor clHighlight = 0xD77800;
inline constexpr TColor clHighlightText = 0xFFFFFF;
inline constexpr TColor clGrayText = 0x6D6D6D;
inline constexpr TColor clMenu = 0xF0F0F0;
inline constexpr TColor clMenuText = 0x000000;
inline constexpr TColor clScrollBar = 0xC8C8C8;
inline constexpr TColor clActiveCaption = 0xD1B499;
inline constexpr TColor clInactiveCaption = 0xDBCDBF;
inline constexpr TColor clCaptionText = 0x000000;
inline constexpr TColor clInactiveCaptionText = 0x000000;
inline constexpr TColor clAppWorkSpace = 0xABABAB;
inline constexpr TColor clBackground = 0x000000;

// Not colours: "draw nothing" and "use the default".
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The plain RGB value of a colour (the named and system colours already are plain values).
constexpr TColor ColorToRGB(TColor c) { return c & 0x00FFFFFF; }
