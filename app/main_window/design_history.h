// app/main_window/design_history.h: undo and redo of the design. Each thing the user does (a user
// function, a key, a press on the strip, a whole drag) runs inside Record, which keeps the design
// from before and pushes one step on a QUndoStack when the design differs afterwards; so every
// path that changes the design is caught in one place, whatever function it goes through.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QUndoStack>
#include <functional>

#include "app/shell/ui_loader.h"
#include "design/design.h"
#include "schematic/change_texts.h"

class QAction;
class QWidget;

namespace kestrand {

class ChartWindow;

// Steps kept; the oldest go beyond this.
inline constexpr int kUndoSteps = 500;
// Tune presses on one value this close together (milliseconds) are one step.
inline constexpr qint64 kTuneBurstGap = 1500;

class DesignHistory : public QObject {
  Q_OBJECT

 public:
  DesignHistory(Design& design, QObject* parent);

  // Runs action as one thing the user does. When the design differs afterwards (as a sweep sees
  // it: a difference that the sweep's repairs remove is none), a step is pushed, named by text or,
  // without one, by the change and verb. A Record inside another, or while a drag is open, is part
  // of that one; during undo and redo the action just runs.
  void Record(ChangeVerb verb, const std::function<void()>& action, const QString& text = {});

  // functions with each one recorded, named by its verb or text where it has one ("Type", "Open
  // File", ...); UndoChange and RedoChange are left as they are.
  UserFunctions Recorded(const UserFunctions& functions);

  // A drag is one step, from its start to its end.
  void FollowDrags(ChartWindow& chart);
  void BeginDrag();
  void EndDrag();

  // Nothing happens during a drag.
  void Undo();
  void Redo();

  // undo and redo show what they would undo or redo, and are enabled only then.
  void ShowIn(QAction* undo, QAction* redo);
  // Ctrl+Z and the redo keys in a field of window go to the design, unless the field holds typing
  // not yet stored, which its own undo takes back first.
  void TakeUndoKeysFrom(QWidget* window);

  // A change made outside any Record (a dialog putting back, when it is cancelled, what its last
  // step stored) joins the last step, which may then be no step at all; with no step to join it is
  // where the history starts (the design read at start-up). Done before every step, undo and redo,
  // and whenever a menu with the undo item opens.
  void TakeInChangesMadeMeanwhile();

  QUndoStack& stack() { return stack_; }

 signals:
  // The design was set back or forward to a snapshot: everything that shows it must follow.
  void Restored();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class DesignStep;
  // Whether the design differs as a sweep sees it.
  static bool Changed(const Design& before, const Design& after);
  void Push(const Design& before, ChangeVerb verb, const QString& text);
  void Restore(const Design& snapshot);

  Design& design_;
  QUndoStack stack_;
  QElapsedTimer clock_;  // when a step was made, for the tune bursts
  QWidget* keysFrom_ = nullptr;
  Design known_;  // the design as the last step or restore left it
  Design dragBefore_;
  int depth_ = 0;
  bool dragOpen_ = false;
  bool restoring_ = false;
};

// The verb of a key the main window handles: Page Up and Page Down tune, the others store what
// was typed (Ctrl+Left, Ctrl+Right).
ChangeVerb VerbForKey(int key);

// Adds UndoChange and RedoChange, bound to history.
void AddHistoryCommands(UserFunctions& functions, DesignHistory& history);

}  // namespace kestrand
