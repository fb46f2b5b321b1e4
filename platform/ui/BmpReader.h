#pragma once
// The reader of Windows bitmap files (BMP): the 12-byte header of the oldest format and the
// 40-byte one with its longer forms; 1, 2, 4 and 8 bits a pixel with a palette (8 and 4 also
// run-length encoded), 16, 24 and 32 with the standard layouts or colour masks; rows bottom
// first or (a negative height) top first. The pixels come out as the earlier reader, SDL2's, gave
// them, down to its rounding of 5- and 6-bit channels and its alpha rules: a palette is opaque;
// a 32-bit picture without masks keeps its alpha bytes unless all of them are 0, when it is
// opaque; masks without an alpha mask are opaque.

#include <cstddef>

#include "platform/render/Surface.h"

// Decodes the `size` bytes of a bitmap file into `out` (top row first). Raises Exception naming
// what is wrong when the bytes are not a bitmap of a layout it reads, or are damaged: cut short,
// offsets past their end, sizes out of range, a pixel's colour outside the palette. Never reads
// past the bytes; `out` is unchanged when it raises.
void DecodeBmp(const unsigned char* bytes, std::size_t size, raster::Surface& out);
