// app/printing/print_job.cpp: printer choice, cancel flag, the "PRINTING" dialog and the one-page document.
#include "app/printing/print_job.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QUiLoader>
#include <QWindow>

#include "app/shell/messages.h"

#include "app/shell/termination.h"

namespace kestrand {

bool userCancelled = false;

namespace {

PrinterChooser& Chooser() {
  static PrinterChooser chooser;
  return chooser;
}

// The dump's printer lives for the run, so that the next dump is offered the same choice; it goes
// before the application does.
std::shared_ptr<QPrinter>& DumpPrinter() {
  static std::shared_ptr<QPrinter> printer;
  return printer;
}

void ReleaseDumpPrinter() { DumpPrinter().reset(); }

QPointer<QDialog>& ShownPrintingDialog() {
  static QPointer<QDialog> dialog;
  return dialog;
}

// The print dialog offers no page range and no selection: there is one page to print.
bool RunPrintDialog(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  return ExecUnlessEnding(dialog) == QDialog::Accepted;
}

QDialog* LoadPrintingDialog() {
  QFile form(QStringLiteral(":/windows/PRINTING.ui"));
  if (!form.open(QIODevice::ReadOnly)) return nullptr;
  QUiLoader loader;
  QWidget* loaded = loader.load(&form);
  auto* dialog = qobject_cast<QDialog*>(loaded);
  if (!dialog) delete loaded;
  return dialog;
}

}  // namespace

bool PrintAbortProc() {
  if (!userCancelled) QCoreApplication::processEvents();
  return !userCancelled;
}

void SetPrinterChooser(PrinterChooser chooser) { Chooser() = std::move(chooser); }

namespace {

// A fresh printer for one job.
std::shared_ptr<QPrinter> ChooseFreshPrinter(QWidget* owner, PrinterUse use) {
  if (Chooser()) return Chooser()(owner, use);
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  if (!RunPrintDialog(*printer, owner)) return nullptr;
  return printer;
}

}  // namespace

std::shared_ptr<QPrinter> ChooseTablePrinter(QWidget* owner) {
  return ChooseFreshPrinter(owner, PrinterUse::Table);
}

std::shared_ptr<QPrinter> ChoosePlotPrinter(QWidget* owner) {
  return ChooseFreshPrinter(owner, PrinterUse::Plot);
}

std::shared_ptr<QPrinter> ChooseDumpPrinter(QWidget* owner) {
  if (Chooser()) return Chooser()(owner, PrinterUse::Dump);
  std::shared_ptr<QPrinter>& printer = DumpPrinter();
  if (!printer) {
    printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    qAddPostRoutine(ReleaseDumpPrinter);
  }
  if (!RunPrintDialog(*printer, owner)) return nullptr;
  return printer;
}

PrintingDialog::PrintingDialog(QWidget* owner, const QString& documentName)
    : owner_(owner ? owner->window() : nullptr) {
  // Not a child of the owner: a disabled window disables its children, Cancel with them.
  dialog_ = LoadPrintingDialog();
  if (owner_) owner_->setEnabled(false);
  if (!dialog_) return;
  dialog_->setModal(false);
  dialog_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  if (auto* text = dialog_->findChild<QLabel*>(QStringLiteral("PRINTING_TEXT")))
    text->setText(QStringLiteral("Printing '%1'").arg(documentName));
  status_ = dialog_->findChild<QLabel*>(QStringLiteral("SPOOLING_TEXT"));
  if (auto* cancel = dialog_->findChild<QAbstractButton*>(QStringLiteral("PRINTING_CANCEL")))
    QObject::connect(cancel, &QAbstractButton::clicked, dialog_.data(), &QDialog::reject);
  // Escape and the window's close come here too: every way out of the dialog cancels.
  QObject::connect(dialog_.data(), &QDialog::rejected, dialog_.data(), [this] {
    userCancelled = true;
    Close();
  });
  dialog_->adjustSize();
  if (owner_) {
    dialog_->winId();
    if (QWindow* handle = dialog_->windowHandle()) handle->setTransientParent(owner_->windowHandle());
    dialog_->move(owner_->frameGeometry().center() - dialog_->rect().center());
  }
  ShownPrintingDialog() = dialog_;
  dialog_->show();
}

PrintingDialog::~PrintingDialog() { Close(); }

void PrintingDialog::SetStatus(const QString& text) {
  if (status_) status_->setText(text);
}

void PrintingDialog::Close() {
  if (owner_) owner_->setEnabled(true);
  if (dialog_) {
    QObject::disconnect(dialog_.data(), &QDialog::rejected, nullptr, nullptr);
    dialog_->hide();
    dialog_->deleteLater();  // Close may run inside the dialog's own signal
  }
  dialog_ = nullptr;
  ShownPrintingDialog() = nullptr;
}

QDialog* printingDialog() { return ShownPrintingDialog(); }

int PrintJob::running_ = 0;

PrintJob::PrintJob(QPrinter& printer, const QString& documentName) : printer_(printer) {
  ++running_;
  printer_.setDocName(documentName);
  userCancelled = false;
}

PrintJob::~PrintJob() {
  Abandon();
  --running_;
}

bool PrintJob::Start() {
  if (!painter_.begin(&printer_)) {
    failure_ = JobFailure::StartDoc;
    return false;
  }
  started_ = true;
  if (printer_.printerState() == QPrinter::Error) {
    Fail(JobFailure::StartPage);
    return false;
  }
  if (!PrintAbortProc()) {
    Abandon();
    return false;
  }
  return true;
}

void PrintJob::Fail(JobFailure failure) {
  failure_ = failure;
  Abandon();
}

bool PrintJob::Finish() {
  if (!started_) return false;
  // The page is complete here; the events that waited meanwhile may hold a Cancel.
  if (!PrintAbortProc()) {
    Abandon();
    return false;
  }
  if (printer_.printerState() == QPrinter::Error) {
    Fail(JobFailure::EndPage);
    return false;
  }
  started_ = false;
  if (!painter_.end() || printer_.printerState() == QPrinter::Error) {
    failure_ = JobFailure::EndDoc;
    return false;
  }
  return true;
}

void PrintJob::Abandon() {
  if (!started_) return;
  started_ = false;
  if (printer_.abort()) {
    painter_.end();
    return;
  }
  const QString file = printer_.outputFileName();
  painter_.end();
  if (!file.isEmpty()) QFile::remove(file);
}

void PrintOnePage(QWidget* owner, QPrinter& printer, const QString& documentName,
                  const QString& successText, const std::function<void(PrintJob& job)>& draw) {
  bool printed = false;
  JobFailure failure = JobFailure::None;
  {
    PrintJob job(printer, documentName);
    if (job.Start()) {
      draw(job);
      if (job.failure() == JobFailure::None) printed = job.Finish();
    }
    failure = job.failure();
  }
  const QString caption = QStringLiteral("Kestrand");
  if (failure != JobFailure::None) {
    ShowMessage(owner, FailureText(failure), caption, QMessageBox::Information);
  } else if (printed) {
    ShowMessage(owner, successText, caption, QMessageBox::Information);
  }
}

QString FailureText(JobFailure failure) {
  switch (failure) {
    case JobFailure::None: return {};
    case JobFailure::StartDoc: return QStringLiteral("StartDoc returned an error");
    case JobFailure::StartPage: return QStringLiteral("StartPage returned an error");
    case JobFailure::Font: return QStringLiteral("CreateFontIndirect returned an error");
    case JobFailure::EndPage: return QStringLiteral("EndPage returned an error");
    case JobFailure::EndDoc: return QStringLiteral("EndDoc returned an error");
  }
  return {};
}

}  // namespace kestrand
