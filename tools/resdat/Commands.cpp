/*
 * Turns a resdat command line into one call and its exit status. The command is chosen from the
 * table, a request for help is answered, the number of arguments is checked, and only then does
 * the command run. Listing, finding and printing an entry are done here on a reader from
 * OpenArchive, while packing and extracting are handed on. Results go to the output stream and
 * complaints to the error stream, so output can be piped.
 */
#include "tools/resdat/Commands.h"

#include <string_view>

#include "platform/text/Cp1250.h"
#include "tools/common/CommandTable.h"
#include "tools/resdat/Extract.h"
#include "tools/resdat/OpenArchive.h"
#include "tools/resdat/Pack.h"

namespace {

constexpr int kExitUsage = 2;

// One row of the command table. The args text serves both the usage line and the message about a
// wrong number of arguments.
struct Command {
    std::string_view name;
    std::string_view args;
    std::string_view help;
};

// The table supplies both the choice of command and the help. A new row also needs its argument
// count and its branch in RunResdat, where a name without a branch falls through to extract.
constexpr Command kCommands[] = {
    {"pack", "ARCHIVE DIR",
     "Packs every file below DIR into ARCHIVE. Each entry is named by its path relative to DIR\n"
     "with \"\\\" separators, in Windows-1250; its type comes from the extension (.txt 1,\n"
     ".jpg/.jpeg 2, .wav 3, .bmp 4, else 255). The directory comes first, the data after it,\n"
     "in sorted order. Refused when a name cannot be written in Windows-1250, when two names\n"
     "are equal after lower-casing, or when the directory would not fit in 256 KiB.\n"
     "Large folders report their progress on standard error.\n"},
    {"list", "ARCHIVE",
     "Prints one line per entry in sorted order: index, type, size, offset and name (UTF-8),\n"
     "separated by tabs.\n"},
    {"find", "ARCHIVE NAME",
     "Prints the index of the entry NAME (UTF-8, any letter case), or -1.\n"
     "Exit status 0 when found, 1 when not.\n"},
    {"cat", "ARCHIVE NAME",
     "Writes the bytes of the entry NAME (UTF-8, any letter case) to standard output.\n"
     "Exit status 1 when there is no such entry.\n"},
    {"extract", "ARCHIVE DIR",
     "Writes every entry as a file below DIR, creating folders for the \"\\\" in its name.\n"
     "An entry whose name would leave DIR (absolute, a drive, an empty, \".\" or \"..\"\n"
     "component) or pass through a symbolic link is refused and reported; nothing is written\n"
     "outside DIR. So is an entry whose file would be that of an entry written before (names\n"
     "that differ in bytes without a Windows-1250 character, in \"\\\" against \"/\", or in\n"
     "letter case where the file system ignores it): no file written is overwritten.\n"
     "Exit status 1 when something was refused or could not be written.\n"},
};

// Added to the help of each command, so the texts in the table leave out status 2.
constexpr std::string_view kExitHelp =
    "Exit status 2 when the archive is missing or unreadable, or the command line is wrong.\n";

void usage(std::ostream& os)
{
    tools::WriteUsage(os, "resdat", "Packs, lists, searches and extracts resource archives.", kCommands,
                      "Exit status: 0 success; 1 not found, refused or failed; 2 a missing or unreadable\n"
                      "archive, or a command line that is not understood.\n");
}

void commandHelp(std::ostream& os, const Command& c)
{
    os << "Usage: resdat " << c.name << ' ' << c.args << "\n\n" << c.help << kExitHelp;
}

// The index of a name given in UTF-8; a name that Windows-1250 cannot spell is in no archive
// (converting it would turn its characters into "?" and could match another entry).
int findName(const RESDATFILE& reader, const std::string& name)
{
    // The check must come before the conversion. With "?" in place of an unknown character, a
    // search for one name could return the index of an entry that really has "?" in its name.
    return IsRepresentable(name) ? reader.FindEntry(Utf8ToAnsi(name)) : -1;
}

int list(const std::string& archive, std::ostream& out, std::ostream& err)
{
    auto reader = OpenArchive(archive, err);
    if (!reader)
        return kExitArchiveUnreadable;
    for (std::size_t i = 0; i < reader->entries.size(); ++i) {
        const FILEENTRY& e = reader->entries[i];
        // The type is cast to int so that it prints as a number: a character-sized type of 1 would
        // otherwise come out as a control character.
        out << i << '\t' << static_cast<int>(e.type) << '\t' << e.size << '\t' << e.offset << '\t'
            << AnsiToUtf8(e.name) << '\n';
    }
    return 0;
}

int find(const std::string& archive, const std::string& name, std::ostream& out, std::ostream& err)
{
    auto reader = OpenArchive(archive, err);
    if (!reader)
        return kExitArchiveUnreadable;
    int index = findName(*reader, name);
    // The index is printed even when it is -1, so a script can read the answer from the output or
    // from the status. An unreadable archive prints no index at all.
    out << index << '\n';
    return index >= 0 ? 0 : 1;
}

int cat(const std::string& archive, const std::string& name, std::ostream& out, std::ostream& err)
{
    auto reader = OpenArchive(archive, err);
    if (!reader)
        return kExitArchiveUnreadable;
    int index = findName(*reader, name);
    if (index < 0) {
        err << "resdat: cat: no entry '" << name << "' in '" << archive << "'\n";
        return 1;
    }
    std::vector<char> bytes = reader->ReadEntry(index);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the stream is tested, so that a write that fails late, on a closed pipe or a
    // full disk, still gives status 1.
    out.flush();
    return out ? 0 : 1;
}

} // namespace

int RunResdat(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    int status = 0;
    // A null result means that there is nothing left to run, and the status filled in by the call
    // is the exit status.
    const Command* command = tools::ChooseCommand<Command>(args, kCommands, "resdat", usage, kExitUsage, out, err, status);
    if (!command)
        return status;
    // Asked before the arguments are counted, so a request for help is not turned down for lacking
    // the archive or folder.
    if (tools::AsksForHelp(args)) {
        commandHelp(out, *command);
        return 0;
    }
    // The count includes the command itself: "list ARCHIVE" is 2, and the other commands take two
    // operands, which makes 3. The indexing of args below relies on this check.
    std::size_t wanted = command->name == "list" ? 2 : 3;
    if (args.size() != wanted) {
        err << "resdat: " << command->name << ": expected " << command->args << '\n';
        commandHelp(err, *command);
        return kExitUsage;
    }
    std::string_view name = command->name;
    if (name == "pack")
        return PackCommand(args[1], args[2], err);
    if (name == "list")
        return list(args[1], out, err);
    if (name == "find")
        return find(args[1], args[2], out, err);
    if (name == "cat")
        return cat(args[1], args[2], out, err);
    // Only extract is left at this point, as the name came from the table and the other four have
    // returned.
    return ExtractCommand(args[1], args[2], err);
}
