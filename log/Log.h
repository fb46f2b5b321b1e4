#pragma once
// The event log: one plain-text file per day and tag under the user's application-data folder,
// root\Log\<tag>\<date>.log, one line per event ("14:05:09 > text", CR LF), Windows-1250 bytes.
// The functions keep no state (a change of date starts a new file with the next event) and never
// raise: whatever fails just leaves the line unwritten.

#include "platform/text/AnsiString.h"

// APPDATA + "\Vostrel\Orvanta" (joined with the native separator), or the application folder
// when APPDATA is unset or empty. The APPDATA value is taken whole however long it is.
AnsiString LogRoot();
// Creates root\Log and root\Log\<tag> when missing, one level each; the root is never created.
void PrepareLogFolder(const AnsiString& tag);
// Deletes the "*.log" files of root\Log\<tag> last written more than 92 days before today's
// midnight.
void RemoveOldLogs(const AnsiString& tag);
// Appends "<long time> > <text>" to today's file of the tag, if the tag's folder exists. Before
// writing, every "; " becomes ";" and the tag without its first four characters (the module
// identifier) is removed from the text without regard to case. The file is closed again before
// the call returns.
void WriteLog(const AnsiString& tag, const AnsiString& text);
