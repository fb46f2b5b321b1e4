#pragma once
// The patient's recorded answers written out as files (`--export-recordings DIR`): one Ogg Opus
// file a task, named "YYYY-MM-DD_HHMMSS_<task number>_<word>.ogg" after the moment the task was
// drawn, the word in a form every file system takes. Files go into DIR and nowhere else: a name
// has no separators, no leading dot and no device name, whatever the word.

#include <string>
#include <vector>

struct RecordedAnswer {
    std::string drawnAt;  // "yyyy-mm-dd hh:nn:ss"
    int number = 0;       // the task's place in its training, from 1
    std::string word;     // UTF-8
    std::string file;     // the Ogg Opus bytes
};

// The word as part of a file name: letters (Polish ones too) and digits kept, blanks and
// everything else one "_" between parts, at most 60 bytes of whole characters; "slowo" when
// nothing is left.
std::string FileSafeWord(const std::string& word);
// "2027-01-01_101500_3_kot.ogg".
std::string RecordingFileName(const RecordedAnswer& answer);
// Writes every answer into `dir` (made, readable by the user alone, when missing); a name met
// twice gets "-2", "-3" ... before ".ogg". False at the first file that cannot be written, with
// the reason; `written` counts the files written.
bool ExportRecordings(const std::string& dir, const std::vector<RecordedAnswer>& answers, int& written,
                      std::string& error);
