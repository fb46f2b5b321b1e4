// nomiga-material: the therapist's own material for the naming exercise, in one command.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/material/Cleanup.h"
#include "tools/material/Commands.h"

int main(int argc, char** argv)
{
    // Ctrl-C and SIGTERM remove what the run made (work folders, temporary files beside the
    // outputs) and stop the media tools it started.
    material::CleanUpOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        self = std::filesystem::absolute(argv[0], ec);
    return RunMaterial(args, self.parent_path().string(), std::cout, std::cerr);
}
