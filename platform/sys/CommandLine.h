#pragma once
// A program's arguments in UTF-8, as the host and the tools keep every text they are given.
// On Windows they come from the wide command line (the narrow argv holds only what the ANSI code
// page can), and standard output and error are switched to binary, so that what a program
// prints is the same bytes as on Linux (no CR before each LF).

#include <string>
#include <vector>

std::vector<std::string> CommandLineArguments(int argc, char** argv);
