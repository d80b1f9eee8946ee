// app/shell/picture_files.cpp: PNG and SVG files of the exports.
#include "app/shell/picture_files.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/batch/batch_export.h"
#include "files/atomic_write.h"

namespace kestrand {

PictureFormat PictureFormatOf(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (name.endsWith(".png", Qt::CaseInsensitive)) return PictureFormat::Png;
  if (name.endsWith(".svg", Qt::CaseInsensitive)) return PictureFormat::Svg;
  return PictureFormat::Unknown;
}

std::optional<QByteArray> PngBytes(const QImage& image) {
  if (image.isNull()) return std::nullopt;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return buffer.data();
}

std::optional<QByteArray> SvgBytes(QSize size, const QString& title, int resolution,
                                   const std::function<void(QPainter&)>& paint) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(title);
  if (resolution > 0) generator.setResolution(resolution);
  QPainter painter;
  if (!painter.begin(&generator)) return std::nullopt;
  paint(painter);
  if (!painter.end()) return std::nullopt;
  // The generator gives the size in millimetres, which viewers turn back into pixels at different
  // resolutions; in pixels the picture has the size asked for everywhere.
  QByteArray text = buffer.data();
  static const QRegularExpression kMillimetreSize(R"(<svg width="[^"]*mm" height="[^"]*mm")");
  const QRegularExpressionMatch found = kMillimetreSize.match(QString::fromLatin1(text.left(256)));
  if (found.hasMatch()) {
    text.replace(found.capturedStart(), found.capturedLength(),
                 QStringLiteral(R"(<svg width="%1" height="%2")")
                     .arg(size.width())
                     .arg(size.height())
                     .toLatin1());
  }
  return text;
}

int RunPictureExport(int argc, char** argv, const CommandLine& line, const char* what, bool widgets,
                     const PictureMaker& make) {
  const PictureFormat format = PictureFormatOf(line.outputPath);
  if (format == PictureFormat::Unknown) {
    std::cerr << "kestrand: the " << what << " export needs a file name ending in .png or .svg\n"
              << UsageText();
    return 2;
  }

  // The export never needs a display; a test that already runs an application reuses it.
  std::unique_ptr<QGuiApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = widgets ? std::make_unique<QApplication>(argc, argv)
                          : std::make_unique<QGuiApplication>(argc, argv);
  }

  // One sweep, the numbers only; the picture is drawn from them.
  Design design;
  SweepResult sweep;
  if (!LoadAndEvaluate(line, design, sweep, std::cerr)) return 1;
  return WritePictureFile(line.outputPath, make(format, QSize(line.width, line.height), design, sweep));
}

int WritePictureFile(const std::string& path, const std::optional<QByteArray>& bytes) {
  const bool written =
      bytes && WriteFileAtomically(path, std::string_view(bytes->constData(),
                                                          static_cast<std::size_t>(bytes->size())));
  if (!written) {
    std::cerr << "There was an error creating the file.\n";
    return 1;
  }
  return 0;
}

}  // namespace kestrand
