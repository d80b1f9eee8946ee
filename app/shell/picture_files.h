// app/shell/picture_files.h: a picture as the bytes of a PNG or SVG file, and the file written as
// every file of the program is; shared by the chart and the plot exports.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "app/batch/command_line.h"
#include "design/design.h"
#include "design/evaluation.h"

class QPainter;

namespace kestrand {

enum class PictureFormat { Png, Svg, Unknown };

// The format a file name asks for: ".png" or ".svg" in any case.
PictureFormat PictureFormatOf(const std::string& path);

// The PNG of image; nothing for a null image (no memory to draw it) or a failed encoding.
std::optional<QByteArray> PngBytes(const QImage& image);

// The SVG of what paint draws on a picture of size pixels, its size stated in pixels so that every
// viewer shows it at the size asked for. A resolution above 0 (dots per inch) is the one that
// fonts given in points are laid out for. Nothing when the painter fails.
std::optional<QByteArray> SvgBytes(QSize size, const QString& title, int resolution,
                                   const std::function<void(QPainter&)>& paint);

// Writes bytes to path beside it and renames them into place, so that a failure leaves the file
// that was there. No bytes, or a file that cannot be written, give "There was an error creating
// the file." on standard error and 1; else 0.
int WritePictureFile(const std::string& path, const std::optional<QByteArray>& bytes);

// What an export draws: the bytes of the picture of design (evaluated into sweep) of size pixels in
// format, Png or Svg; nothing when it cannot be drawn.
using PictureMaker = std::function<std::optional<QByteArray>(
    PictureFormat format, QSize size, const Design& design, const SweepResult& sweep)>;

// Runs the export of a picture ("chart", "plot": what) without a display: a name that ends in
// neither .png nor .svg gives the message and the usage on standard error and 2; then, in an
// application of its own unless a test already runs one (a widgets application when widgets is
// set), the design is read and evaluated (its message and 1 on failure) and make's picture is
// written as WritePictureFile does.
int RunPictureExport(int argc, char** argv, const CommandLine& line, const char* what, bool widgets,
                     const PictureMaker& make);

}  // namespace kestrand
