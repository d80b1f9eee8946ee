// app/main_window/value_area.cpp: loading, storing and help texts of the value area.
#include "app/main_window/value_area.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "app/main_window/value_field.h"
#include "design/floors.h"

namespace kestrand {

ValueArea::ValueArea(Design& design, QWidget* window, const MainFields& fields,
                     std::function<void()> postRecompute)
    : design_(design), window_(window), fields_(fields), postRecompute_(std::move(postRecompute)) {}

void ValueArea::LoadValueFields() {
  const bool wasFilling = filling_;
  filling_ = true;
  const Component& component = SelectedComponent(design_);
  const int count = ValueFieldCount(component.kind);
  if (count == 0) {
    HideValueFields();
    for (QLabel* prompt : fields_.prompt) prompt->setText(QString());
  } else {
    ShowValueFields(count);
    const std::array<std::string, 4> prompts = PromptTexts(design_, component);
    for (int n = 1; n <= 4; ++n) {
      if (n <= count) {
        if (const double* value = ValueAddress(design_, n)) ShowNumber(fields_.real[n - 1], *value);
      }
      fields_.prompt[n - 1]->setText(QString::fromStdString(prompts[n - 1]));
    }
  }
  filling_ = wasFilling;
}

void ValueArea::ShowValueFields(int count) {
  for (int n = 1; n <= 4; ++n) fields_.real[n - 1]->setVisible(n <= count);
  fields_.real[0]->setFocus(Qt::OtherFocusReason);
}

void ValueArea::HideValueFields() {
  const QWidget* focused = window_->focusWidget();
  bool anyShown = false;
  bool focusInField = false;
  for (QLineEdit* field : fields_.real) {
    anyShown = anyShown || !field->isHidden();
    focusInField = focusInField || field == focused;
  }
  if (!anyShown) return;
  for (QLineEdit* field : fields_.real) field->hide();
  if (focusInField) fields_.lowFreq->setFocus(Qt::OtherFocusReason);
}

void ValueArea::StoreValueField(int n) {
  QLineEdit* field = fields_.real[n - 1];
  if (double* value = ValueAddress(design_, n))
    if (const std::optional<double> number = FieldNumber(field)) *value = *number;
  if (FieldChanged(field)) {
    ClearChanged(field);
    postRecompute_();
  }
}

void ValueArea::StoreValueFields() {
  for (int n = 1; n <= 4; ++n) StoreValueField(n);
}

void ValueArea::ChangedNumVal(QLineEdit* field, UserCode code) {
  if (filling_) return;
  if (code != UserCode::Select && !FieldChanged(field)) return;
  const int count = ValueFieldCount(SelectedComponent(design_).kind);
  std::vector<NumberField> taken;
  for (int n = 1; n <= count; ++n)
    if (double* value = ValueAddress(design_, n))
      taken.push_back({fields_.real[n - 1], value, RaisedToValueFloor});
  TakeNumbers(taken);
  ClearChanged(field);
  postRecompute_();
}

bool ValueArea::TakeNumbers(const std::vector<NumberField>& fields) {
  bool all = true;
  for (const NumberField& f : fields) {
    const std::string typed = f.field->text().toStdString();
    if (TakeFieldNumber(f.field, *f.value, f.adjust)) continue;
    fields_.helpPrompt->setText(QString::fromStdString(NoNumberHelpText(typed, *f.value)));
    all = false;
  }
  return all;
}

FieldId ValueArea::HelpField(const QWidget* field) const {
  if (!field) return FieldId::Other;
  if (field == fields_.sourceTerm) return FieldId::SourceTerm;
  if (field == fields_.loadTerm) return FieldId::LoadTerm;
  if (field == fields_.loadReact) return FieldId::LoadReact;
  if (field == fields_.real[0]) return FieldId::Real1;
  if (field == fields_.real[1]) return FieldId::Real2;
  if (field == fields_.real[2]) return FieldId::Real3;
  if (field == fields_.real[3]) return FieldId::Real4;
  if (field == fields_.lowFreq) return FieldId::LowFreq;
  if (field == fields_.hiFreq) return FieldId::HiFreq;
  if (field == fields_.numPoints) return FieldId::NumPoints;
  if (field == fields_.designFreq) return FieldId::DesignFreq;
  return FieldId::Other;
}

void ValueArea::UpdateHelpPrompt(QWidget* field) {
  fields_.helpPrompt->setText(QString::fromStdString(HelpText(design_, HelpField(field))));
}

void ValueArea::UpdateHelpPromptForFocus() {
  if (QWidget* focused = window_->focusWidget()) UpdateHelpPrompt(focused);
}

int ValueArea::FocusedValueField() const {
  const QWidget* focused = window_->focusWidget();
  for (int n = 1; n <= 4; ++n) {
    const QLineEdit* field = fields_.real[n - 1];
    if (field == focused && !field->isHidden()) return n;
  }
  return 0;
}

}  // namespace kestrand
