// tests/gui/gui_support.h: helpers of the window tests: a private settings directory, a started
// session, letting the event queue drain, answering the message boxes and the file dialogs that
// open, reaching the windows' controls, and running an export inside the test.
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QDeadlineTimer>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <csignal>

#include "app/batch/command_line.h"
#include "app/dialogs/file_dialogs.h"
#include "app/main_window/chart_window.h"
#include "app/main_window/frequency_plot_panel.h"
#include "app/main_window/main_window.h"
#include "app/main_window/plot_view.h"
#include "app/shell/windows_session.h"
#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand::testing {

// A fresh KESTRAND_HOME for the lifetime of the object, so that no test touches the user's files.
class PrivateHome {
 public:
  PrivateHome() { qputenv("KESTRAND_HOME", directory_.path().toLocal8Bit()); }
  ~PrivateHome() { qunsetenv("KESTRAND_HOME"); }
  QString path() const { return directory_.path(); }

 private:
  QTemporaryDir directory_;
};

// Lets every waiting event run: posted events, recompute requests and paints.
inline void Settle() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

// Answers every message box that opens while it lives with answer, and records "CAPTION|text".
class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen_ << box->windowTitle() + QLatin1Char('|') + box->text();
      if (QAbstractButton* button = box->button(answer_)) {
        button->click();
      } else {
        box->accept();
      }
    });
    timer_.start(10);
  }
  const QStringList& seen() const { return seen_; }

 private:
  QMessageBox::StandardButton answer_;
  QTimer timer_;
  QStringList seen_;
};

// While it lives, the file dialogs answer with path and remember what they were asked.
class ChosenFile {
 public:
  explicit ChosenFile(QString path) : path_(std::move(path)) {
    previous_ = SetFileDialogFunction([this](const FileDialogRequest& request) {
      asked_ = request;
      ++times_;
      return path_;
    });
  }
  ~ChosenFile() { SetFileDialogFunction(previous_); }
  void Choose(QString path) { path_ = std::move(path); }
  const FileDialogRequest& asked() const { return asked_; }
  int times() const { return times_; }  // how often a dialog was asked for

 private:
  QString path_;
  FileDialogRequest asked_;
  int times_ = 0;
  FileDialogFunction previous_;
};

// Starts the windows with design as the default settings file (so without the about box), shown
// and active.
inline std::unique_ptr<WindowsSession> StartWith(const Design& design) {
  WriteSettings(design, DefaultSettingsPath(), true);
  auto session = std::make_unique<WindowsSession>();
  if (session->ok()) {
    QApplication::setActiveWindow(session->window());
    (void)QTest::qWaitForWindowExposed(session->window());
    Settle();
  }
  return session;
}

// The kind button that puts kind code in.
inline QAbstractButton* KindButton(MainWindow& window, int code) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (button->property(kButtonValueProperty).toInt() == code &&
        button->property(kUserFunctionProperty).toString() == QLatin1String("ChangeCompType"))
      return button;
  return nullptr;
}

// Opens a dialog through its menu item and returns it once it is up.
inline QDialog* OpenFromMenu(MainWindow& w, const char* action, const char* dialog) {
  w.findChild<QAction*>(QLatin1String(action))->trigger();
  Settle();
  return w.findChild<QDialog*>(QLatin1String(dialog));
}

template <typename T>
T* Child(QWidget* parent, const char* name) {
  return parent->findChild<T*>(QLatin1String(name));
}

// A click in the middle of widget, and what follows it.
inline void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
  Settle();
}

// Replaces the text of field as a user would and presses Enter.
inline void TypeAndEnter(QLineEdit* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

// Where the path point after slot at sweep point k lies in the chart widget (whose device pixels
// are its own at a pixel ratio of 1).
inline QPoint PathPoint(const ChartWindow& chart, int slot, int k = 0) {
  const ChartPoint p = chart.pathPoints().SourceSide(k, slot);
  return QPoint(p.x - chart.frame().left, p.y - chart.frame().top);
}

// A mouse event at `at` of the chart with the buttons held (a press or release of the left button,
// unless button says another), then the queue drained.
inline void Mouse(QWidget* chart, QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
                  Qt::MouseButton button = Qt::LeftButton) {
  if (type == QEvent::MouseMove) button = Qt::NoButton;
  QMouseEvent event(type, at, chart->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(chart, &event);
  Settle();
}

// Hovers the path point of slot and presses it, as a drag starts.
inline void PressPathPoint(MainWindow& w, int slot, int k = 0) {
  const QPoint point = PathPoint(*w.chart(), slot, k);
  Mouse(w.chart(), QEvent::MouseMove, point, Qt::NoButton);
  Mouse(w.chart(), QEvent::MouseButtonPress, point, Qt::LeftButton);
}

// A key as the user presses it, to the main window's focused field; then the queue drained.
inline void Press(MainWindow& w, QKeyCombination key) {
  QTest::keyClick(w.focusWidget(), key.key(), key.keyboardModifiers());
  Settle();
}

// Turns the mouse wheel over `at` of widget by notches (positive away from the user).
inline void Wheel(QWidget* widget, QPoint at, int notches) {
  QWheelEvent event(QPointF(at), widget->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
  Settle();
}

// The L match at 146 MHz that ships with the program: 140 to 152 MHz in 7 points.
inline Design SampleDesign() {
  Design design;
  ReadSettings(design, std::string(KESTRAND_RESOURCES) + "/sample.KD$", false);
  design.aboutBoxSeen = 1;
  return design;
}

// Shows the frequency plot as its menu item (or F8) does.
inline FrequencyPlotPanel& ShowPlot(MainWindow& w) {
  w.findChild<QAction*>(QStringLiteral("SHOW_FREQUENCY_PLOT"))->trigger();
  Settle();
  return *w.plot();
}

// Where the plot shows frequency x (the design's unit) on its curve's level, in the viewport.
inline QPointF AtFrequency(FrequencyPlotPanel& plot, double x) {
  const FrequencyPlotModel& model = plot.model();
  return plot.view()->PositionOf(PlotPoint{x, (model.yMin + model.yMax) / 2});
}

// Drags across the plot from frequency `from` to `to` (the design's unit), as a band is set.
inline void DragBand(FrequencyPlotPanel& plot, double from, double to) {
  QWidget* viewport = plot.view()->viewport();
  Mouse(viewport, QEvent::MouseMove, AtFrequency(plot, from), Qt::NoButton);
  Mouse(viewport, QEvent::MouseButtonPress, AtFrequency(plot, from), Qt::LeftButton);
  Mouse(viewport, QEvent::MouseMove, AtFrequency(plot, (from + to) / 2), Qt::LeftButton);
  Mouse(viewport, QEvent::MouseMove, AtFrequency(plot, to), Qt::LeftButton);
  Mouse(viewport, QEvent::MouseButtonRelease, AtFrequency(plot, to), Qt::NoButton);
}

// [series inductor L1, series capacitor C1] at 100 MHz in one point, so that each slot has one
// path point.
inline Design TwoPartsAt100MHz() {
  Design design = WithParts({ComponentKind::SeriesInductor, ComponentKind::SeriesCapacitor});
  design.lowFrequency = 100;
  design.highFrequency = 100;
  design.pointCount = 1;
  return design;
}

// The kinds of slots 0..lastSlot.
inline QList<int> Network(const Design& design) {
  QList<int> kinds;
  for (int slot = 0; slot <= design.lastSlot; ++slot)
    kinds << static_cast<int>(design.components[static_cast<std::size_t>(slot)].kind);
  return kinds;
}

// The program itself, as a user starts it: its own settings directory, the offscreen platform;
// wrapper (e.g. strace with its options) goes in front of it when given.
class ProgramRun {
 public:
  ProgramRun(const QString& home, const QStringList& arguments, const QStringList& wrapper = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KESTRAND_HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process_.setProcessEnvironment(environment);
    lockPath_ = home + QStringLiteral("/kestrand.lock");
    QStringList all = wrapper;
    all << QStringLiteral(KESTRAND_BINARY) << arguments;
    const QString program = all.takeFirst();
    process_.start(program, all);
    process_.waitForStarted(10000);
  }
  ~ProgramRun() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(10000);
    }
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Waits until the lock file names this process: the windows have begun, and after settle
  // milliseconds more their first message or window is up.
  bool WaitForLock(int settle = 0) {
    const QByteArray pid = QByteArray::number(process_.processId());
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
      QFile lock(lockPath_);
      if (lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == pid) {
        QTest::qWait(settle);
        return process_.state() == QProcess::Running;
      }
      if (process_.state() == QProcess::NotRunning) return false;
      QTest::qWait(20);
    }
    return false;
  }
  void Signal(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }
  // The exit code once the process has ended by itself within milliseconds, else -1.
  int ExitCode(int milliseconds = 10000) {
    if (!process_.waitForFinished(milliseconds)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  bool running() const { return process_.state() == QProcess::Running; }
  QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
  QString lockPath_;
};

// What an export run inside the test left: its exit code and what it wrote on standard error.
struct ExportRun {
  int exitCode = -1;
  std::string errors;
};

// Runs entry (RunChartExport, RunPlotExport) on the command line of arguments.
inline ExportRun RunExport(int (*entry)(int, char**, const CommandLine&),
                           const std::vector<std::string>& arguments) {
  const CommandLine line = ParseCommandLine(arguments);
  std::ostringstream errors;
  std::streambuf* kept = std::cerr.rdbuf(errors.rdbuf());
  char name[] = "kestrand";
  char* argv[] = {name, nullptr};
  ExportRun run;
  run.exitCode = entry(1, argv, line);
  std::cerr.rdbuf(kept);
  run.errors = errors.str();
  return run;
}

}  // namespace kestrand::testing
