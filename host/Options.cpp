/*
 * Turns the argument list into HostOptions in two passes. The loop stores what each argument says,
 * taking values from the arguments that follow; the checks after it compare the options with one
 * another, so the order they were typed in does not matter there. The first problem sets the error
 * and ends the parse, which may leave the options partly filled. An option given twice keeps its
 * last value.
 */
#include "host/Options.h"

#include "host/StoreOpen.h"

#include <charconv>

namespace {

// Splits at the first x or X, so "1024x768" gives 1024 and 768. The outputs may already be written
// when this returns false, so they count only after true.
bool ParseSize(const std::string& text, int& width, int& height)
{
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    auto number = [](const char* b, const char* e, int& out) {
        auto [p, ec] = std::from_chars(b, e, out);
        // The number has to reach the end of its part: "1024x768x2" fails because parsing stops at
        // the second x, and "1024x" because there are no digits. from_chars reports overflow
        // through ec and takes no leading space or plus sign.
        return ec == std::errc() && p == e && out >= 200 && out <= 8192;
    };
    const char* s = text.data();
    return number(s, s + x, width) && number(s + x + 1, s + text.size(), height);
}

} // namespace

const char* UsageText()
{
    // The defaults are repeated here by hand: 1024x768 also stands in HostOptions and the limits
    // of --screen in ParseSize, so a change there needs one here too.
    return "usage: orvanta [options]\n"
           "       orvanta --history [--patient NAME]\n"
           "       orvanta --report [--patient NAME] [--out FILE] [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
           "       orvanta --export-csv FILE [--tasks] [--patient NAME]\n"
           "       orvanta --rename-patient NAME NEWNAME\n"
           "       orvanta --delete-patient NAME --yes\n"
           "Runs the naming exercise module: its settings page in the host's settings window,\n"
           "trainings started from there, every training's results printed as one JSON line\n"
           "and kept in the history.\n"
           "\n"
           "  --headless      no display: virtual clock, sounds captured instead of played\n"
           "  --screen WxH    the headless screen's size, 1024x768 by default; the settings\n"
           "                  window (638x564) must fit on it (with a display, the windows use\n"
           "                  the display's own size)\n"
           "  --home DIR      the folder with kwz_Nomiga.dat (default: the executable's folder)\n"
           "  --module PATH   the module library (default: libkwz_Nomiga.so beside the executable)\n"
           "  --script FILE   headless input, one command a line (start, tick, key, click, type,\n"
           "                  select, updown, shot, dump; # begins a comment)\n"
           "  --trace FILE    JSON lines of sounds, dialogs, results, screenshots and dumps, each\n"
           "                  with the time in seconds since the start\n"
           "  --microphone FILE.wav  headless: the microphone hears this wave file (16-bit PCM,\n"
           "                  mono or stereo, any rate), played from the start on the virtual clock\n"
           "  --patient NAME  the patient whose settings the page starts from and whose history\n"
           "                  the trainings go to (with --history, --report, --export-csv: whose\n"
           "                  trainings are shown); without it, trainings are kept under no patient\n"
           "  --new-patient NAME  makes a new patient (and chooses it, unless --patient is given)\n"
           "  --history       print the trainings recorded so far as a table\n"
           "  --report        write the progress report (one HTML page) and print where it is\n"
           "  --out FILE      where --report writes (default: report.html in the patient's folder)\n"
           "  --from DAY, --to DAY  the first and the last day (YYYY-MM-DD) of the trainings the\n"
           "                  report or the recordings cover (default: from the first, to the last)\n"
           "  --export-csv FILE  write the trainings as CSV for a spreadsheet (UTF-8, \";\")\n"
           "  --tasks         with --export-csv: one row a task of the trainings instead\n"
           "  --export-recordings DIR  write the patient's recorded answers into DIR, one Ogg Opus\n"
           "                  file a task (YYYY-MM-DD_HHMMSS_<task>_<word>.ogg); --from and --to\n"
           "                  choose the trainings' days\n"
           "  --database URL  where the records are: a postgresql:// URL (a clinic's server;\n"
           "                  credentials from libpq's service and password files or the\n"
           "                  environment) or a SQLite file; default: ORVANTA_DATABASE, else the\n"
           "                  line \"database = URL\" of orvanta.conf in the data folder, else\n"
           "                  orvanta.sqlite there\n"
           "  --rename-patient NAME NEWNAME  gives the patient another name\n"
           "  --delete-patient NAME  deletes the patient with every training, note and recording\n"
           "                  of theirs; only with --yes (without it, says what would go)\n"
           "  --help          this text\n"
           "\n"
           "Exit status: 0 done; 1 the module or the window could not be opened; 2 wrong\n"
           "arguments or a script line that cannot be carried out; 3 the script ended during a\n"
           "training (which was then broken off); 4 the records could not be kept (a training's\n"
           "results not stored, or the database not opened).\n";
}

bool ParseOptions(const std::vector<std::string>& args, HostOptions& o, std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to this round's argument, so the message in `value` still names the option
        // after `i` has moved on.
        const std::string& a = args[i];
        // A patient's name may be given empty: the patient list then says what a name needs.
        auto value = [&](std::string& out, bool mayBeEmpty = false) {
            if (i + 1 >= args.size() || (args[i + 1].empty() && !mayBeEmpty)) {
                error = a + " needs a value";
                return false;
            }
            // Moving `i` here makes the loop skip the value. The value is taken as it stands, even
            // when it begins with dashes.
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            // Only sets the flag: the remaining arguments are still read and checked, so an
            // unknown one beside --help makes the parse fail.
            o.help = true;
        } else if (a == "--history") {
            o.history = true;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--out") {
            if (!value(o.out))
                return false;
        } else if (a == "--from") {
            // Kept as text here; the days are left to CheckPeriod after the loop.
            if (!value(o.period.from))
                return false;
        } else if (a == "--to") {
            if (!value(o.period.to))
                return false;
        } else if (a == "--export-csv") {
            if (!value(o.exportCsv))
                return false;
        } else if (a == "--export-recordings") {
            if (!value(o.exportRecordings))
                return false;
        } else if (a == "--tasks") {
            o.tasks = true;
        } else if (a == "--patient") {
            if (!value(o.patient, true))
                return false;
            // A flag of its own, because the name may be empty: an empty --patient is not the same
            // as none.
            o.patientGiven = true;
        } else if (a == "--new-patient") {
            if (!value(o.newPatient, true))
                return false;
            o.newPatientGiven = true;
        } else if (a == "--database") {
            if (!value(o.database))
                return false;
            // A command line is readable by every user of the computer (ps): no place for a password.
            if (UrlHoldsPassword(o.database)) {
                // The message leaves out the URL itself, so the password is not repeated in the
                // output.
                error = "--database: a password in the URL is shown to every user of this computer; keep it in "
                        "~/.pgpass (or PGPASSFILE, a service file, PGPASSWORD)";
                return false;
            }
        } else if (a == "--rename-patient") {
            // Two calls take two arguments, the old name first. The old name must not be empty,
            // while an empty new one is let through. If the first call fails, the second is not
            // made and its message stays.
            if (!value(o.renamePatient) || !value(o.renameTo, true))
                return false;
            o.renamePatientGiven = true;
        } else if (a == "--delete-patient") {
            if (!value(o.deletePatient))
                return false;
            o.deletePatientGiven = true;
        } else if (a == "--yes") {
            o.yes = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screen") {
            // The text is needed only until ParseSize has split it, so it stays out of
            // HostOptions.
            std::string size;
            if (!value(size))
                return false;
            if (!ParseSize(size, o.width, o.height)) {
                error = "--screen wants WIDTHxHEIGHT (200 to 8192 pixels each), not \"" + size + "\"";
                return false;
            }
            // Given without --headless, the size is accepted too; the flag records that it came
            // from the command line.
            o.screenGiven = true;
        } else if (a == "--home") {
            if (!value(o.home))
                return false;
        } else if (a == "--module") {
            if (!value(o.modulePath))
                return false;
        } else if (a == "--script") {
            if (!value(o.script))
                return false;
        } else if (a == "--trace") {
            if (!value(o.trace))
                return false;
        } else if (a == "--microphone") {
            if (!value(o.microphone))
                return false;
        } else {
            // There are no positional arguments, so a bare word ends here as well.
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    // The two exports have no flag: a path that is not empty means the option was given, since
    // `value` refuses an empty one. With --report and --export-csv a.csv the sum is 2 and the
    // parse fails; --history alone gives 1.
    int reading = int(o.history) + int(o.report) + int(!o.exportCsv.empty()) + int(!o.exportRecordings.empty());
    int changing = int(o.renamePatientGiven) + int(o.deletePatientGiven);
    if (reading + changing > 1) {
        error = "--history, --report, --export-csv, --export-recordings, --rename-patient and --delete-patient are one at "
                "a time";
        return false;
    }
    // Tests the flags and not the names, so an empty --patient counts as given.
    if (changing && (o.patientGiven || o.newPatientGiven)) {
        error = "--rename-patient and --delete-patient name their patient themselves";
        return false;
    }
    // Checked in one direction only. --delete-patient without --yes passes, and the usage text
    // says it then tells what would go.
    if (o.yes && !o.deletePatientGiven) {
        error = "--yes confirms --delete-patient";
        return false;
    }
    // --patient stays allowed with these, as it chooses whose trainings are shown.
    if (reading && o.newPatientGiven) {
        error = "--new-patient makes a patient for trainings, not with --history, --report or --export-csv";
        return false;
    }
    // An option that only shapes another is refused when that other is missing, so that it is not
    // silently ignored. The next two checks do the same.
    if (o.tasks && o.exportCsv.empty()) {
        error = "--tasks says what --export-csv writes: add --export-csv FILE";
        return false;
    }
    if (!o.out.empty() && !o.report) {
        error = "--out says where --report writes: add --report";
        return false;
    }
    // One end of the period is enough to need --report or --export-recordings.
    if ((!o.period.from.empty() || !o.period.to.empty()) && !o.report && o.exportRecordings.empty()) {
        error = "--from and --to say which trainings --report or --export-recordings covers: add one of them";
        return false;
    }
    // Comes after the check above, so a --from with nothing to apply to gets that message first.
    // It also runs when no day was given.
    if (!CheckPeriod(o.period, error))
        return false;
    // Possible only after the loop, because --patient may follow --new-patient. "--new-patient A"
    // alone chooses A; with "--patient B" added, A is still to be made but B is the one chosen.
    if (o.newPatientGiven && !o.patientGiven) {
        o.patient = o.newPatient;
        o.patientGiven = true;
    }
    // This check and the next tie the simulated inputs to the headless run: the wave file follows
    // its clock and the script drives its screen.
    if (!o.microphone.empty() && !o.headless) {
        error = "--microphone plays a wave file on the headless clock: add --headless (a window records from the system's microphone)";
        return false;
    }
    if (!o.script.empty() && !o.headless) {
        error = "--script drives the headless screen: add --headless";
        return false;
    }
    return true;
}
