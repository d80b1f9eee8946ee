// tests/output/bmp_file_test.cpp: the packed DIB of a pixel buffer and the bitmap file, byte by
// byte.
#include "output/bmp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace kestrand {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

// The 40-byte header of a 24-bit DIB, field by field.
Bytes InfoHeader(std::uint32_t width, std::uint32_t height, std::uint32_t imageSize) {
  Bytes h;
  for (const Bytes& field : {Le32(40), Le32(width), Le32(height), Bytes{1, 0, 24, 0}, Le32(0),
                             Le32(imageSize), Le32(0), Le32(0), Le32(0), Le32(0)}) {
    h.insert(h.end(), field.begin(), field.end());
  }
  return h;
}

TEST(PackDib, RowsBottomUpInBlueGreenRedPaddedToFourBytes) {
  // 2 x 2, top row red then green, bottom row blue then white; a stride of 3 skips a pixel.
  const std::uint32_t pixels[] = {0xFFFF0000, 0xFF00FF00, 0x12345678,
                                  0xFF0000FF, 0x00FFFFFF, 0x12345678};
  Bytes expected = InfoHeader(2, 2, 16);
  for (std::uint8_t b : {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00,    // blue, white, pad
                         0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}) {  // red, green, pad
    expected.push_back(b);
  }
  EXPECT_EQ(PackDib(2, 2, pixels, 3), expected);
}

TEST(PackDib, RowSizeAndRefusals) {
  const std::vector<std::uint32_t> wide(641, 0);
  const Bytes dib = PackDib(641, 1, wide.data(), 641);
  EXPECT_EQ(dib.size(), 40u + 1924u);  // 641 x 3 = 1923 bytes, padded to 1924
  EXPECT_EQ(Bytes(dib.begin() + 20, dib.begin() + 24), Le32(1924));
  EXPECT_TRUE(PackDib(0, 5, wide.data(), 641).empty());
  EXPECT_TRUE(PackDib(5, -1, wide.data(), 641).empty());
  EXPECT_TRUE(PackDib(5, 5, nullptr, 5).empty());
  EXPECT_TRUE(PackDib(1 << 30, 1 << 30, wide.data(), 1 << 30).empty());  // beyond 32-bit sizes
}

// A bare header with the given depth and colours-used field.
Bytes HeaderOnly(std::uint16_t bits, std::uint32_t colorsUsed) {
  Bytes h = InfoHeader(1, 1, 0);
  h[14] = static_cast<std::uint8_t>(bits);
  const Bytes used = Le32(colorsUsed);
  std::copy(used.begin(), used.end(), h.begin() + 32);
  return h;
}

TEST(DibColorCount, FromDepthOrColoursUsed) {
  struct Case { std::uint16_t bits; std::uint32_t used; int count; };
  for (const Case& c : {Case{1, 0, 2}, Case{4, 0, 16}, Case{8, 0, 256}, Case{24, 0, 0},
                        Case{16, 0, 0}, Case{8, 5, 5}}) {
    EXPECT_EQ(DibColorCount(HeaderOnly(c.bits, c.used)), c.count) << c.bits << " " << c.used;
  }
  EXPECT_EQ(DibColorCount(Bytes(39, 0)), 0);
}

TEST(WriteBmpFile, FileHeaderThenTheDib) {
  const std::string directory = testing::MakeTempDirectory();
  ASSERT_FALSE(directory.empty());
  const std::uint32_t red = 0xFFFF0000;
  const Bytes dib = PackDib(1, 1, &red, 1);
  const std::string path = directory + "/dump.BMP";
  ASSERT_EQ(WriteBmpFile(&dib, path), kBmpWritten);
  Bytes expected = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0};
  expected.insert(expected.end(), dib.begin(), dib.end());
  const std::string file = testing::ReadFileBytes(path);
  EXPECT_EQ(Bytes(file.begin(), file.end()), expected);
  EXPECT_EQ(dib.size(), 44u);  // one pixel, 0 0 FF, padded to 4 bytes

  // A 256-colour DIB: the pixel data start after the 1024-byte colour table.
  Bytes paletted = HeaderOnly(8, 0);
  paletted.resize(40 + 1024 + 4, 0);
  ASSERT_EQ(WriteBmpFile(&paletted, path), kBmpWritten);
  const std::string header = testing::ReadFileBytes(path).substr(0, 14);
  EXPECT_EQ(header, std::string("BM\x3A\x04\0\0\0\0\0\0\x36\x04\0\0", 14));  // 1082, 1078

  EXPECT_EQ(WriteBmpFile(nullptr, path), kBmpNoDib);
  const Bytes truncated(20, 0);
  EXPECT_EQ(WriteBmpFile(&truncated, path), kBmpNoDib);
  EXPECT_EQ(WriteBmpFile(&dib, directory + "/no/such/dump.BMP"), kBmpCannotCreate);
  EXPECT_EQ(WriteBmpFile(&dib, directory), kBmpCannotCreate);
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace kestrand
