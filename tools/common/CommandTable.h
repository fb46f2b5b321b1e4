#pragma once
// The command line both archive tools share: `TOOL COMMAND ARGUMENTS...`, a table of commands
// each with a name, `TOOL --help` (or `help`) for the list and `TOOL COMMAND --help` for one
// command. Header only: each tool keeps its own table, usage text and exit codes.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The tool's usage: its command line, what it does, each command with its arguments, and the
// meaning of its exit status.
template <class Table>
void WriteUsage(std::ostream& os, std::string_view tool, std::string_view summary, const Table& table,
                std::string_view exitStatus)
{
    os << "Usage: " << tool << " COMMAND ARGUMENTS...\n" << summary << "\n\n";
    for (const auto& c : table)
        os << "  " << tool << ' ' << c.name << ' ' << c.args << '\n';
    os << "\n'" << tool << " COMMAND --help' describes a command.\n" << exitStatus;
}

// The command that args[0] names in `table`, or null when the run ends here: with no command
// or an unknown one the usage goes to `err` (with a line naming the unknown command) and
// `status` becomes `usageStatus`; asked for help, the usage goes to `out` and `status` is 0.
template <class Command, class Table, class Usage>
const Command* ChooseCommand(const std::vector<std::string>& args, const Table& table, std::string_view tool,
                             Usage usage, int usageStatus, std::ostream& out, std::ostream& err, int& status)
{
    if (args.empty()) {
        usage(err);
        status = usageStatus;
        return nullptr;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        usage(out);
        status = 0;
        return nullptr;
    }
    for (const Command& c : table)
        if (c.name == args[0])
            return &c;
    err << tool << ": unknown command '" << args[0] << "'\n";
    usage(err);
    status = usageStatus;
    return nullptr;
}

// Whether any argument after the command asks for that command's help.
inline bool AsksForHelp(const std::vector<std::string>& args)
{
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i] == "--help" || args[i] == "-h")
            return true;
    return false;
}

} // namespace tools
