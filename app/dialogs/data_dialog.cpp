// app/dialogs/data_dialog.cpp: DATA_DIALOG, its grid over the sweep table, and the text export.
#include "app/dialogs/data_dialog.h"

#include "app/main_window/chart_window.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "app/dialogs/dialog_support.h"
#include "app/dialogs/stress_table.h"
#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/help_window.h"
#include "app/main_window/main_window.h"
#include "app/main_window/value_field.h"
#include "app/shell/messages.h"
#include "app/shell/ui_loader.h"
#include "design/c_format.h"
#include "files/stress_export.h"
#include "files/table_export.h"
#include "output/stress_texts.h"
#include "output/table_texts.h"

namespace kestrand {
namespace {

// Room in every column for a typical admittance, "0.0222,-0.0026", and the cell's margins; longer
// texts show in full in EXACT_PROMPT.
constexpr char kWidestTypicalCell[] = "-0.0000,-0.0000";
constexpr int kGridHeightRows = 12;

// The cells hold nothing: every one is formatted from the sweep table when the view asks for it,
// so the grid shows what the last sweep left. While the parts are real, a column per lossy
// component follows the six, with the power it dissipates.
class SweepTableModel : public QAbstractTableModel {
 public:
  SweepTableModel(const Design& design, const SweepResult& sweep, const StressReport& stress, int rows,
                  QObject* parent)
      : QAbstractTableModel(parent), design_(design), sweep_(sweep), stress_(stress), rows_(rows),
        powerRows_(DissipationRows(design, stress)) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : kTableColumns + static_cast<int>(powerRows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    if (index.column() >= kTableColumns)
      return QString::fromStdString(DissipationCellText(stress_, PowerRow(index.column()), index.row()));
    return QString::fromStdString(DataCellText(design_, sweep_, index.row() * kTableColumns + index.column()));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section >= kTableColumns) return QString::fromStdString(DissipationHeaderText(stress_, PowerRow(section)));
    return QString::fromStdString(TableHeaderText(section, design_.frequencyUnit));
  }

  // The power columns follow the stress report; a change in them resets the model.
  void Refresh() {
    std::vector<int> rows = DissipationRows(design_, stress_);
    if (rows == powerRows_) return;
    beginResetModel();
    powerRows_ = std::move(rows);
    endResetModel();
  }

 private:
  int PowerRow(int column) const {
    const auto i = static_cast<std::size_t>(column - kTableColumns);
    return i < powerRows_.size() ? powerRows_[i] : -1;
  }

  const Design& design_;
  const SweepResult& sweep_;
  const StressReport& stress_;
  int rows_;
  std::vector<int> powerRows_;
};

// Enter in a field of the dialog runs action and goes no further, so that it does not close the
// dialog through its default button.
class EnterRuns : public QObject {
 public:
  EnterRuns(QObject* field, std::function<void()> action) : QObject(field), action_(std::move(action)) {
    field->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

QString StressTitle(const Design& design, const StressReport& report) {
  const int over = report.OverRatingCount();
  QString title = QStringLiteral("Component stress at %1 W available from the %2 ohm source")
                      .arg(QString::fromStdString(CFormat("%g", report.drivePower)),
                           QString::fromStdString(CFormat("%g", design.sourceImpedance)));
  if (over > 0) title += QStringLiteral(": %1 over a rating (marked)").arg(over);
  return title;
}

}  // namespace

void DataDialog::Open() {
  // Opened again, the table is built anew for the sweep as it is now.
  if (dialog_) dialog_->close();
  QDialog* dialog = LoadDialog(main_, QStringLiteral("DATA_DIALOG"), kHelpDataTable);
  if (!dialog) return;
  // The table stays open beside the main window while the user edits, and its cells follow each
  // new sweep; the number of rows is fixed when it opens.
  dialog->setWindowModality(Qt::NonModal);
  dialog_ = dialog;
  exact_ = dialog->findChild<QLineEdit*>(QStringLiteral("EXACT_PROMPT"));
  exact_->setReadOnly(true);
  exact_->setFocusPolicy(Qt::NoFocus);

  *stress_ = ComputeStress(design_, sweep_);
  auto* grid = new QTableView(dialog);
  grid->setObjectName(QStringLiteral("DATA_TABLE"));
  grid->setModel(new SweepTableModel(design_, sweep_, *stress_, TableRowCount(design_, sweep_), grid));
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setTabKeyNavigation(false);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->setWordWrap(false);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->verticalHeader()->setHighlightSections(false);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  const int frame = 2 * grid->frameWidth();
  const int column = grid->fontMetrics().horizontalAdvance(QLatin1String(kWidestTypicalCell)) +
                     2 * grid->fontMetrics().averageCharWidth();
  grid->setMinimumSize(
      grid->model()->columnCount() * column + grid->verticalHeader()->sizeHint().width() +
          grid->verticalScrollBar()->sizeHint().width() + frame,
      grid->horizontalHeader()->sizeHint().height() + kGridHeightRows * grid->verticalHeader()->defaultSectionSize() +
          frame);
  QLineEdit* exact = exact_;
  QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, exact,
                   [exact](const QModelIndex& current) { exact->setText(current.data().toString()); });

  // The grid goes at the start of the row of tables, or under the prompt: where the definition's
  // layout has it, else at the end.
  auto* layout = qobject_cast<QBoxLayout*>(dialog->layout());
  const int below = layout ? layout->indexOf(exact_) : -1;
  if (auto* row = dialog->findChild<QBoxLayout*>(QStringLiteral("DATA_TABLES_ROW"))) {
    row->insertWidget(0, grid, 3);
  } else if (layout && below >= 0) {
    layout->insertWidget(below + 1, grid, 1);
  } else if (dialog->layout()) {
    dialog->layout()->addWidget(grid);
  }
  grid_ = grid;
  if (grid->model()->rowCount() > 0) grid->setCurrentIndex(grid->model()->index(0, 0));

  stressTitle_ = dialog->findChild<QLabel*>(QStringLiteral("STRESS_TITLE"));
  QTableView* stress = MakeStressTable(dialog, design_, stress_);
  if (TakePlaceOf(dialog->findChild<QWidget*>(QStringLiteral("STRESS_TABLE_AREA")), stress)) {
    stress->setObjectName(QStringLiteral("STRESS_TABLE"));
    stressGrid_ = stress;
    // Room for every column of the stress in the window's font at a typical figure; wider ones scroll.
    const int stressColumn = stress->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) +
                             2 * stress->fontMetrics().averageCharWidth();
    stress->setMinimumWidth(kStressColumns * stressColumn + 2 * stress->frameWidth());
  }
  auto* drive = dialog->findChild<QLineEdit*>(QStringLiteral("STRESS_DRIVE"));
  ShowNumber(drive, design_.parts.drivePower);
  // Through the bound function, so that the change is a step of undo like every other.
  MainWindow& main = main_;
  new EnterRuns(drive, [&main, drive] {
    if (const auto function = main.userFunctions().constFind(QStringLiteral("SetDrivePower"));
        function != main.userFunctions().constEnd())
      function.value()(drive, UserCode::Select);
  });
  FollowSweep();
  // Each sweep the cells, and the current one in full above them, show the new figures.
  if (main_.chart())
    QObject::connect(main_.chart(), &ChartWindow::SweepEvaluated, grid, [this] { FollowSweep(); });
  OpenCentred(dialog, &main_, grid);
}

void DataDialog::FollowSweep() {
  if (!grid_) return;
  *stress_ = ComputeStress(design_, sweep_);
  static_cast<SweepTableModel*>(grid_->model())->Refresh();
  grid_->viewport()->update();
  exact_->setText(grid_->currentIndex().data().toString());
  if (stressGrid_) static_cast<StressTableModel*>(stressGrid_->model())->Refresh();
  if (stressTitle_) stressTitle_->setText(StressTitle(design_, *stress_));
}

void DataDialog::SetDrive() {
  if (!dialog_) return;
  auto* field = dialog_->findChild<QLineEdit*>(QStringLiteral("STRESS_DRIVE"));
  double drive = design_.parts.drivePower;
  if (!TakeFieldNumber(field, drive)) return;
  if (!(drive > 0)) {
    ShowMessage(dialog_, QStringLiteral("The drive must be above 0 W."), QStringLiteral("ERROR"), QMessageBox::Warning);
    ShowNumber(field, design_.parts.drivePower);
    return;
  }
  design_.parts.drivePower = drive;
  FollowSweep();
}

void DataDialog::SaveStress() {
  if (!dialog_) return;
  const QString path = ChooseFile({dialog_, FileDialogMode::Save, QStringLiteral("Save Component Stress"),
                                   QStringLiteral("Text Files (*.TXT)"), QStringLiteral("TXT")});
  if (path.isEmpty()) return;
  const FileResult result = WriteTableExport(StressExportText(design_, ComputeStress(design_, sweep_)),
                                             QFile::encodeName(path).toStdString());
  if (!result.ok) ShowMessage(dialog_, result.message, result.caption, QMessageBox::Warning);
}

void DataDialog::Close() {
  if (dialog_) dialog_->close();
}

void DataDialog::SaveTable() {
  if (!dialog_) return;
  const QString path = ChooseFile({dialog_, FileDialogMode::Save, QStringLiteral("Save Table Data"),
                                   QStringLiteral("Text Files (*.TXT)"), QStringLiteral("TXT"), {}});
  if (path.isEmpty()) return;
  const FileResult result = WriteTableExport(TableExportText(design_, sweep_), QFile::encodeName(path).toStdString());
  if (!result.ok) ShowMessage(dialog_, result.message, result.caption, QMessageBox::Warning);
}

}  // namespace kestrand
