// output/bmp_file.cpp: packing pixels into a DIB and writing the bitmap file, all fields
// little-endian.
#include "output/bmp_file.h"

#include <cstdint>
#include <limits>
#include <string>

#include "files/atomic_write.h"

namespace kestrand {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr int kBitsPerPixel = 24;

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t value) {
  out[at] = static_cast<std::uint8_t>(value);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
  return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
         static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}

}  // namespace

std::vector<std::uint8_t> PackDib(int width, int height, const std::uint32_t* pixels, int stride) {
  if (width <= 0 || height <= 0 || !pixels || stride < width) return {};
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * kBitsPerPixel + 31) / 32 * 4;
  const std::uint64_t imageSize = rowBytes * static_cast<std::uint64_t>(height);
  // The file header adds its own 14 bytes to a 32-bit size.
  if (imageSize > std::numeric_limits<std::uint32_t>::max() - kInfoHeaderSize - kFileHeaderSize) {
    return {};
  }
  std::vector<std::uint8_t> dib(kInfoHeaderSize + imageSize, 0);
  Put32(dib, 0, kInfoHeaderSize);
  Put32(dib, 4, static_cast<std::uint32_t>(width));
  Put32(dib, 8, static_cast<std::uint32_t>(height));
  Put16(dib, 12, 1);  // planes
  Put16(dib, 14, kBitsPerPixel);
  Put32(dib, 16, 0);  // uncompressed
  Put32(dib, 20, static_cast<std::uint32_t>(imageSize));
  // Resolutions, colours used and colours important stay 0.
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* source = pixels + static_cast<std::ptrdiff_t>(height - 1 - y) * stride;
    std::uint8_t* row = dib.data() + kInfoHeaderSize + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = source[x];
      std::uint8_t* out = row + 3 * static_cast<std::size_t>(x);
      out[0] = static_cast<std::uint8_t>(p);
      out[1] = static_cast<std::uint8_t>(p >> 8);
      out[2] = static_cast<std::uint8_t>(p >> 16);
    }
  }
  return dib;
}

int DibColorCount(const std::vector<std::uint8_t>& dib) {
  if (dib.size() < kInfoHeaderSize) return 0;
  const std::uint32_t used = Get32(dib, 32);
  if (used != 0) {
    return used > static_cast<std::uint32_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(used);
  }
  switch (dib[14] | dib[15] << 8) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

int WriteBmpFile(const std::vector<std::uint8_t>* dib, std::string_view path) {
  if (!dib || dib->size() < kInfoHeaderSize) return kBmpNoDib;
  const std::uint64_t fileSize = kFileHeaderSize + static_cast<std::uint64_t>(dib->size());
  const std::uint64_t offset =
      kFileHeaderSize + kInfoHeaderSize + 4 * static_cast<std::uint64_t>(DibColorCount(*dib));
  if (fileSize > std::numeric_limits<std::uint32_t>::max() ||
      offset > std::numeric_limits<std::uint32_t>::max()) {
    return kBmpCannotCreate;  // the header could not describe the file
  }
  std::vector<std::uint8_t> header(kFileHeaderSize, 0);
  header[0] = 'B';
  header[1] = 'M';
  Put32(header, 2, static_cast<std::uint32_t>(fileSize));
  Put32(header, 10, static_cast<std::uint32_t>(offset));
  std::string bytes(header.begin(), header.end());
  bytes.append(dib->begin(), dib->end());
  return WriteFileAtomically(path, bytes) ? kBmpWritten : kBmpCannotCreate;
}

}  // namespace kestrand
