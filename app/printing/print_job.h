// app/printing/print_job.h: what every print job shares: the printer it goes to, the cancel flag, the
// abort procedure that lets the windows work between the phases of a job, the "PRINTING" dialog
// and the one-page document itself.
#pragma once
#include <QPainter>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QPrinter;
class QWidget;

namespace kestrand {

// Set by the Cancel button of the "PRINTING" dialog; cleared at the start of every print job.
extern bool userCancelled;

// Lets the waiting events run (a press of Cancel among them) unless the job is already cancelled.
// True while the job is to go on.
bool PrintAbortProc();

enum class PrinterUse { Table, Dump, Plot };

// Supplies the printer of a job, or null when the user cancels. owner owns the print dialog.
using PrinterChooser = std::function<std::shared_ptr<QPrinter>(QWidget* owner, PrinterUse use)>;

// Replaces the system print dialog, for tests; an empty chooser puts it back.
void SetPrinterChooser(PrinterChooser chooser);

// The system print dialog for the table: a fresh printer every time, no page range, no selection.
std::shared_ptr<QPrinter> ChooseTablePrinter(QWidget* owner);
// The same for the frequency plot.
std::shared_ptr<QPrinter> ChoosePlotPrinter(QWidget* owner);
// The same for a dump; the printer and the settings of the last dump are offered again.
std::shared_ptr<QPrinter> ChooseDumpPrinter(QWidget* owner);

// The modeless "PRINTING" dialog over owner, which is disabled while the dialog is shown. Cancel
// sets userCancelled, enables owner and closes the dialog at once.
class PrintingDialog {
 public:
  PrintingDialog(QWidget* owner, const QString& documentName);
  // Enables owner and closes the dialog, unless Cancel has done so.
  ~PrintingDialog();
  PrintingDialog(const PrintingDialog&) = delete;
  PrintingDialog& operator=(const PrintingDialog&) = delete;

  // The second line: "Spooling..." at first.
  void SetStatus(const QString& text);
  void Close();

 private:
  QPointer<QWidget> owner_;
  QPointer<QDialog> dialog_;
  QPointer<QLabel> status_;
};

// The "PRINTING" dialog on show, null when none is.
QDialog* printingDialog();

// Why a job failed; each has its message (FailureText).
enum class JobFailure { None, StartDoc, StartPage, Font, EndPage, EndDoc };

// "StartDoc returned an error" and the like; empty for None.
QString FailureText(JobFailure failure);

// One document of one page on printer. A job that ends early, by a failure or the user's Cancel,
// leaves no document behind.
class PrintJob {
 public:
  // Names the document and clears userCancelled.
  PrintJob(QPrinter& printer, const QString& documentName);
  // A document that was started and not finished is abandoned.
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Starts the document and its page; false when that failed (failure()) or the user cancelled.
  bool Start();
  QPainter& painter() { return painter_; }
  // Ends the page and, unless the user cancelled, the document; true only when the whole
  // document went to the printer.
  bool Finish();
  // Records why the job cannot go on and abandons it.
  void Fail(JobFailure failure);
  JobFailure failure() const { return failure_; }

  // A printer that cannot drop a job it has begun is told to end it; a file it was writing is
  // removed, so that no partial document is left.
  void Abandon();

  // Whether a job is on its way; the events let through meanwhile must not start another.
  static bool running() { return running_ > 0; }

 private:
  static int running_;
  QPrinter& printer_;
  QPainter painter_;
  bool started_ = false;
  JobFailure failure_ = JobFailure::None;
};

// One job of one page on printer as documentName: draw fills the page through the job's painter
// and may Fail the job. Then owner is told the failure's message, or successText once the printer
// has the whole document; a job the user cancelled says nothing. Both with the caption "Kestrand".
void PrintOnePage(QWidget* owner, QPrinter& printer, const QString& documentName,
                  const QString& successText, const std::function<void(PrintJob& job)>& draw);

}  // namespace kestrand
