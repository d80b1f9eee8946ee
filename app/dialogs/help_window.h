// app/dialogs/help_window.h: the program's help viewer: one small window that shows the help pages by
// context number and follows the links between them.
#pragma once
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace kestrand {

// The context numbers of the help topics.
inline constexpr int kHelpContents = 1001;
inline constexpr int kHelpComplexLoad = 1006;
inline constexpr int kHelpUnits = 1027;
inline constexpr int kHelpDataTable = 1028;
inline constexpr int kHelpVswrAndQ = 1042;
inline constexpr int kHelpFrequencyPlot = 1050;
inline constexpr int kHelpMatching = 1060;
inline constexpr int kHelpParts = 1070;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow();

  // Shows the page of context; one that the program has no page for shows the contents.
  void ShowTopic(int context);
  // The context number of the page shown now (links move it), 0 before the first topic.
  int topic() const;
  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PageChanged();

  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
};

// The help service: shows the topic of context in the program's one help window, made at the
// first request and brought to the front at every one; context 0 asks for the contents (1001).
// The window is no child of owner, so that a dialog that is open does not block it, but it goes
// when owner (the main window) goes.
HelpWindow* DisplayHelp(int context, QWidget* owner);

}  // namespace kestrand
