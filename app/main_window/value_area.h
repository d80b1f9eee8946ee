// app/main_window/value_area.h: the value area under the schematic strip: the four prompts and value fields of
// the selected component, how typed numbers reach the design, and the help line.
#pragma once
#include <functional>
#include <vector>

#include "app/main_window/main_fields.h"
#include "app/shell/ui_loader.h"
#include "design/design.h"
#include "schematic/value_texts.h"

class QLineEdit;
class QWidget;

namespace kestrand {

class ValueArea {
 public:
  // window is the main window (its focus decides the focused field); postRecompute asks for a
  // sweep and a chart repaint once the events waiting now have been handled.
  ValueArea(Design& design, QWidget* window, const MainFields& fields,
            std::function<void()> postRecompute);

  // Shows the selected component: its prompts, its value fields (only those its kind uses) with
  // their values, the focus on the first field. The fields stay quiet meanwhile.
  void LoadValueFields();
  // Fields 1..count are shown, the others hidden in place; REAL_1 gets the focus.
  void ShowValueFields(int count);
  // Hides all four; a value field that had the focus hands it to LOW_FREQ.
  void HideValueFields();

  // Stores value field n (1..4) into the selected component as typed, without a lower limit;
  // an edited field posts a recompute.
  void StoreValueField(int n);
  void StoreValueFields();  // fields 1 to 4, in that order

  // The user function of the four value fields: on Enter, or on leaving an edited field, every
  // value the kind uses is stored, raised to 1e-20 when smaller, and shown as stored.
  void ChangedNumVal(QLineEdit* field, UserCode code);

  // A field and the value it edits; a number goes through adjust (when given) on its way in.
  struct NumberField {
    QLineEdit* field;
    double* value;
    double (*adjust)(double) = nullptr;
  };
  // Takes each field's number into its value and shows what was stored. A field whose text held
  // no number keeps its value, shows it marked, and the help line says what was kept. Returns
  // whether every field held a number.
  bool TakeNumbers(const std::vector<NumberField>& fields);

  // Writes the help text for field (the focused one) into HELP_PROMPT.
  void UpdateHelpPrompt(QWidget* field);
  void UpdateHelpPromptForFocus();

  // Set while the program fills the value fields (ChangeKind does it too).
  void SetFilling(bool filling) { filling_ = filling; }
  bool filling() const { return filling_; }

  // 1..4 when REAL_n has the main window's focus, 0 otherwise.
  int FocusedValueField() const;
  FieldId HelpField(const QWidget* field) const;

 private:
  Design& design_;
  QWidget* window_;
  const MainFields& fields_;
  std::function<void()> postRecompute_;
  bool filling_ = false;
};

}  // namespace kestrand
