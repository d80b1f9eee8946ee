// app/dialogs/match_dialog.cpp: MATCH_DIALOG.
#include "app/dialogs/match_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <cmath>

#include "app/dialogs/dialog_support.h"
#include "app/dialogs/help_window.h"
#include "app/main_window/chart_window.h"
#include "app/main_window/main_window.h"
#include "app/main_window/value_field.h"
#include "app/shell/messages.h"
#include "design/c_format.h"
#include "design/units.h"
#include "matching/band_points.h"
#include "matching/match_load.h"
#include "matching/network_edit.h"

namespace kestrand {
namespace {

// Runs a dialog that lists networks matching the load and draws the selected one on the chart
// while the design keeps its own. Open fills the fields and calls Find, which reads them back,
// stores the synthesised solutions in found_ and adds one tree row per solution in the same order,
// so a row number is also an index into found_.solutions. Preview draws the design with that row's
// network, and Use commits the network through the main window's ApplyEdit. Find and Use return
// early when there is no dialog, so Open has to come first.
QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The check box of each form, in the order of kAllMatchForms.
constexpr const char* kFormBoxes[] = {"FORM_L_SECTION", "FORM_PI", "FORM_TEE", "FORM_STUB",
                                      "FORM_QUARTER_WAVE"};

// "60 - j80 ohm".
std::string ImpedanceText(Impedance z) {
  // The sign is printed apart from the magnitude, so -80 reads "- j80" and not "+ j-80"; a
  // reactance of zero takes the plus sign.
  return CFormat("%.4g %c j%.4g ohm", z.real(), z.imag() < 0 ? '-' : '+', std::abs(z.imag()));
}

// "120 to 140 MHz".
std::string RangeText(double lowHz, double highHz, int unit) {
  // Hertz divided by the scale gives the figure in the display unit: with 1e6 hertz to the unit,
  // 120e6 shows as 120.
  const double scale = UnitScale(unit);
  return CFormat("%g to %g ", lowHz / scale, highHz / scale) + std::string(FrequencyUnitName(unit));
}

}  // namespace

void MatchDialog::Open() {
  QDialog* dialog = LoadDialog(main_, QStringLiteral("MATCH_DIALOG"), kHelpMatching);
  // Nothing has been changed up to here, so a dialog that fails to load leaves the frequency, the
  // Q and dialog_ as they were.
  if (!dialog) return;
  dialog_ = dialog;
  frequencyHz_ = DefaultMatchFrequency(design_);
  loadedQ_ = kDefaultLoadedQ;
  auto* frequency = dialog->findChild<QLineEdit*>(QStringLiteral("MATCH_FREQUENCY"));
  // The field works in the design's display unit while frequencyHz_ stays in hertz; Find converts
  // back with the same scale.
  ShowNumber(frequency, frequencyHz_ / UnitScale(design_.frequencyUnit));
  ShowNumber(dialog->findChild<QLineEdit*>(QStringLiteral("MATCH_Q")), loadedQ_);
  dialog->findChild<QLabel*>(QStringLiteral("MATCH_FREQUENCY_UNIT"))
      ->setText(QString::fromUtf8(FrequencyUnitName(design_.frequencyUnit).data()));
  auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("MATCH_SOLUTIONS"));
  // The network takes the room the other columns leave; the whole of it shows as its tip.
  list->header()->setStretchLastSection(false);
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // This has to follow the call for the whole header, which would otherwise set column 1 back to
  // ResizeToContents.
  list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The dialog is the context object, so the connection ends with it. No current item becomes row
  // -1, which Preview takes as "show the design".
  QObject::connect(list, &QTreeWidget::currentItemChanged, dialog, [this, list] {
    Preview(list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1);
  });
  QObject::connect(dialog->findChild<QAbstractButton*>(QStringLiteral("MATCH_CLOSE_BUTTON")),
                   &QAbstractButton::clicked, dialog, &QDialog::reject);
  // However the dialog closes, the chart shows the design again.
  QObject::connect(dialog, &QDialog::finished, dialog, [this] { Preview(-1); });
  // Fills the list from the defaults just set and previews the first network without waiting for
  // the user.
  Find();
  OpenBesideChart(dialog, main_, frequency);
  frequency->selectAll();
}

void MatchDialog::Find() {
  if (!dialog_) return;
  QDialog& dialog = *dialog_;
  const double scale = UnitScale(design_.frequencyUnit);
  // Starts from the frequency in force, so that a field without a number leaves it unchanged.
  double frequency = frequencyHz_ / scale;
  TakeFieldNumber(dialog.findChild<QLineEdit*>(QStringLiteral("MATCH_FREQUENCY")), frequency);
  TakeFieldNumber(dialog.findChild<QLineEdit*>(QStringLiteral("MATCH_Q")), loadedQ_);
  frequencyHz_ = frequency * scale;

  MatchRequest request;
  request.frequencyHz = frequencyHz_;
  request.load = DesignLoadAt(design_, frequencyHz_);
  request.loadedQ = loadedQ_;
  // Emptied first so that the request holds the ticked forms and nothing a new MatchRequest may
  // bring with it.
  request.forms.clear();
  // A box and its form are paired by index alone, so kFormBoxes and kAllMatchForms must keep the
  // same order. Each name must also exist in the dialog, since the box found is used without a
  // test.
  for (std::size_t i = 0; i < std::size(kFormBoxes); ++i) {
    if (dialog.findChild<QCheckBox*>(QLatin1String(kFormBoxes[i]))->isChecked())
      request.forms.push_back(kAllMatchForms[i]);
  }
  dialog.findChild<QLabel*>(QStringLiteral("MATCH_LOAD"))
      ->setText(ToQString(ImpedanceText(request.load) + ", the " + std::string(LoadSourceName(design_))));

  // The band's points, with the design's loads there.
  const SweepResult sweep = EvaluateSweep(design_);
  const BandPointsResult band = DesignBandPoints(design_, sweep);
  auto* bandLabel = dialog.findChild<QLabel*>(QStringLiteral("MATCH_BAND"));
  if (!band.error.empty()) {
    bandLabel->setText(ToQString(band.error + " No worst VSWR is shown."));
  } else if (design_.targetBand && IsUsableBand(*design_.targetBand)) {
    bandLabel->setText(ToQString(CFormat("Worst VSWR over the band %s (%d sweep points).",
                                         RangeText(design_.targetBand->lowHz, design_.targetBand->highHz,
                                                   design_.frequencyUnit).c_str(),
                                         band.points.size())));
  } else {
    bandLabel->setText(ToQString(CFormat("Worst VSWR over the whole sweep (%d points); the frequency "
                                         "plot sets a band.", band.points.size())));
  }
  // Runs even when the band gave an error; the label has then said that no worst VSWR is shown.
  // The assignment replaces the earlier solutions, so the rows must be rebuilt below before one is
  // used as an index again.
  found_ = SynthesiseMatches(design_, request, band.points);

  QStringList notes;
  for (const FormNote& note : found_.notes)
    notes << QString::fromUtf8(MatchFormName(note.form).data()) + QStringLiteral(": ") + ToQString(note.text);
  dialog.findChild<QLabel*>(QStringLiteral("MATCH_NOTES"))->setText(notes.join(QLatin1Char('\n')));

  auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("MATCH_SOLUTIONS"));
  // Without this, clear() and setCurrentItem() would emit currentItemChanged and start previews
  // while the rows are being replaced. It holds to the end of the method, hence the explicit
  // Preview there.
  const QSignalBlocker quiet(list);
  list->clear();
  for (const MatchSolution& s : found_.solutions) {
    QStringList parts;
    for (const Component& c : s.components) parts << ToQString(ComponentSummary(design_, c));
    auto* item = new QTreeWidgetItem(QStringList{
        QString::fromUtf8(MatchFormName(s.form).data()), parts.join(QStringLiteral(", ")),
        ToQString(CFormat("%.2f", s.loadedQ)),
        s.worstVswr ? ToQString(CFormat("%3.2f", *s.worstVswr)) : QString()});
    item->setToolTip(1, parts.join(QStringLiteral(", ")) + QStringLiteral(" (") + ToQString(s.name) +
                            QStringLiteral(")"));
    for (int column : {2, 3}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // The tree takes ownership of the item. Rows must stay in the order of found_.solutions,
    // because Preview and Use index it by row; sorting the list would pick the wrong network.
    list->addTopLevelItem(item);
  }
  if (list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));
  // Called by hand because the list's signals are still blocked; with no solutions, -1 takes an
  // earlier preview off the chart.
  Preview(list->topLevelItemCount() > 0 ? 0 : -1);
}

void MatchDialog::Preview(int row) {
  // Covers both the deliberate -1 and a row beyond the solutions; a null preview brings the design
  // back.
  if (row < 0 || row >= static_cast<int>(found_.solutions.size())) {
    main_.chart()->ShowPreview(nullptr);
    return;
  }
  // WithNetwork yields a separate Design, so looking through the rows leaves design_ as it is.
  const Design shown = WithNetwork(design_, found_.solutions[static_cast<std::size_t>(row)].components);
  main_.chart()->ShowPreview(&shown);
}

void MatchDialog::Use() {
  if (!dialog_) return;
  auto* list = dialog_->findChild<QTreeWidget*>(QStringLiteral("MATCH_SOLUTIONS"));
  const int row = list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
  if (row < 0 || row >= static_cast<int>(found_.solutions.size())) {
    Beep();
    return;
  }
  // A copy, so the edit does not depend on found_ staying unchanged while it is applied.
  const std::vector<Component> network = found_.solutions[static_cast<std::size_t>(row)].components;
  // The preview is taken off before the edit, so that the chart is back on the design when the
  // design changes.
  Preview(-1);
  main_.ApplyEdit(QStringLiteral("Match"), [&network](Design& design) { ReplaceNetwork(design, network); });
  // Closing emits finished, whose handler calls Preview(-1) again with nothing left to take off.
  dialog_->accept();
}

}  // namespace kestrand
