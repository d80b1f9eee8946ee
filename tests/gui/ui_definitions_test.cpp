// tests/gui/ui_definitions_test.cpp: every window definition loads with the objects the program
// looks up, and a definition that lacks one names it; the menus' letter keys.
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "app/shell/ui_loader.h"

using namespace kestrand;

namespace {

QByteArray MainForm() {
  QFile form(QStringLiteral(":/windows/MAIN_WIN.ui"));
  if (!form.open(QIODevice::ReadOnly)) return {};
  return form.readAll();
}

// The error of loading MAIN_WIN from text.
QString LoadError(QByteArray text) {
  QBuffer buffer(&text);
  buffer.open(QIODevice::ReadOnly);
  LoadedWindow loaded = LoadWindowDefinition(buffer, QStringLiteral("MAIN_WIN"));
  delete loaded.window;
  return loaded.error;
}

}  // namespace

class UiDefinitionsTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryDefinitionHoldsWhatTheProgramLooksUp() {
    for (const QString& name : WindowDefinitionNames()) {
      LoadedWindow loaded = LoadWindowDefinition(name);
      QVERIFY2(loaded.window, qPrintable(loaded.error));
      for (const QString& id : RequiredIdentifiers(name))
        QVERIFY2(loaded.window->findChild<QObject*>(id), qPrintable(name + ": " + id));
      delete loaded.window;
    }
    QCOMPARE(RequiredKindButtons(QStringLiteral("MAIN_WIN")),
             (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}));
  }

  // A menu's letter keys pick one item each, so that the items added over time do not take a letter
  // already in use. The Edit menu keeps its old pairs (Insert and Increase, Delete and Decrease).
  void TheFileAndChartMenusGiveEachItemALetterOfItsOwn() {
    LoadedWindow loaded = LoadWindowDefinition(QStringLiteral("MAIN_WIN"));
    QVERIFY2(loaded.window, qPrintable(loaded.error));
    for (const char* name : {"FILE_MENU", "CHART_MENU"}) {
      auto* menu = loaded.window->findChild<QMenu*>(QLatin1String(name));
      QVERIFY2(menu, name);
      QMap<QKeySequence, QString> taken;
      for (QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        const QKeySequence letter = QKeySequence::mnemonic(item->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(item->text()));
        QVERIFY2(!taken.contains(letter), qPrintable(item->text() + QStringLiteral(" and ") + taken.value(letter)));
        taken.insert(letter, item->text());
      }
    }
    delete loaded.window;
  }

  void MissingObjectsAreNamed_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("value field") << QByteArray("name=\"REAL_3\"") << QByteArray("name=\"REAL_X\"")
                                 << "The window definition MAIN_WIN lacks REAL_3.";
    QTest::newRow("wrong class") << QByteArray("<widget class=\"QLineEdit\" name=\"HI_FREQ\">")
                                 << QByteArray("<widget class=\"QLabel\" name=\"HI_FREQ\">")
                                 << "The window definition MAIN_WIN has HI_FREQ, but not as a number field.";
    QTest::newRow("check mark") << QByteArray("<action name=\"INSERT_MODE\">\n   <property name=\"checkable\"><bool>true</bool></property>")
                                << QByteArray("<action name=\"INSERT_MODE\">")
                                << "The window definition MAIN_WIN has INSERT_MODE, but not as a checkable menu item.";
    QTest::newRow("kind button") << QByteArray("<number>7</number>") << QByteArray("<number>77</number>")
                                 << "The window definition MAIN_WIN lacks the button for component kind 7.";
  }

  void MissingObjectsAreNamed() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, message);
    QByteArray form = MainForm();
    QVERIFY(form.contains(from));
    QCOMPARE(LoadError(form.replace(from, to)), message);
  }

  void BindingConnectsByNameAndRejectsUnknownNames() {
    LoadedWindow loaded = LoadWindowDefinition(QStringLiteral("MAIN_WIN"));
    QVERIFY(loaded.window);
    QStringList calls;
    UserFunctions functions;
    for (QObject* control : loaded.window->findChildren<QObject*>()) {
      const QString name = control->property(kUserFunctionProperty).toString();
      if (!name.isEmpty())
        functions[name] = [&calls, name](QObject* caller, UserCode code) {
          calls << name + (code == UserCode::Select ? "/select" : "/leave");
          // As the program's field functions do: what Enter stored is no longer an edit.
          if (auto* edited = qobject_cast<QLineEdit*>(caller)) edited->setModified(false);
        };
    }
    QCOMPARE(BindUserFunctions(loaded.window, QStringLiteral("MAIN_WIN"), functions), QString());
    auto* field = loaded.window->findChild<QLineEdit*>(QStringLiteral("SOURCE_TERM"));
    QTest::keyClicks(field, "75");
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, "0");
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &leave);
    QCOMPARE(calls, (QStringList{"TerminationOK/select", "TerminationOK/leave"}));
    delete loaded.window;

    loaded = LoadWindowDefinition(QStringLiteral("MAIN_WIN"));
    functions.remove(QStringLiteral("ShowAdmittance"));
    QCOMPARE(BindUserFunctions(loaded.window, QStringLiteral("MAIN_WIN"), functions),
             QStringLiteral("The window definition MAIN_WIN binds ADMITTANCE_GRID to ShowAdmittance, "
                            "which the program does not have."));
    delete loaded.window;
  }
};

QTEST_MAIN(UiDefinitionsTest)
#include "ui_definitions_test.moc"
