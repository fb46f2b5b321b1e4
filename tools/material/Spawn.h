#pragma once
// Running the media tools (ImageMagick, ffmpeg, espeak-ng ...) as child processes. Every
// program is started with an argument vector, never through a shell, so no file name or word
// of a scenario can change what runs. With Cleanup.cpp, the only files of the material tool
// that use the operating system's process calls.

#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;     // the exit status; -1 when it could not be started, 128 + N for signal N
    std::string output;  // what it wrote on standard output
    std::string errors;  // what it wrote on standard error
};

// Runs argv[0] (looked up on PATH) with the arguments, standard input from /dev/null, and
// waits for it.
ProgramRun RunProgram(const std::vector<std::string>& argv);

// The first line a program prints for `argv` (its version), or "" when it cannot be run.
std::string FirstLineOf(const std::vector<std::string>& argv);
