#pragma once
// The command line of orvanta.
//
//   orvanta [--headless] [--screen WxH] [--home DIR] [--module PATH] [--script FILE] [--trace FILE]
//           [--microphone FILE.wav]
//           [--patient NAME] [--new-patient NAME]
//   orvanta --history [--patient NAME]
//   orvanta --report [--patient NAME] [--out FILE] [--from YYYY-MM-DD] [--to YYYY-MM-DD]
//   orvanta --export-csv FILE [--tasks] [--patient NAME]
//   orvanta --export-recordings DIR [--patient NAME] [--from YYYY-MM-DD] [--to YYYY-MM-DD]
//   orvanta --rename-patient NAME NEWNAME
//   orvanta --delete-patient NAME [--yes]
//   orvanta --help
// Every form takes --database URL (where the records are kept).

#include <string>
#include <vector>

#include "host/ReportPeriod.h"

struct HostOptions {
    bool help = false;
    bool history = false;        // print the history of trainings and stop
    bool headless = false;       // no display: virtual clock, captured sound
    int width = 1024;            // the headless screen
    int height = 768;
    bool screenGiven = false;    // --screen was given
    std::string home;            // where kwz_Nomiga.dat is looked for; empty: the executable's folder
    std::string modulePath;      // the module library; empty: the one beside the executable
    std::string script;          // headless input, one command a line
    std::string trace;           // JSON lines of what happened, with the time
    std::string microphone;      // headless: the wave file the microphone hears
    bool patientGiven = false;   // --patient (or --new-patient alone): `patient` is chosen
    std::string patient;         // the patient chosen (UTF-8)
    bool newPatientGiven = false;
    std::string newPatient;      // a patient made first (and chosen unless --patient names another)
    bool report = false;         // write the progress report and stop
    std::string out;             // where the report goes; empty: the patient's folder
    ReportPeriod period;         // the days the report covers (--from, --to); open: all
    std::string exportCsv;       // write the trainings as CSV to this file and stop
    std::string exportRecordings;  // write the recorded answers into this folder and stop
    std::string database;        // --database: a postgresql:// URL or a SQLite file; empty: the default
    bool renamePatientGiven = false;
    std::string renamePatient, renameTo;  // --rename-patient NAME NEWNAME
    bool deletePatientGiven = false;
    std::string deletePatient;   // --delete-patient NAME
    bool yes = false;            // --yes: the deletion is meant
    bool tasks = false;          // --export-csv writes one row a task instead
};

// Reads the arguments (without the program name). False with a message when they are wrong.
bool ParseOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);

// The usage text.
const char* UsageText();
