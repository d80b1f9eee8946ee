// app/main_window/design_history.cpp: steps made of the design before and after, and the keys and
// menu items of undo and redo.
#include "app/main_window/design_history.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QUndoCommand>
#include <algorithm>
#include <iterator>

#include "app/main_window/chart_window.h"
#include "design/design_snapshot.h"
#include "design/repairs.h"

namespace kestrand {

namespace {

constexpr int kDesignStepId = 1;  // every step may take in the one after it (mergeWith decides)

// The names that say what a user function does better than the change could.
struct FunctionNaming {
  const char* function;
  ChangeVerb verb;
  const char* text;  // or nullptr: named by the change
};

constexpr FunctionNaming kNamings[] = {
    {"ChangedNumVal", ChangeVerb::Type, nullptr},
    {"TerminationOK", ChangeVerb::Type, nullptr},
    {"SetFreqSpecs", ChangeVerb::Type, nullptr},
    {"OpenAFile", ChangeVerb::None, "Open File"},
    {"ClearSchematic", ChangeVerb::None, "Clear Schematic"},
    {"UnitsOKButtonPressed", ChangeVerb::None, "Units"},
    {"VSWROKButton", ChangeVerb::None, "VSWR and Q"},
    // Named by the change: "Complex Load", or "Import Touchstone", "Remove Touchstone".
    {"ComplexLoadOKButton", ChangeVerb::None, nullptr},
    {"SaveComplexTermFile", ChangeVerb::None, "Complex Load"},
    {"LoadComplexTermFile", ChangeVerb::None, "Load Impedance File"},
    {"OpenSampleDesign", ChangeVerb::None, "Open Sample Design"},
    {"ToggleStripValues", ChangeVerb::None, "Values on the Strip"},
    {"ToggleSmoothChart", ChangeVerb::None, "Smooth Lines"},
    {"SetDesignFrequency", ChangeVerb::None, "Design Frequency"},
};

constexpr const char* kUnrecorded[] = {"UndoChange", "RedoChange"};

bool IsRedoKey(const QKeyEvent* key) {
  return key->matches(QKeySequence::Redo) ||
         key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
         key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

// One step: the design before and after it. It is pushed once the change has been made, so its
// first redo does nothing. A step that amends joins the one before it, if there is one.
class DesignStep : public QUndoCommand {
 public:
  DesignStep(DesignHistory& history, const Design& before, const Design& after, const QString& text,
             int burstKey, qint64 madeAt, bool amends = false)
      : QUndoCommand(text), history_(history), before_(before), after_(after), burstKey_(burstKey),
        madeAt_(madeAt), amends_(amends) {}

  void undo() override { history_.Restore(before_); }
  void redo() override {
    if (pushed_) history_.Restore(after_);
    pushed_ = true;
  }
  int id() const override { return kDesignStepId; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const DesignStep*>(other);
    const bool burst = burstKey_ >= 0 && next->burstKey_ == burstKey_ && next->madeAt_ - madeAt_ <= kTuneBurstGap;
    if (!burst && !next->amends_) return false;
    after_ = next->after_;
    if (burst) madeAt_ = next->madeAt_;
    // Up and down again to where the step began: no step at all.
    setObsolete(SameDesign(before_, after_));
    return true;
  }

 private:
  DesignHistory& history_;
  Design before_, after_;
  int burstKey_;
  qint64 madeAt_;
  bool amends_;
  bool pushed_ = false;
};

DesignHistory::DesignHistory(Design& design, QObject* parent)
    : QObject(parent), design_(design), stack_(this), known_(design) {
  stack_.setUndoLimit(kUndoSteps);
  clock_.start();
}

void DesignHistory::Record(ChangeVerb verb, const std::function<void()>& action, const QString& text) {
  if (restoring_ || depth_ > 0 || dragOpen_) {
    ++depth_;
    action();
    --depth_;
    return;
  }
  TakeInChangesMadeMeanwhile();
  const Design before = design_;
  ++depth_;
  action();
  --depth_;
  Push(before, verb, text);
}

bool DesignHistory::Changed(const Design& before, const Design& after) {
  // What the sweep would repair anyway (a value of 0 raised to its floor) is no change.
  Design repairedBefore = before;
  Design repairedAfter = after;
  RepairForSweep(repairedBefore);
  RepairForSweep(repairedAfter);
  return !SameDesign(repairedBefore, repairedAfter);
}

void DesignHistory::Push(const Design& before, ChangeVerb verb, const QString& text) {
  if (!Changed(before, design_)) return;
  const DesignChange change = DescribeChange(before, design_);
  const QString name = text.isEmpty() ? QString::fromStdString(ChangeText(verb, change)) : text;
  const int burstKey = verb == ChangeVerb::Tune ? change.valueKey : -1;
  stack_.push(new DesignStep(*this, before, design_, name, burstKey, clock_.elapsed()));
  known_ = design_;
}

void DesignHistory::TakeInChangesMadeMeanwhile() {
  if (!Changed(known_, design_)) return;
  // The design read at start-up, or a dialog putting back what its last step stored when it is
  // cancelled: the step just made takes the change in; with none to take it, it is where the
  // history starts from.
  if (stack_.index() > 0 && stack_.index() == stack_.count()) {
    stack_.push(new DesignStep(*this, known_, design_, stack_.undoText(), -1, clock_.elapsed(), true));
  }
  known_ = design_;
}

UserFunctions DesignHistory::Recorded(const UserFunctions& functions) {
  UserFunctions recorded;
  for (auto it = functions.constBegin(); it != functions.constEnd(); ++it) {
    const QString& name = it.key();
    if (std::find(std::begin(kUnrecorded), std::end(kUnrecorded), name) != std::end(kUnrecorded)) {
      recorded[name] = it.value();
      continue;
    }
    ChangeVerb verb = ChangeVerb::None;
    QString text;
    for (const FunctionNaming& naming : kNamings) {
      if (name != QLatin1String(naming.function)) continue;
      verb = naming.verb;
      if (naming.text) text = QString::fromLatin1(naming.text);
    }
    recorded[name] = [this, function = it.value(), verb, text](QObject* control, UserCode code) {
      Record(verb, [&] { function(control, code); }, text);
    };
  }
  return recorded;
}

void DesignHistory::FollowDrags(ChartWindow& chart) {
  connect(&chart, &ChartWindow::DragStarted, this, &DesignHistory::BeginDrag);
  connect(&chart, &ChartWindow::DragEnded, this, &DesignHistory::EndDrag);
}

void DesignHistory::BeginDrag() {
  if (dragOpen_ || restoring_) return;
  TakeInChangesMadeMeanwhile();
  dragBefore_ = design_;
  dragOpen_ = true;
}

void DesignHistory::EndDrag() {
  if (!dragOpen_) return;
  dragOpen_ = false;
  Push(dragBefore_, ChangeVerb::Drag, {});
}

void DesignHistory::Undo() {
  if (dragOpen_) return;
  TakeInChangesMadeMeanwhile();
  stack_.undo();
}

void DesignHistory::Redo() {
  if (dragOpen_) return;
  TakeInChangesMadeMeanwhile();
  stack_.redo();
}

void DesignHistory::Restore(const Design& snapshot) {
  restoring_ = true;
  RestoreDesign(design_, snapshot);
  known_ = design_;
  emit Restored();
  restoring_ = false;
}

void DesignHistory::ShowIn(QAction* undo, QAction* redo) {
  auto show = [this, undo, redo] {
    const QString undoText = stack_.undoText(), redoText = stack_.redoText();
    undo->setText(undoText.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undoText));
    redo->setText(redoText.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redoText));
    undo->setEnabled(stack_.canUndo());
    redo->setEnabled(stack_.canRedo());
  };
  connect(&stack_, &QUndoStack::indexChanged, undo, show);
  connect(&stack_, &QUndoStack::undoTextChanged, undo, show);
  connect(&stack_, &QUndoStack::redoTextChanged, undo, show);
  connect(&stack_, &QUndoStack::canUndoChanged, undo, show);
  connect(&stack_, &QUndoStack::canRedoChanged, undo, show);
  // A menu opened shows the steps as they are, a change made meanwhile taken in.
  for (QObject* owner : undo->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(owner))
      connect(menu, &QMenu::aboutToShow, this, &DesignHistory::TakeInChangesMadeMeanwhile);
  // The menu shows the first key; the redo keys of both habits work.
  undo->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Z)});
  redo->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                      QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
  show();
}

void DesignHistory::TakeUndoKeysFrom(QWidget* window) {
  if (!keysFrom_) qApp->installEventFilter(this);
  keysFrom_ = window;
}

bool DesignHistory::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || !keysFrom_) return false;
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (!field || field->window() != keysFrom_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!key->matches(QKeySequence::Undo) && !IsRedoKey(key)) return false;
  // Typing not yet stored is the field's to take back; otherwise the key is the menu's.
  if (field->isModified() && (field->isUndoAvailable() || field->isRedoAvailable())) return false;
  return true;  // not accepted: the shortcut runs
}

ChangeVerb VerbForKey(int key) {
  return key == Qt::Key_PageUp || key == Qt::Key_PageDown ? ChangeVerb::Tune : ChangeVerb::Type;
}

void AddHistoryCommands(UserFunctions& functions, DesignHistory& history) {
  functions[QStringLiteral("UndoChange")] = [&history](QObject*, UserCode code) {
    if (code == UserCode::Select) history.Undo();
  };
  functions[QStringLiteral("RedoChange")] = [&history](QObject*, UserCode code) {
    if (code == UserCode::Select) history.Redo();
  };
}

}  // namespace kestrand
