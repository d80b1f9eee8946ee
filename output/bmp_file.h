// output/bmp_file.h: a captured picture as a packed device-independent bitmap, and the Windows
// bitmap file (*.BMP) that a window dump saves.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrand {

inline constexpr int kBmpWritten = 0;
inline constexpr int kBmpCannotCreate = 4;  // the file could not be created or written
inline constexpr int kBmpNoDib = 20;

// A packed DIB: a 40-byte header (24 bits per pixel, uncompressed, resolutions and colours 0),
// no colour table, then the rows bottom-up in B, G, R order, each padded to 4 bytes. pixels are
// 0xAARRGGBB, top row first, stride pixels from one row's start to the next; alpha is dropped.
// An empty picture, no pixels, or one too large for the header's 32-bit sizes gives an empty
// vector.
std::vector<std::uint8_t> PackDib(int width, int height, const std::uint32_t* pixels, int stride);

// The entries of the DIB's colour table: the header's colours-used field when nonzero, else 2, 16
// or 256 for 1, 4 or 8 bits per pixel, 0 for any other depth or for a block shorter than a header.
int DibColorCount(const std::vector<std::uint8_t>& dib);

// Writes the 14-byte file header ("BM", file size, reserved 0, offset of the pixel data) and the
// DIB. Returns kBmpWritten, kBmpCannotCreate, or kBmpNoDib for no DIB or a block shorter than its
// header.
int WriteBmpFile(const std::vector<std::uint8_t>* dib, std::string_view path);

}  // namespace kestrand
