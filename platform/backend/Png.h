#pragma once
// PNG files of RGBA pixels (R, G, B, A bytes, row after row), through libpng: screenshots of
// the headless screen, and reading them back for checks.

#include <cstdint>
#include <string>
#include <vector>

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    std::uint32_t At(int x, int y) const;  // 0xAABBGGRR, like a surface pixel
};

// Writes `height` rows of `width` RGBA pixels, `pitch` bytes apart. The alpha channel is kept
// out of the file: screenshots are opaque. False (with the reason in `error`) when it fails.
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba, int pitch,
              std::string* error = nullptr);

// Reads any PNG as 8-bit RGBA. False (with the reason) when the file is missing or damaged.
bool ReadPng(const std::string& path, PngImage& image, std::string* error = nullptr);
