// tests/chart/pinned_pictures_test.cpp: the whole chart of every pinned design drawn by the core
// alone (static picture and paths through the raster canvas), pinned by a digest of its pixels.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "app/batch/batch_export.h"
#include "chart/design_point_marker.h"
#include "chart/grid.h"
#include "chart/path_drawing.h"
#include "chart/raster_canvas.h"
#include "chart/recording_canvas.h"
#include "output/bmp_file.h"
#include "pinned_pictures.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::PinnedPicture;

constexpr const char* kDigestFile = "core_digests.txt";

struct CorePicture {
  std::vector<std::uint32_t> pixels;
  bool drewText = false;
};

// The chart of the picture's design on a background of kPictureBackground, everything through the
// raster canvas, the paths in the order given or else the one the program chooses; and whether any
// of it was text, which would make the pictures depend on fonts.
CorePicture DrawWithTheCore(const PinnedPicture& picture, Design& design,
                            std::optional<SweepOrder> order = std::nullopt) {
  const ChartFrame frame = ChartFrameForSize(picture.width, picture.height);
  CorePicture drawn;
  drawn.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0u);
  RasterCanvas canvas(drawn.pixels.data(), picture.width, picture.height, picture.width);
  canvas.FillRectangle(0, 0, picture.width - 1, picture.height - 1, testing::kPictureBackground);
  SweepResult sweep;
  PathPoints points;
  RunSweep(design, sweep);
  MapPathPoints(sweep, frame, points);
  const DesignPoint designPoint = EvaluateDesignPoint(design);
  DrawStaticChart(canvas, frame, design);
  if (order) DrawSweep(design, sweep, points, frame, picture.hover, canvas, *order);
  else DrawSweep(design, sweep, points, frame, picture.hover, canvas);
  DrawDesignPointMarker(canvas, frame, designPoint, design.chartColorScheme);

  RecordingCanvas recording;
  DrawStaticChart(recording, frame, design);
  DrawSweep(design, sweep, points, frame, picture.hover, recording);
  DrawDesignPointMarker(recording, frame, designPoint, design.chartColorScheme);
  drawn.drewText = !recording.CallsOf(DrawCall::Kind::Text).empty();
  return drawn;
}

// The digest of the pixels as 0xAARRGGBB values in little-endian bytes, whatever the machine.
std::string PixelDigest(const std::vector<std::uint32_t>& pixels) {
  std::vector<unsigned char> bytes;
  bytes.reserve(pixels.size() * 4);
  for (const std::uint32_t pixel : pixels)
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<unsigned char>(pixel >> shift));
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, testing::Fnv1a64(bytes.data(), bytes.size()));
  return text;
}

// "name digest" per line.
std::map<std::string, std::string> ReadDigests(const std::string& path) {
  std::map<std::string, std::string> digests;
  std::istringstream lines(testing::ReadFileBytes(path));
  std::string name, digest;
  while (lines >> name >> digest) digests[name] = digest;
  return digests;
}

TEST(PinnedPictures, TheCoreDrawsEveryPinnedChartAsBefore) {
  const std::string digestPath = testing::PicturePath(kDigestFile);
  const std::map<std::string, std::string> pinned = ReadDigests(digestPath);
  std::string rewritten;
  for (const PinnedPicture& picture : testing::PinnedPictures()) {
    const std::string name = testing::PictureName(picture);
    Design design;
    ASSERT_TRUE(testing::ReadPictureDesign(picture, design)) << name;
    const CorePicture drawn = DrawWithTheCore(picture, design);
    EXPECT_FALSE(drawn.drewText) << name;
    const std::string digest = PixelDigest(drawn.pixels);
    rewritten += name + " " + digest + "\n";
    if (testing::UpdatingPictures()) continue;

    const auto found = pinned.find(name);
    const std::string expected = found == pinned.end() ? "none" : found->second;
    if (digest == expected) continue;
    const std::string drawnPath = testing::PictureOutputPath("core." + name + ".bmp");
    const std::vector<std::uint8_t> dib =
        PackDib(picture.width, picture.height, drawn.pixels.data(), picture.width);
    WriteBmpFile(&dib, drawnPath);
    ADD_FAILURE() << name << ": the pixels drawn by the core have the digest " << digest
                  << ", pinned " << expected << "; drawn picture in " << drawnPath
                  << " (the window test's pictures show where)";
  }
  if (testing::UpdatingPictures()) {
    std::ofstream(digestPath, std::ios::binary) << rewritten;
    EXPECT_EQ(testing::ReadFileBytes(digestPath), rewritten);
  }
}

// Drawn from the top down, the last point first and each below what is drawn, the paths leave
// every pinned picture as drawn in order, pixel for pixel.
TEST(PinnedPictures, TheCoreDrawsEveryPinnedChartTheSameFromTheTop) {
  for (const PinnedPicture& picture : testing::PinnedPictures()) {
    const std::string name = testing::PictureName(picture);
    Design inOrder, fromTheTop;
    ASSERT_TRUE(testing::ReadPictureDesign(picture, inOrder)) << name;
    ASSERT_TRUE(testing::ReadPictureDesign(picture, fromTheTop)) << name;
    EXPECT_EQ(DrawWithTheCore(picture, fromTheTop, SweepOrder::FromTheTop).pixels,
              DrawWithTheCore(picture, inOrder, SweepOrder::InOrder).pixels)
        << name;
  }
}

}  // namespace
}  // namespace kestrand
