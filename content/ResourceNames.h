#pragma once
// Names of the photographs and recordings in the resource archive, and the check that reports
// the missing ones. The scenario names resources by words; the module turns them into entry
// names by fixed conventions:
//
//   photograph            "v:\" + picture + ".jpg"         else the same under "fot\"
//   recording             "w:\" + text + ".wav"            else the same under "wav\"
//   declension recording  "wav\_odmiana_rzeczownikow\" + text with "_" for blanks + ".wav"
//
// Every replacement replaces all occurrences, case-sensitively. The numbering suffixes of
// text lines ("#1", "#2", "#3") are not part of recording names.

#include <string_view>
#include <vector>

#include "content/CwNomiga.h"
#include "platform/text/AnsiString.h"

class RESDATFILE;

// `text` with every occurrence of `what` (not empty) replaced by `with`, left to right.
AnsiString ReplaceAll(const AnsiString& text, std::string_view what, std::string_view with);

// The name under the other folder: "v:\" becomes "fot\" (photographs), "w:\" becomes "wav\"
// (recordings).
AnsiString PhotoAlternative(const AnsiString& name);
AnsiString RecordingAlternative(const AnsiString& name);
// A recording name as the archive holds it: "wav\" as "w:\", "#1", "#2" and "#3" left out.
AnsiString RecordingLookupName(const AnsiString& name);

// The list of missing pictures and recordings of every item of every block, one report line
// "\nPoziom: <block + 1>\t<item + 1>:\t<name looked up last>" per missing resource, in the
// order of blocks and items; the empty text when nothing is missing.
AnsiString MissingResourcesReport(const RESDATFILE& archive, const std::vector<CPoziom<CCwNomiga>>& levels);
