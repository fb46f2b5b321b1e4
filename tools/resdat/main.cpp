// resdat: the resource archive tool.
#include <iostream>
#include <string>
#include <vector>

#include "platform/sys/CommandLine.h"
#include "tools/resdat/Commands.h"

int main(int argc, char** argv)
{
    // This has to come before the first use of the standard streams; later the effect would be
    // implementation-defined.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args = CommandLineArguments(argc, argv);
    return RunResdat(args, std::cout, std::cerr);
}
