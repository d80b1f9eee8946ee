// app/main_window/main_window.cpp: assembling the main window, keeping it in line with the design, the main
// loop's keys and recompute requests, and closing.
#include "app/main_window/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QResizeEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/main_window/chart_window.h"
#include "app/main_window/chart_view_commands.h"
#include "app/main_window/component_window.h"
#include "app/main_window/design_history.h"
#include "app/main_window/design_file_commands.h"
#include "app/main_window/design_point_panel.h"
#include "app/main_window/frequency_plot_panel.h"
#include "app/main_window/kind_commands.h"
#include "app/main_window/kind_icons.h"
#include "app/main_window/readout_fields.h"
#include "app/shell/messages.h"
#include "app/shell/window_placement.h"
#include "app/main_window/value_area.h"
#include "app/main_window/value_field.h"
#include "chart/measured_load_display.h"
#include "design/units.h"
#include "files/settings_file.h"
#include "schematic/strip_values.h"
#include "schematic/value_texts.h"

namespace kestrand {
namespace {

const QEvent::Type kRecomputeRequest = static_cast<QEvent::Type>(kRecomputeRequestType);

constexpr int kMinimumWidth = 640;       // pixels
constexpr int kMinimumHeightCells = 22;  // character-cell heights
constexpr int kFramingWait = 3000;  // milliseconds in which a window manager frames a new window

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainWindow::MainWindow(Design& design, SweepResult& sweep, QWidget* parent)
    : QMainWindow(parent), design_(design), sweep_(sweep) {}

MainWindow::~MainWindow() {
  if (qApp) qApp->removeEventFilter(this);
  // A field left while the window goes would call its user function on the value area, which
  // goes first.
  for (QLineEdit* field : findChildren<QLineEdit*>()) field->blockSignals(true);
}

QString MainWindow::Assemble() {
  fields_ = FindMainFields(this);
  fields_.loadNote->hide();  // shown while a Touchstone load is in force
  values_ = std::make_unique<ValueArea>(design_, this, fields_, [this] { PostRecomputeRequest(); });
  history_ = new DesignHistory(design_, this);

  hooks_.storeValueFields = [this](Design&) { values_->StoreValueFields(); };
  hooks_.selectionChanged = [this](Design& design, int oldSlot) {
    if (oldSlot >= 0 && oldSlot < kSlotCount) strip_[static_cast<std::size_t>(oldSlot)]->update();
    strip_[static_cast<std::size_t>(design.selectedSlot)]->update();
    values_->LoadValueFields();
    values_->UpdateHelpPromptForFocus();
    ShowEditMode();
  };
  hooks_.stripChanged = [this] {
    for (int slot = kSlotCount - 1; slot >= 0; --slot) strip_[static_cast<std::size_t>(slot)]->update();
    ShowEditMode();
  };
  hooks_.fillingValueFields = [this](bool filling) { values_->SetFilling(filling); };
  hooks_.loadValueFields = [this](Design&) { values_->LoadValueFields(); };
  hooks_.updateHelpPrompt = [this](Design&) { values_->UpdateHelpPromptForFocus(); };

  strip_ = CreateStripWindows(design_, fields_.strip);
  for (ComponentWindow* window : strip_)
    window->SetPressHandler([this](int slot) { history_->Record(ChangeVerb::Type, [&] { StripPressed(slot); }); });

  // The chart window takes the place that the definition keeps for it.
  chart_ = new ChartWindow(design_, sweep_, fields_.chartArea->parentWidget());
  if (!TakePlaceOf(fields_.chartArea, chart_))
    return QStringLiteral("The window definition MAIN_WIN has CHART outside a layout.");
  fields_.chartArea = chart_;
  chartLayout_ = findChild<QBoxLayout*>(QStringLiteral("CHART_LAYOUT"));
  readoutPanel_ = findChild<QWidget*>(QStringLiteral("READOUT_PANEL"));
  chart_->SetFocusedValueField([this] { return values_->FocusedValueField(); });
  for (QLabel* readout : {fields_.z, fields_.y, fields_.s, fields_.g, fields_.v, fields_.f})
    FixReadoutWidth(readout);
  connect(chart_, &ChartWindow::ReadoutsChanged, this, [this](const ReadoutTexts& t) {
    ShowReadout(fields_.z, t.z);
    ShowReadout(fields_.y, t.y);
    ShowReadout(fields_.s, t.s);
    ShowReadout(fields_.g, t.g);
    ShowReadout(fields_.v, t.v);
  });
  connect(chart_, &ChartWindow::PointFrequencyChanged, this, [this](const FrequencyTexts& t) {
    fields_.fPrompt->setText(ToQString(t.label));
    ShowReadout(fields_.f, t.value);
  });
  designPoint_ = std::make_unique<DesignPointPanel>(design_, *this, *values_, [this] { PostRecomputeRequest(); });
  connect(chart_, &ChartWindow::SweepEvaluated, this, [this] {
    designPoint_->Show(chart_->designPoint());
    ShowStripValues();
    const QString note = ToQString(LoadNoteText(design_, sweep_));
    if (fields_.loadNote->text() != note) fields_.loadNote->setText(note);
    fields_.loadNote->setVisible(!note.isEmpty());
  });
  connect(chart_, &ChartWindow::PathPointPressed, this, [this](int slot) { PathPointPressed(slot); });
  connect(chart_, &ChartWindow::DragFinished, this, [this](int field) { DragFinished(field); });
  history_->FollowDrags(*chart_);
  plot_ = new FrequencyPlotPanel(*this, design_, sweep_, *chart_, history_);
  if (QString error = plot_->Assemble(); !error.isEmpty()) return error;

  // The kind buttons show the strip's symbols, a little narrower than a slot in the window's font.
  const QFontMetrics metrics = fontMetrics();
  const QSize iconSize(6 * metrics.averageCharWidth(), 3 * metrics.height());
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (button->property(kUserFunctionProperty).toString() != QLatin1String("ChangeCompType")) continue;
    const int code = button->property(kButtonValueProperty).toInt();
    button->setIcon(KindIcon(static_cast<ComponentKind>(code), iconSize, *button));
    button->setIconSize(iconSize);
    if (auto* tool = qobject_cast<QToolButton*>(button)) tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  DressKindMenuItems(*this);

  // Value fields are hidden in place, so that the area does not move under the user.
  for (QLineEdit* field : fields_.real) {
    QSizePolicy policy = field->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    field->setSizePolicy(policy);
  }

  files_ = new DesignFileCommands(*this, design_);
  functions_ = MakeUserFunctions();
  if (QString error = BindUserFunctions(this, QStringLiteral("MAIN_WIN"), functions_); !error.isEmpty())
    return error;
  ConnectHistory();
  AddChartViewKeys(this, *chart_);
  files_->AttachRecentMenu();
  // Every command may change the design, and every paint follows a change: the mark looks again.
  for (QAction* action : findChildren<QAction*>())
    connect(action, &QAction::triggered, files_, &DesignFileCommands::DesignMayHaveChanged);
  // A drag looks once it ends, not at each of its steps.
  connect(chart_, &ChartWindow::SweepEvaluated, files_, [this] {
    if (!chart_->dragging()) files_->DesignMayHaveChanged();
  });
  connect(chart_, &ChartWindow::DragFinished, files_, &DesignFileCommands::DesignMayHaveChanged);

  fields_.increasePercent->setText(QStringLiteral("&Increase Tune Percent\tF7"));
  fields_.decreasePercent->setText(QStringLiteral("&Decrease Tune Percent\tF9"));
  fields_.increasePercent->setEnabled(true);
  fields_.decreasePercent->setEnabled(true);

  // No value field shows until a component with values is selected.
  for (QLineEdit* field : fields_.real) field->hide();

  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && now->window() == this) values_->UpdateHelpPrompt(now);
  });

  // The smallest window has the readouts below the chart: beside it they need more width than
  // the window's minimum (they are as wide as their widest text), and a narrow window puts them
  // below anyway.
  auto minimumWith = [this](QBoxLayout::Direction direction) {
    chartLayout_->setDirection(direction);
    // The layouts above keep their sizes until told.
    for (QObject* above = chartLayout_; above; above = above->parent())
      if (auto* layout = qobject_cast<QLayout*>(above)) layout->invalidate();
    centralWidget()->updateGeometry();
    layout()->invalidate();
    return minimumSizeHint();
  };
  QSize layoutMinimum = minimumSizeHint();
  if (chartLayout_ && readoutPanel_ && chartLayout_->indexOf(readoutPanel_) >= 0) {
    const QBoxLayout::Direction direction = chartLayout_->direction();
    layoutMinimum = minimumWith(QBoxLayout::TopToBottom);
    minimumWith(direction);
  }
  setMinimumSize(std::max(kMinimumWidth, layoutMinimum.width()),
                 std::max(kMinimumHeightCells * fontMetrics().height(), layoutMinimum.height()));
  return {};
}

void MainWindow::PlaceOnScreen() {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  const QRect available = where->availableGeometry();
  const int ch = fontMetrics().height();
  int right = available.width() - 2 * ch;
  int bottom = available.height() - 2 * ch;
  if (right < kMinimumWidth - 1 || bottom / std::max(1, ch) < kMinimumHeightCells) {
    right = available.width() - 1;
    bottom = available.height() - 1;
  }
  // The size is the frame's: title bar and borders lie within the available area too.
  placedFrame_ = KnownFrameMargins(this);
  const QSize frame(placedFrame_.left() + placedFrame_.right(), placedFrame_.top() + placedFrame_.bottom());
  resize(QSize(right + 1, bottom + 1).boundedTo(available.size()) - frame);
  QRect placed(QPoint(0, 0), size() + frame);
  placed.moveCenter(available.center());
  move(KeptWithin(placed, available).topLeft());
  // A window manager frames the window only once it is shown: the place is made again then.
  if (!placing_) {
    placing_ = true;
    QTimer::singleShot(kFramingWait, this, [this] { placing_ = false; });
  }
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (placing_ && KnownFrameMargins(this) != placedFrame_) PlaceOnScreen();
}

void MainWindow::ShowDesignValues() {
  ShowNumber(fields_.sourceTerm, design_.sourceImpedance);
  ShowNumber(fields_.loadReact, design_.loadReactance);
  ShowNumber(fields_.loadTerm, design_.loadResistance);
  ShowNumber(fields_.lowFreq, design_.lowFrequency);
  ShowNumber(fields_.hiFreq, design_.highFrequency);
  ShowNumber(fields_.numPoints, design_.pointCount);
  fields_.lowerPrompt->setText(ToQString(FrequencyPromptText(true, design_.frequencyUnit, true)));
  fields_.upperPrompt->setText(ToQString(FrequencyPromptText(false, design_.frequencyUnit, true)));
  ShowTunePrompt();
}

void MainWindow::BringControlsInLine() {
  fields_.insertMode->setChecked(design_.insertMode != 0);
  ShowEditMode();
  if (auto* values = findChild<QAction*>(QStringLiteral("STRIP_VALUES"))) values->setChecked(design_.showStripValues);
  if (auto* smooth = findChild<QAction*>(QStringLiteral("SMOOTH_LINES"))) smooth->setChecked(design_.smoothChart);
  ShowStripValues();
  fields_.impedanceGrid->setChecked(design_.showImpedanceGrid != 0);
  fields_.admittanceGrid->setChecked(design_.showAdmittanceGrid != 0);
  fields_.showEndpoints->setChecked(design_.endpointsOnly != 0);
  fields_.useThickLines->setChecked(design_.thickLines != 0);
  fields_.useComplexLoad->setChecked(design_.useComplexLoad != 0);
  fields_.loadTerm->setEnabled(design_.useComplexLoad == 0);
  fields_.loadReact->setEnabled(design_.useComplexLoad == 0);
  ShowChartViewChecks(this, design_);
  fields_.showLoadLocus->setChecked(design_.showLoadLocus != 0);
}

void MainWindow::FocusForStart() {
  if (design_.components[0].kind == ComponentKind::NetworkEnd) {
    fields_.lowFreq->setFocus(Qt::OtherFocusReason);
  } else {
    fields_.real[0]->setFocus(Qt::OtherFocusReason);
  }
  values_->UpdateHelpPromptForFocus();
}

bool MainWindow::ReadSettingsFile(const std::string& path, bool defaultFile) {
  const FileResult result = ReadSettings(design_, path, defaultFile);
  if (!result.ok) {
    ShowMessage(this, result.message, result.caption, QMessageBox::Warning);
    return false;
  }
  ShowDesignValues();
  SelectComponent(design_, 0, hooks_);
  // Every slot may hold another component now, not only the two the selection repaints.
  hooks_.stripChanged();
  // The file brings its own options: the menu follows them, and the grid, colours and overlays
  // are drawn anew.
  BringControlsInLine();
  RequestFullRedraw();
  update();
  // A Touchstone load that could not be read again: the design is shown with its table first.
  if (!result.message.empty()) ShowMessage(this, result.message, result.caption, QMessageBox::Warning);
  return true;
}

void MainWindow::StartNewDesign() {
  NewDesign(design_, hooks_);
  hooks_.stripChanged();
  ShowDesignValues();
  BringControlsInLine();
  RequestFullRedraw();
}

std::string MainWindow::designPath() const { return files_ ? files_->file().path().toStdString() : std::string(); }

bool MainWindow::ReadCarriedDesign(const QString& resource) {
  // The reader takes a file; the design travels inside the program.
  QTemporaryDir directory;
  const QString path = directory.isValid() ? directory.filePath(QFileInfo(resource).fileName())
                                           : QFileInfo(resource).fileName();
  if (directory.isValid()) QFile::copy(resource, path);
  return ReadSettingsFile(path.toStdString(), false);
}

void MainWindow::OpenAboutBox() {
  LoadedWindow loaded = LoadWindowDefinition(QStringLiteral("PROMPT_DIALOG"), this);
  if (!loaded.window) {
    ShowMessage(this, loaded.error, QStringLiteral("ERROR"), QMessageBox::Critical);
    return;
  }
  QWidget* box = loaded.window;
  if (QString error = BindUserFunctions(box, QStringLiteral("PROMPT_DIALOG"), functions_); !error.isEmpty()) {
    delete box;
    ShowMessage(this, error, QStringLiteral("ERROR"), QMessageBox::Critical);
    return;
  }
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  const QFontMetrics metrics = fontMetrics();
  const QSize wanted(50 * metrics.averageCharWidth(), 12 * metrics.height());
  QSize size = wanted.expandedTo(box->minimumSizeHint());
  // Its wrapped lines need the height they take at that width.
  if (QLayout* layout = box->layout(); layout && layout->hasHeightForWidth())
    size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
  box->resize(size);
  QRect placed(QPoint(0, 0), box->size());
  placed.moveCenter(frameGeometry().center());
  box->move(placed.topLeft());
  box->show();
  aboutBox_ = box;
}

void MainWindow::PostRecomputeRequest() {
  if (recomputePending_) return;
  recomputePending_ = true;
  QCoreApplication::postEvent(this, new QEvent(kRecomputeRequest), Qt::LowEventPriority);
}

void MainWindow::RequestFullRedraw() {
  if (chart_) chart_->RequestFullRedraw();
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == kRecomputeRequest) {
    recomputePending_ = false;
    ++recomputesHandled_;
    chart_->Recompute();  // the table is fresh at once; the repaint follows
    files_->DesignMayHaveChanged();
    return true;
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The next key or click after a refusal brings the help line of the focused field back; what it
  // does may say something new.
  if (refusalShown_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
    refusalShown_ = false;
    fields_.helpPrompt->setText(QString::fromStdString(HelpText(design_, values_->HelpField(focusWidget()))));
  }
  if (event->type() == QEvent::ShortcutOverride) {
    // The menu's Insert accelerator must not take the key from a field the user types in.
    auto* key = static_cast<QKeyEvent*>(event);
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && field->window() == this && key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
      event->accept();
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only while the main window is in front: dialogs, message boxes and menus keep their keys.
  if (!widget || widget->window() != this || QApplication::activeModalWidget() ||
      QApplication::activePopupWidget()) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  bool handled = false;
  history_->Record(VerbForKey(key->key()), [&] { handled = HandleKey(key->key(), key->modifiers()); });
  return handled;
}

bool MainWindow::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool control = (modifiers & Qt::ControlModifier) != 0;
  switch (key) {
    case Qt::Key_PageUp: TuneFocusedField(true); return true;
    case Qt::Key_PageDown: TuneFocusedField(false); return true;
    case Qt::Key_F7: IncreaseTunePercent(UserCode::Select); return true;
    case Qt::Key_F9: DecreaseTunePercent(UserCode::Select); return true;
    case Qt::Key_Left:
      if (!control) return false;
      SelectNeighbour(-1);
      return true;
    case Qt::Key_Right:
      if (!control) return false;
      SelectNeighbour(+1);
      return true;
    default: return false;
  }
}

void MainWindow::TuneFocusedField(bool up) {
  QWidget* focused = focusWidget();
  TunedField field = TunedField::Other;
  const std::pair<QLineEdit*, TunedField> order[] = {
      {fields_.lowFreq, TunedField::LowFreq},       {fields_.hiFreq, TunedField::HiFreq},
      {fields_.numPoints, TunedField::NumPoints},   {fields_.sourceTerm, TunedField::SourceTerm},
      {fields_.loadReact, TunedField::LoadReact},   {fields_.loadTerm, TunedField::LoadTerm},
      {fields_.real[0], TunedField::Real1},         {fields_.real[1], TunedField::Real2},
      {fields_.real[2], TunedField::Real3},         {fields_.real[3], TunedField::Real4},
      {fields_.designFreq, TunedField::DesignFreq},
  };
  QLineEdit* tuned = nullptr;
  for (const auto& [candidate, id] : order) {
    if (candidate == focused) {
      tuned = candidate;
      field = id;
      break;
    }
  }
  if (!tuned) {
    ShowRefusal(Refusal::NoTunedField);
    return;
  }
  const double pointsBefore = design_.pointCount;
  const TuneResult result = TuneFocusedValue(design_, field, up);
  if (result.zeroValue) ShowRefusal(Refusal::ZeroValue);
  if (!result.changed) return;
  // The design frequency is held in hertz and shown in the design's unit.
  ShowNumber(tuned, field == TunedField::DesignFreq ? *result.value / UnitScale(design_.frequencyUnit)
                                                    : *result.value);
  if (result.pointLimitMessage) {
    ShowMessage(this, QStringLiteral("The maximum number of sample points is 50."), QStringLiteral("MESSAGE"));
    ShowNumber(fields_.numPoints, design_.pointCount);
  } else if (design_.pointCount != pointsBefore && tuned != fields_.numPoints) {
    ShowNumber(fields_.numPoints, design_.pointCount);
  }
  PostRecomputeRequest();
}

void MainWindow::SelectNeighbour(int step) {
  const int target = design_.selectedSlot + step;
  if (target < 0 || target > design_.lastSlot) {
    ShowRefusal(step < 0 ? Refusal::FirstSlot : Refusal::LastSlot);
    return;
  }
  values_->StoreValueFields();
  SelectComponent(design_, target, hooks_);
}

void MainWindow::StripPressed(int slot) {
  values_->StoreValueFields();
  SelectComponent(design_, slot, hooks_);
}

void MainWindow::PathPointPressed(int slot) {
  // The drag tunes the value whose field has the focus, so that field keeps it when the
  // component pressed shows it too.
  const int focused = values_->FocusedValueField();
  SelectComponent(design_, slot, hooks_);
  if (focused > 1 && focused <= ValueFieldCount(SelectedComponent(design_).kind))
    fields_.real[static_cast<std::size_t>(focused - 1)]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::DragFinished(int focusedField) {
  values_->LoadValueFields();
  if (focusedField >= 1 && focusedField <= ValueFieldCount(SelectedComponent(design_).kind))
    fields_.real[static_cast<std::size_t>(focusedField - 1)]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::ShowTunePrompt() {
  fields_.tunePrompt->setText(ToQString(TunePromptText(design_.tunePercent)));
  if (files_) files_->DesignMayHaveChanged();  // the tune step is saved with the design
}

void MainWindow::Refuse(Refusal why) {
  ++beeps_;
  Beep();
  ShowRefusal(why);
}

void MainWindow::ShowRefusal(Refusal why) {
  fields_.helpPrompt->setText(QString::fromStdString(RefusalText(why)));
  refusalShown_ = true;
}

void MainWindow::ShowEditMode() {
  fields_.modePrompt->setText(QString::fromStdString(EditModeText(design_)));
}

void MainWindow::ShowStripValues() {
  if (design_.showStripValues != stripValuesShown_) {
    stripValuesShown_ = design_.showStripValues;
    LayOutStrip(design_, fields_.strip, strip_);
    stripValues_.clear();
  }
  if (!stripValuesShown_) return;
  std::vector<std::vector<std::string>> values;
  for (const Component& component : design_.components) values.push_back(StripValueTexts(design_, component));
  if (values == stripValues_) return;
  stripValues_ = std::move(values);
  hooks_.stripChanged();
}

void MainWindow::Apply(const EditResult& result) {
  if (result.refused) {
    Refuse(result.why);
    return;
  }
  switch (result.focus) {
    case FocusRequest::Keep: break;
    case FocusRequest::FirstValueField:
      if (!fields_.real[0]->isHidden()) fields_.real[0]->setFocus(Qt::OtherFocusReason);
      break;
    case FocusRequest::LowFrequency: fields_.lowFreq->setFocus(Qt::OtherFocusReason); break;
  }
  if (result.recompute) PostRecomputeRequest();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitChartLayout();
  if (placing_ && KnownFrameMargins(this) != placedFrame_) PlaceOnScreen();
}

void MainWindow::FitChartLayout() {
  if (!chartLayout_ || !readoutPanel_ || chartLayout_->indexOf(readoutPanel_) < 0) return;
  // The two share one box whatever their order, so the choice does not swing back and forth.
  const QRect box = chartLayout_->geometry();
  if (!box.isValid()) {
    // The layout has not placed the box yet (a window not shown so far): look again once it has.
    QMetaObject::invokeMethod(this, [this] { if (chartLayout_->geometry().isValid()) FitChartLayout(); },
                              Qt::QueuedConnection);
    return;
  }
  const QSize readouts = readoutPanel_->sizeHint();
  const int gap = chartLayout_->spacing();
  const int beside = std::min(box.width() - readouts.width() - gap, box.height());
  const int below = std::min(box.width(), box.height() - readouts.height() - gap);
  const auto direction = below > beside ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
  if (chartLayout_->direction() == direction) return;
  chartLayout_->setDirection(direction);
  chartLayout_->setAlignment(readoutPanel_, direction == QBoxLayout::LeftToRight ? Qt::Alignment()
                                                                                 : Qt::AlignLeft);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (files_ && !files_->MaySetAside(QStringLiteral("closing"))) {
    event->ignore();
    return;
  }
  if (closeHandler_) {
    const auto handler = std::move(closeHandler_);
    closeHandler_ = nullptr;
    handler();
  }
  event->accept();
}

}  // namespace kestrand
