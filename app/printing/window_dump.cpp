// app/printing/window_dump.cpp: capture, the question, the printed dump and the bitmap file.
#include "app/printing/window_dump.h"

#include "app/dialogs/file_dialogs.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <memory>

#include "app/shell/messages.h"
#include "app/shell/termination.h"
#include "app/printing/print_job.h"
#include "output/bmp_file.h"
#include "output/dump_placement.h"

namespace kestrand {
namespace {

constexpr int kDocumentNameLength = 31;
constexpr int kDibHeaderSize = 40;
constexpr int kDibBitsPerPixel = 24;

DumpQuestion& Question() {
  static DumpQuestion ask;
  return ask;
}

BmpFileChooser& FileChooser() {
  static BmpFileChooser choose;
  return choose;
}

QMessageBox::StandardButton Ask(QWidget* owner, const QString& title) {
  if (Question()) return Question()(owner, title);
  QMessageBox box(QMessageBox::Question, title,
                  QStringLiteral("Send dump to the printer? (Selecting No will send the dump to a "
                                 "BMP file.)"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
  box.setDefaultButton(QMessageBox::Yes);
  return static_cast<QMessageBox::StandardButton>(ExecUnlessEnding(box));
}

QString ChooseBmpFile(QWidget* owner) {
  if (FileChooser()) return FileChooser()(owner);
  return ChooseFile({owner, FileDialogMode::Save, QStringLiteral("Save As"),
                     QStringLiteral("Windows Bitmap (*.BMP)"), QStringLiteral("BMP"), {}});
}

std::uint32_t Read32(const std::vector<std::uint8_t>& in, std::size_t at) {
  return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
         static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}

int ResultOf(JobFailure failure) {
  switch (failure) {
    case JobFailure::None: return kDumpDone;
    case JobFailure::StartDoc:
    case JobFailure::StartPage:
    case JobFailure::Font: return kDumpStartFailed;
    case JobFailure::EndPage: return kDumpEndPageFailed;
    case JobFailure::EndDoc: return kDumpEndDocFailed;
  }
  return kDumpDone;
}

}  // namespace

void SetDumpQuestion(DumpQuestion ask) { Question() = std::move(ask); }
void SetBmpFileChooser(BmpFileChooser choose) { FileChooser() = std::move(choose); }

ScreenCapture CaptureScreenRect(QWidget* window, const QRect& rect) {
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) return {};
  const QRect screenArea = screen->geometry();
  const QRect area = rect.intersected(screenArea);
  if (area.isEmpty()) return {};
  QPixmap shot = screen->grabWindow(0, area.x() - screenArea.x(), area.y() - screenArea.y(),
                                    area.width(), area.height());
  if (shot.isNull()) shot = window->grab();
  if (shot.isNull()) return {};
  const double ratio = shot.devicePixelRatio();
  return {shot.toImage().convertToFormat(QImage::Format_RGB32),
          QSize(static_cast<int>(std::lround(screenArea.width() * ratio)),
                static_cast<int>(std::lround(screenArea.height() * ratio)))};
}

QImage DibImage(const std::vector<std::uint8_t>& dib) {
  if (dib.size() < static_cast<std::size_t>(kDibHeaderSize)) return {};
  const std::int32_t width = static_cast<std::int32_t>(Read32(dib, 4));
  const std::int32_t height = static_cast<std::int32_t>(Read32(dib, 8));
  const int bits = dib[14] | dib[15] << 8;
  // Uncompressed and without a colour table, as PackDib makes them.
  if (width <= 0 || height <= 0 || bits != kDibBitsPerPixel || Read32(dib, 16) != 0 ||
      Read32(dib, 32) != 0) {
    return {};
  }
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if ((dib.size() - kDibHeaderSize) / stride < static_cast<std::size_t>(height)) return {};
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up, each pixel as blue, green, red.
    const std::uint8_t* in = dib.data() + kDibHeaderSize + stride * static_cast<std::size_t>(height - 1 - y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
  }
  return image;
}

int PrintDib(QWidget* owner, const std::vector<std::uint8_t>* dib, const QString& title,
             QSize screenSize) {
  if (!dib || dib->empty()) return kDumpNoDib;
  const QImage image = DibImage(*dib);
  if (image.isNull()) return kDumpUnreadable;
  const std::shared_ptr<QPrinter> printer = ChooseDumpPrinter(owner);
  if (!printer) return kDumpNoPrinter;
  const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
  const PageRect target = PlaceDump({static_cast<double>(page.width()), static_cast<double>(page.height()),
                                     static_cast<double>(printer->logicalDpiX()),
                                     static_cast<double>(printer->logicalDpiY()),
                                     static_cast<double>(screenSize.width()),
                                     static_cast<double>(screenSize.height()),
                                     static_cast<double>(image.width()), static_cast<double>(image.height())});
  const QString name = title.left(kDocumentNameLength);
  int result = kDumpDone;
  JobFailure failure = JobFailure::None;
  {
    PrintingDialog dialog(owner, name);
    PrintJob job(*printer, name);
    if (job.Start()) {
      dialog.SetStatus(QStringLiteral("Sending bitmap to printer..."));
      const QRect to(target.left, target.top, target.right - target.left, target.bottom - target.top);
      if (PrintAbortProc()) {
        if (to.isEmpty()) {
          result = kDumpNotPlaced;
        } else {
          job.painter().drawImage(to, image);
        }
      }
      job.Finish();
    }
    failure = job.failure();
  }
  // The owner is enabled again by now, so the message can be answered.
  if (failure != JobFailure::None) {
    ShowMessage(owner, FailureText(failure), QStringLiteral("Kestrand"), QMessageBox::Information);
    return ResultOf(failure);
  }
  return result;
}

int SendDump(QWidget* owner, const QRect& rect, const QString& title) {
  const bool wholeScreen = owner->screen() && rect == owner->screen()->geometry();
  const QString question = wholeScreen ? QStringLiteral("Screen Dump") : QStringLiteral("Window Dump");
  const QMessageBox::StandardButton answer = Ask(owner, question);
  if (answer != QMessageBox::Yes && answer != QMessageBox::No) return kDumpDone;
  // The question is asked first, so that the screen is read once it has gone and the window has
  // drawn again what it covered: the platform has to have taken the question (and a menu closed
  // before it) off the screen and handed the window its repaint.
  QGuiApplication::sync();
  owner->repaint();
  QGuiApplication::sync();
  const ScreenCapture capture = CaptureScreenRect(owner, rect);
  if (capture.image.isNull()) return kDumpCaptureFailed;
  const QImage& image = capture.image;
  const std::vector<std::uint8_t> dib =
      PackDib(image.width(), image.height(), reinterpret_cast<const std::uint32_t*>(image.constBits()),
              static_cast<int>(image.bytesPerLine() / 4));
  if (dib.empty()) return kDumpCaptureFailed;
  switch (answer) {
    case QMessageBox::Yes:
      return PrintDib(owner, &dib, title, capture.screenSize);
    case QMessageBox::No: {
      const QString path = ChooseBmpFile(owner);
      if (path.isEmpty()) return kDumpDone;
      const int result = WriteBmpFile(&dib, QFile::encodeName(path).toStdString());
      // A dump that did not reach its file must not pass for a saved one.
      if (result != kBmpWritten)
        ShowMessage(owner, QStringLiteral("There was an error creating the file."),
                    QStringLiteral("ERROR"), QMessageBox::Warning);
      return result;
    }
    default:
      return kDumpDone;
  }
}

int WindowDump(QWidget* mainWindow, const QRect& rect) {
  return SendDump(mainWindow, rect, QStringLiteral("Kestrand - Window Dump"));
}

void PrintWindow(QWidget* mainWindow) {
  // Chosen from the menu, the dump starts once the menu has closed.
  QTimer::singleShot(0, mainWindow, [window = QPointer<QWidget>(mainWindow)] {
    if (window) WindowDump(window, window->frameGeometry());
  });
}

}  // namespace kestrand
