// app/shell/ui_loader.h: the window definitions: forms embedded in the program, loaded by name, checked
// for the objects the program looks up in them, and their controls bound to user functions by name.
#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
class QObject;
class QWidget;

namespace kestrand {

// Why a user function runs: its control was selected (a button pressed, a menu item chosen, Enter
// in a field), or a field whose text was edited lost the focus.
enum class UserCode { Select, Leave };

using UserFunction = std::function<void(QObject* control, UserCode code)>;
using UserFunctions = QHash<QString, UserFunction>;

// The dynamic properties a definition gives its controls.
inline constexpr char kUserFunctionProperty[] = "userFunction";  // name of the bound function
inline constexpr char kButtonValueProperty[] = "buttonValue";    // a kind button's kind code
inline constexpr char kMonospaceProperty[] = "monospace";        // shown in the fixed-pitch font
inline constexpr char kMinimumCharsProperty[] = "minimumChars";  // minimum width in digits
inline constexpr char kFontScaleProperty[] = "fontScale";        // font size against the window's

// The definitions the program loads, by name.
QStringList WindowDefinitionNames();

// The object names that the program looks up in a definition.
QStringList RequiredIdentifiers(const QString& definition);

// The kind codes that need a button bound to ChangeCompType in a definition.
QList<int> RequiredKindButtons(const QString& definition);

// Makes the definition's top-level object (the main window's own class); returning null lets the
// loader make the class that the form names.
using TopLevelFactory = std::function<QWidget*(const QString& className, QWidget* parent)>;

struct LoadedWindow {
  QWidget* window = nullptr;  // belongs to the caller or to parent
  QString error;              // why the definition cannot be used; window is then null
};

// Loads a definition from the program's resources, checks that every object the program looks up
// is there with the right class, and prepares the controls (fixed-pitch fonts, minimum widths).
LoadedWindow LoadWindowDefinition(const QString& definition, QWidget* parent = nullptr,
                                  const TopLevelFactory& factory = {});
// The same from a device that holds the form.
LoadedWindow LoadWindowDefinition(QIODevice& form, const QString& definition,
                                  QWidget* parent = nullptr, const TopLevelFactory& factory = {});

// Puts widget where placeholder stands in its parent's layout (or one nested in it), with the
// placeholder's object name, size policy and minimum size, and deletes the placeholder. False,
// leaving both as they are, for a placeholder outside such a layout.
bool TakePlaceOf(QWidget* placeholder, QWidget* widget);

// Connects every control under window that names a user function: buttons when clicked, menu
// items when chosen, lists of choices when one is chosen, fields on Enter (Select) and when they
// lose the focus after an edit (Leave).
// Returns the message for a control that names a function the program does not have, else empty.
QString BindUserFunctions(QWidget* window, const QString& definition,
                          const UserFunctions& functions);

}  // namespace kestrand
