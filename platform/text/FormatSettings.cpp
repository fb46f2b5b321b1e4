/*
 * Keeps one settings object, built on first use; a reset assigns into it, so references to it stay
 * valid.
 */
#include "platform/text/FormatSettings.h"

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings;
    return settings;
}

void ResetFormatSettings() { FormatSettings() = TFormatSettings{}; }
