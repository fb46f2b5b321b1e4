#pragma once
// A results record as JSON members: every field of TRN_RESULTS under its own name, numbers as
// numbers, Script and Props as UTF-8 texts (empty for a null text).

#include "module/abi.h"
#include "platform/backend/JsonWriter.h"

// Writes the members into the object `json` has open.
void WriteResultsMembers(JsonWriter& json, const TRN_RESULTS& results);
// A single-precision value as the shortest decimal that reads back as the same float.
double ShortestFloat(float value);
