#pragma once
// What a load of a picture found, so that the one caller that handles a failure can say which
// it was: the picture shown, a colour field instead of a picture, no such entry, or bytes that
// do not decode, with the decoder's message. The operations that answer with a number or a
// flag (1/0, true/false, -1/0/1) read it off this result.

#include "platform/text/AnsiString.h"

enum class LoadOutcome {
    Shown,        // the picture was decoded into the image
    ColourField,  // the name stands for a colour: a plain field is shown, no picture is read
    Missing,      // no such entry (or file, or no image to load into)
    Undecodable,  // the bytes are there but do not decode; `message` says why
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Missing;
    AnsiString message;  // the decoder's message, for Undecodable

    bool Shown() const { return outcome == LoadOutcome::Shown; }
    // Nothing is shown where a picture was asked for.
    bool Failed() const { return outcome == LoadOutcome::Missing || outcome == LoadOutcome::Undecodable; }
};
