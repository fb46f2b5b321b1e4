#pragma once
// A fresh folder for work files, removed with everything in it when it goes (or when a signal
// ends the program).

#include <system_error>

#include "tools/material/Cleanup.h"

namespace material {

class Scratch {
public:
    Scratch() : path_(TemporaryFolderBeside(fs::temp_directory_path() / "nomiga-material")) {}
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
        KeepOnSignal(path_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace material
