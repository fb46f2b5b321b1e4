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

int main(int argc, char** argv)
{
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
    if (options.history || options.report || !options.exportCsv.empty())
        return RunRecordsCommand(options, std::cout, std::cerr);
    HostSession session(options);
    return session.Run();
}
