// app/shell/ui_loader.cpp: loading, checking and binding of the window definitions.
#include "app/shell/ui_loader.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QUiLoader>
#include <QWidget>
#include <iterator>
#include <set>

// The forms are compiled into the shell library; a static library must pull its resources in.
static void InitWindowResources() { Q_INIT_RESOURCE(kestrand); }

namespace kestrand {
namespace {

enum class Role { NumberField, Prompt, MenuItem, CheckableMenuItem, Area, TextField, RadioButton, CheckBox, Choice };

struct RequiredObject {
  const char* id;
  Role role;
};

// What the program looks up in MAIN_WIN. CHART and SCHEMATIC_STRIP are the places where the chart
// window and the ten strip windows go.
constexpr RequiredObject kMainWindowObjects[] = {
    {"SOURCE_TERM", Role::NumberField},   {"LOAD_TERM", Role::NumberField},
    {"LOAD_REACT", Role::NumberField},    {"LOW_FREQ", Role::NumberField},
    {"HI_FREQ", Role::NumberField},       {"NUM_POINTS", Role::NumberField},
    {"REAL_1", Role::NumberField},        {"REAL_2", Role::NumberField},
    {"REAL_3", Role::NumberField},        {"REAL_4", Role::NumberField},
    {"LOWER_PROMPT", Role::Prompt},       {"UPPER_PROMPT", Role::Prompt},
    {"PROMPT_1", Role::Prompt},           {"PROMPT_2", Role::Prompt},
    {"PROMPT_3", Role::Prompt},           {"PROMPT_4", Role::Prompt},
    {"TUNE_PROMPT", Role::Prompt},        {"HELP_PROMPT", Role::Prompt},
    {"MODE_PROMPT", Role::Prompt},
    {"DESIGN_FREQ", Role::NumberField},   {"DESIGN_FREQ_PROMPT", Role::Prompt},
    {"DESIGN_Z", Role::Prompt},           {"DESIGN_RL", Role::Prompt},
    {"DESIGN_V", Role::Prompt},
    {"Z_PROMPT", Role::Prompt},           {"Y_PROMPT", Role::Prompt},
    {"S_PROMPT", Role::Prompt},           {"G_PROMPT", Role::Prompt},
    {"V_PROMPT", Role::Prompt},           {"F_PROMPT", Role::Prompt},
    {"Z", Role::Prompt},                  {"Y", Role::Prompt},
    {"S", Role::Prompt},                  {"G", Role::Prompt},
    {"V", Role::Prompt},                  {"F", Role::Prompt},
    {"INSERT_MODE", Role::CheckableMenuItem},     {"IMPEDANCE_GRID", Role::CheckableMenuItem},
    {"ADMITTANCE_GRID", Role::CheckableMenuItem}, {"SHOW_ENDPOINTS", Role::CheckableMenuItem},
    {"USE_THICK_LINES", Role::CheckableMenuItem}, {"USE_COMPLEX_LOAD", Role::CheckableMenuItem},
    {"INCREASE_PERCENT", Role::MenuItem}, {"DECREASE_PERCENT", Role::MenuItem},
    {"UNDO", Role::MenuItem},             {"REDO", Role::MenuItem},
    {"GRID_LABELS", Role::CheckableMenuItem}, {"FREQUENCY_LABELS", Role::CheckableMenuItem},
    {"ZOOM_IN", Role::MenuItem},          {"ZOOM_OUT", Role::MenuItem},
    {"RESET_ZOOM", Role::MenuItem},
    {"CHART", Role::Area},                {"SCHEMATIC_STRIP", Role::Area},
    {"SHOW_FREQUENCY_PLOT", Role::CheckableMenuItem},
    {"SHOW_LOAD_LOCUS", Role::CheckableMenuItem}, {"LOAD_NOTE", Role::Prompt},
};

// PLOT_AREA is where the plot goes; the choices are listed in the order of the program's
// quantities and limit kinds.
constexpr RequiredObject kFrequencyPlotObjects[] = {
    {"PLOT_QUANTITY", Role::Choice},     {"BAND_PROMPT", Role::Prompt},
    {"BAND_LOW", Role::NumberField},     {"BAND_HIGH", Role::NumberField},
    {"LIMIT_KIND", Role::Choice},        {"LIMIT_VALUE", Role::NumberField},
    {"PLOT_AREA", Role::Area},           {"PLOT_READOUT", Role::Prompt},
    {"PLOT_VERDICT", Role::Prompt},      {"PLOT_BODE_FANO", Role::Prompt},
};

// The unit buttons carry the unit index (0, 1, 2, and 3 for GHz) as their button value.
constexpr RequiredObject kUnitsDialogObjects[] = {
    {"HERTZ_RADIO_BUTTON", Role::RadioButton},         {"KILO_HERTZ_RADIO_BUTTON", Role::RadioButton},
    {"MEGA_HERTZ_RADIO_BUTTON", Role::RadioButton},    {"GIGA_HERTZ_RADIO_BUTTON", Role::RadioButton},    {"MICRO_FARADS_RADIO_BUTTON", Role::RadioButton},
    {"NANO_FARADS_RADIO_BUTTON", Role::RadioButton},   {"PICO_FARADS_RADIO_BUTTON", Role::RadioButton},
    {"MILLI_HENRIES_RADIO_BUTTON", Role::RadioButton}, {"MICRO_HENRIES_RADIO_BUTTON", Role::RadioButton},
    {"NANO_HENRIES_RADIO_BUTTON", Role::RadioButton},
};

constexpr RequiredObject kVswrDialogObjects[] = {
    {"VSWR_VALUE", Role::NumberField},     {"Q_VALUE", Role::NumberField},
    {"SHOW_VSWR_CIRCLE", Role::CheckBox},  {"SHOW_Q_ARCS", Role::CheckBox},
};

// The grid itself is built by the program.
constexpr RequiredObject kDataDialogObjects[] = {{"EXACT_PROMPT", Role::TextField}};

constexpr RequiredObject kComplexLoadDialogObjects[] = {
    {"FREQ_0", Role::NumberField},  {"RES_0", Role::NumberField},  {"REACT_0", Role::NumberField},
    {"FREQ_1", Role::NumberField},  {"RES_1", Role::NumberField},  {"REACT_1", Role::NumberField},
    {"FREQ_2", Role::NumberField},  {"RES_2", Role::NumberField},  {"REACT_2", Role::NumberField},
    {"FREQ_3", Role::NumberField},  {"RES_3", Role::NumberField},  {"REACT_3", Role::NumberField},
    {"FREQ_4", Role::NumberField},  {"RES_4", Role::NumberField},  {"REACT_4", Role::NumberField},
    {"FREQ_5", Role::NumberField},  {"RES_5", Role::NumberField},  {"REACT_5", Role::NumberField},
    {"FREQ_6", Role::NumberField},  {"RES_6", Role::NumberField},  {"REACT_6", Role::NumberField},
    {"FREQ_7", Role::NumberField},  {"RES_7", Role::NumberField},  {"REACT_7", Role::NumberField},
    {"FREQ_8", Role::NumberField},  {"RES_8", Role::NumberField},  {"REACT_8", Role::NumberField},
    {"FREQ_9", Role::NumberField},  {"RES_9", Role::NumberField},  {"REACT_9", Role::NumberField},
    {"FREQ_10", Role::NumberField}, {"RES_10", Role::NumberField}, {"REACT_10", Role::NumberField},
    {"FREQ_11", Role::NumberField}, {"RES_11", Role::NumberField}, {"REACT_11", Role::NumberField},
    {"FREQ_12", Role::NumberField}, {"RES_12", Role::NumberField}, {"REACT_12", Role::NumberField},
    {"FREQ_13", Role::NumberField}, {"RES_13", Role::NumberField}, {"REACT_13", Role::NumberField},
    {"FREQ_14", Role::NumberField}, {"RES_14", Role::NumberField}, {"REACT_14", Role::NumberField},
    {"TOUCHSTONE_NOTE", Role::Prompt},
};

constexpr int kKindCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};

struct Definition {
  const char* name;
  const char* resource;
  const RequiredObject* objects;
  int objectCount;
  bool kindButtons;
};

const Definition kDefinitions[] = {
    {"MAIN_WIN", ":/windows/MAIN_WIN.ui", kMainWindowObjects,
     static_cast<int>(std::size(kMainWindowObjects)), true},
    {"PROMPT_DIALOG", ":/windows/PROMPT_DIALOG.ui", nullptr, 0, false},
    {"UNITS_DIALOG", ":/windows/UNITS_DIALOG.ui", kUnitsDialogObjects,
     static_cast<int>(std::size(kUnitsDialogObjects)), false},
    {"VSWR_AND_Q_CIRCLES_DIALOG", ":/windows/VSWR_AND_Q_CIRCLES_DIALOG.ui", kVswrDialogObjects,
     static_cast<int>(std::size(kVswrDialogObjects)), false},
    {"DATA_DIALOG", ":/windows/DATA_DIALOG.ui", kDataDialogObjects,
     static_cast<int>(std::size(kDataDialogObjects)), false},
    {"COMPLEX_LOAD_DIALOG", ":/windows/COMPLEX_LOAD_DIALOG.ui", kComplexLoadDialogObjects,
     static_cast<int>(std::size(kComplexLoadDialogObjects)), false},
    {"FREQUENCY_PLOT", ":/windows/FREQUENCY_PLOT.ui", kFrequencyPlotObjects,
     static_cast<int>(std::size(kFrequencyPlotObjects)), false},
};

const Definition* FindDefinition(const QString& name) {
  for (const Definition& d : kDefinitions)
    if (name == QLatin1String(d.name)) return &d;
  return nullptr;
}

const char* RoleName(Role role) {
  switch (role) {
    case Role::NumberField: return "a number field";
    case Role::Prompt: return "a prompt";
    case Role::MenuItem: return "a menu item";
    case Role::CheckableMenuItem: return "a checkable menu item";
    case Role::Area: return "an area of the window";
    case Role::TextField: return "a text field";
    case Role::RadioButton: return "a radio button";
    case Role::CheckBox: return "a check box";
    case Role::Choice: return "a list of choices";
  }
  return "";
}

// Null when the object is missing or of another class.
QObject* FindInRole(QWidget* window, const char* id, Role role, bool* present) {
  const QString name = QString::fromLatin1(id);
  QObject* object = window->objectName() == name ? window : window->findChild<QObject*>(name);
  *present = object != nullptr;
  if (!object) return nullptr;
  switch (role) {
    case Role::NumberField: return qobject_cast<QLineEdit*>(object);
    case Role::Prompt: return qobject_cast<QLabel*>(object);
    case Role::MenuItem: return qobject_cast<QAction*>(object);
    case Role::CheckableMenuItem: {
      auto* action = qobject_cast<QAction*>(object);
      return action && action->isCheckable() ? action : nullptr;
    }
    case Role::Area: return qobject_cast<QWidget*>(object);
    case Role::TextField: return qobject_cast<QLineEdit*>(object);
    case Role::RadioButton: return qobject_cast<QRadioButton*>(object);
    case Role::CheckBox: return qobject_cast<QCheckBox*>(object);
    case Role::Choice: return qobject_cast<QComboBox*>(object);
  }
  return nullptr;
}

QString CheckDefinition(QWidget* window, const Definition& definition) {
  const QString name = QString::fromLatin1(definition.name);
  for (int i = 0; i < definition.objectCount; ++i) {
    const RequiredObject& required = definition.objects[i];
    bool present = false;
    if (FindInRole(window, required.id, required.role, &present)) continue;
    if (!present) return QStringLiteral("The window definition %1 lacks %2.").arg(name, required.id);
    return QStringLiteral("The window definition %1 has %2, but not as %3.")
        .arg(name, required.id, RoleName(required.role));
  }
  if (definition.kindButtons) {
    std::set<int> bound;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->property(kUserFunctionProperty).toString() != QLatin1String("ChangeCompType")) continue;
      bool isNumber = false;
      const int code = button->property(kButtonValueProperty).toInt(&isNumber);
      if (isNumber) bound.insert(code);
    }
    for (int code : kKindCodes) {
      if (!bound.count(code))
        return QStringLiteral("The window definition %1 lacks the button for component kind %2.")
            .arg(name)
            .arg(code);
    }
  }
  return {};
}

void PrepareControls(QWidget* window) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    bool isScale = false;
    const double scale = widget->property(kFontScaleProperty).toDouble(&isScale);
    if (isScale && scale > 0 && widget->font().pointSizeF() > 0) {
      QFont scaled = widget->font();
      scaled.setPointSizeF(scaled.pointSizeF() * scale);
      widget->setFont(scaled);
    }
    if (widget->property(kMonospaceProperty).toBool()) {
      QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
      fixed.setPointSizeF(widget->font().pointSizeF());
      widget->setFont(fixed);
    }
    bool isNumber = false;
    const int chars = widget->property(kMinimumCharsProperty).toInt(&isNumber);
    if (isNumber && chars > 0) {
      // Room for the digits, the frame and the text margins of a field.
      const int digits = widget->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0')));
      widget->setMinimumWidth(digits + 2 * widget->fontMetrics().averageCharWidth());
    }
  }
}

class FormLoader : public QUiLoader {
 public:
  FormLoader(QWidget* parent, const TopLevelFactory& factory) : parent_(parent), factory_(factory) {}

  QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
    if (!topLevelMade_ && factory_) {
      topLevelMade_ = true;
      if (QWidget* made = factory_(className, parent_)) {
        made->setObjectName(name);
        return made;
      }
    }
    topLevelMade_ = true;
    return QUiLoader::createWidget(className, parent, name);
  }

 private:
  QWidget* parent_;
  const TopLevelFactory& factory_;
  bool topLevelMade_ = false;
};

}  // namespace

QStringList WindowDefinitionNames() {
  QStringList names;
  for (const Definition& d : kDefinitions) names << QString::fromLatin1(d.name);
  return names;
}

QStringList RequiredIdentifiers(const QString& definition) {
  QStringList ids;
  if (const Definition* d = FindDefinition(definition))
    for (int i = 0; i < d->objectCount; ++i) ids << QString::fromLatin1(d->objects[i].id);
  return ids;
}

QList<int> RequiredKindButtons(const QString& definition) {
  QList<int> codes;
  if (const Definition* d = FindDefinition(definition); d && d->kindButtons)
    for (int code : kKindCodes) codes << code;
  return codes;
}

LoadedWindow LoadWindowDefinition(const QString& definition, QWidget* parent,
                                  const TopLevelFactory& factory) {
  const Definition* d = FindDefinition(definition);
  if (!d) return {nullptr, QStringLiteral("There is no window definition %1.").arg(definition)};
  static const bool resourcesReady = (InitWindowResources(), true);
  (void)resourcesReady;
  QFile form(QString::fromLatin1(d->resource));
  if (!form.open(QIODevice::ReadOnly))
    return {nullptr, QStringLiteral("The window definition %1 cannot be opened.").arg(definition)};
  return LoadWindowDefinition(form, definition, parent, factory);
}

LoadedWindow LoadWindowDefinition(QIODevice& form, const QString& definition, QWidget* parent,
                                  const TopLevelFactory& factory) {
  const Definition* d = FindDefinition(definition);
  if (!d) return {nullptr, QStringLiteral("There is no window definition %1.").arg(definition)};
  FormLoader loader(parent, factory);
  QWidget* window = loader.load(&form, parent);
  if (!window) {
    return {nullptr, QStringLiteral("The window definition %1 cannot be read: %2")
                         .arg(definition, loader.errorString())};
  }
  if (window->objectName() != definition) {
    delete window;
    return {nullptr, QStringLiteral("The window definition %1 lacks %1.").arg(definition)};
  }
  if (QString error = CheckDefinition(window, *d); !error.isEmpty()) {
    delete window;
    return {nullptr, error};
  }
  PrepareControls(window);
  return {window, {}};
}

bool TakePlaceOf(QWidget* placeholder, QWidget* widget) {
  QLayout* layout = placeholder->parentWidget() ? placeholder->parentWidget()->layout() : nullptr;
  // The placeholder may sit in a layout nested in the parent's; replaceWidget looks through them.
  QLayoutItem* replaced = layout ? layout->replaceWidget(placeholder, widget) : nullptr;
  if (!replaced) return false;
  delete replaced;
  widget->setObjectName(placeholder->objectName());
  widget->setSizePolicy(placeholder->sizePolicy());
  widget->setMinimumSize(placeholder->minimumSize());
  delete placeholder;
  return true;
}

QString BindUserFunctions(QWidget* window, const QString& definition,
                          const UserFunctions& functions) {
  QList<QObject*> controls = window->findChildren<QObject*>();
  controls.prepend(window);
  for (QObject* control : controls) {
    const QString name = control->property(kUserFunctionProperty).toString();
    if (name.isEmpty()) continue;
    const auto found = functions.constFind(name);
    if (found == functions.constEnd()) {
      return QStringLiteral("The window definition %1 binds %2 to %3, which the program does not have.")
          .arg(definition, control->objectName(), name);
    }
    const UserFunction function = found.value();
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
      QObject::connect(field, &QLineEdit::returnPressed, field,
                       [function, field] { function(field, UserCode::Select); });
      // Enter ends the edit too; the function has cleared the changed status by then.
      QObject::connect(field, &QLineEdit::editingFinished, field, [function, field] {
        if (field->isModified()) function(field, UserCode::Leave);
      });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QObject::connect(button, &QAbstractButton::clicked, button,
                       [function, button] { function(button, UserCode::Select); });
    } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
      QObject::connect(choice, &QComboBox::activated, choice,
                       [function, choice] { function(choice, UserCode::Select); });
    } else if (auto* action = qobject_cast<QAction*>(control)) {
      QObject::connect(action, &QAction::triggered, action,
                       [function, action] { function(action, UserCode::Select); });
    }
  }
  return {};
}

}  // namespace kestrand
