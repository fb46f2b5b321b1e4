#pragma once
// The texts and sound names of the training form, in Windows-1250 (converted when compiled).

#include "platform/text/AnsiString.h"
#include "platform/text/Cp1250.h"

namespace training {

// The spoken instruction at the start of a training, on two lines and as a recording.
inline constexpr const char* kInstruction1 = "Proszę powiedzieć,"_a;
inline constexpr const char* kInstruction2 = "kto lub co to jest.";
inline constexpr const char* kInstructionSound = "Proszę powiedzieć, kto lub co to jest.wav"_a;

// The module's abbreviated title on the control bar.
inline constexpr const char* kBarTitle = "Rzeczowniki, wyr.";

// Messages of the picture area.
inline constexpr const char* kPauseText = "PAUZA";
inline constexpr const char* kEndText = "KONIEC TRENINGU";
inline constexpr const char* kTimeOverText = "MINĄŁ CZAS TRENINGU"_a;
inline constexpr const char* kLevelStays = "Proszę poćwiczyć podobne zadania."_a;
inline constexpr const char* kLevelUp = "Następne zadania będą trudniejsze."_a;
inline constexpr const char* kLevelDown = "Następne zadania będą łatwiejsze."_a;

// The verdict on the picture area.
inline constexpr const char* kCorrectVerdict = "DOBRZE!";
inline constexpr const char* kWrongVerdict = "ŹLE!"_a;

// Sounds of the feedback.
inline constexpr const char* kCorrectSound = "_ping_dobrze.wav";
inline constexpr const char* kWrongSound = "_ping_zle.wav";
inline constexpr const char* kTimeOutSound = "minął czas.wav"_a;

// The log line of a task whose photograph is missing or cannot be decoded, before its name.
inline constexpr const char* kPhotoNotShown = "Nie można wyświetlić zdjęcia: "_a;

// The two lines the form writes to the event log when a training closes.
inline constexpr const char* kCloseLine = "Zamknięcie: "_a;
inline constexpr const char* kResultsLine = "Ustawienia: ";

} // namespace training
