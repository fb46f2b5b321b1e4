#pragma once
// A fresh folder for work files, removed with everything in it when it goes.

#include <random>
#include <system_error>

#include "tools/material/Material.h"

namespace material {

class Scratch {
public:
    Scratch()
    {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            fs::path p = fs::temp_directory_path() / ("nomiga-material-" + std::to_string(random()));
            std::error_code ec;
            if (fs::create_directory(p, ec)) {
                path_ = p;
                return;
            }
        }
        throw MaterialError("cannot create a work folder in " + fs::temp_directory_path().string());
    }
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace material
