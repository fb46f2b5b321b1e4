#pragma once
// The texts and sound names of the training form, in Windows-1250.

#include "platform/text/AnsiString.h"
#include "platform/text/Cp1250.h"

namespace training {

// The spoken instruction at the start of a training, on two lines and as a recording.
inline const AnsiString kInstruction1 = "Proszę powiedzieć,"_a;
inline const AnsiString kInstruction2 = "kto lub co to jest.";
inline const AnsiString kInstructionSound = "Proszę powiedzieć, kto lub co to jest.wav"_a;

// The module's abbreviated title on the control bar.
inline const AnsiString kBarTitle = "Rzeczowniki, wyr.";

// Messages of the picture area.
inline const AnsiString kPauseText = "PAUZA";
inline const AnsiString kEndText = "KONIEC TRENINGU";
inline const AnsiString kTimeOverText = "MINĄŁ CZAS TRENINGU"_a;
inline const AnsiString kLevelStays = "Proszę poćwiczyć podobne zadania."_a;
inline const AnsiString kLevelUp = "Następne zadania będą trudniejsze."_a;
inline const AnsiString kLevelDown = "Następne zadania będą łatwiejsze."_a;

// The verdict on the picture area.
inline const AnsiString kCorrectVerdict = "DOBRZE!";
inline const AnsiString kWrongVerdict = "ŹLE!"_a;

// Sounds of the feedback.
inline const AnsiString kCorrectSound = "_ping_dobrze.wav";
inline const AnsiString kWrongSound = "_ping_zle.wav";
inline const AnsiString kTimeOutSound = "minął czas.wav"_a;

// The two lines the form writes to the event log when a training closes.
inline const AnsiString kCloseLine = "Zamknięcie: "_a;
inline const AnsiString kResultsLine = "Ustawienia: ";

// Names of the control bar's buttons.
inline const AnsiString kButtonCorrect = "PDobrze";
inline const AnsiString kButtonWrong = "PZle";
inline const AnsiString kButtonTimeUp = "PMinalCzas";
inline const AnsiString kButtonNext = "PDalej";

} // namespace training
