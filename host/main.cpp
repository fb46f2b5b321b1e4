// orvanta: the host program of the therapy suite (Linux and Windows). Loads the exercise module,
// shows its settings page in the host's settings window, runs trainings, prints and keeps their
// results.
// Windowed by default; --headless runs on a virtual clock, driven by a script.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "host/Options.h"
#include "host/ReportCommands.h"
#include "host/Session.h"
#include "platform/sys/CommandLine.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

int main(int argc, char** argv)
{
#ifndef _WIN32
    // Health data: whatever this program or the module writes for the user (the database,
    // exports, reports, the module's log) is the user's alone, whatever umask it was started with.
    ::umask(077);
#endif
    std::vector<std::string> args = CommandLineArguments(argc, argv);
    HostOptions options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        std::fprintf(stderr, "orvanta: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.history || options.report || !options.exportCsv.empty() || !options.exportRecordings.empty() ||
        options.renamePatientGiven || options.deletePatientGiven)
        return RunRecordsCommand(options, std::cout, std::cerr);
    HostSession session(options);
    return session.Run();
}
