// app/dialogs/data_dialog.cpp: DATA_DIALOG, its grid over the sweep table, and the text export.
#include "app/dialogs/data_dialog.h"

#include "app/main_window/chart_window.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "app/dialogs/dialog_support.h"
#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/help_window.h"
#include "app/main_window/main_window.h"
#include "app/shell/messages.h"
#include "files/table_export.h"
#include "output/table_texts.h"

namespace kestrand {
namespace {

// Room in every column for a typical admittance, "0.0222,-0.0026", and the cell's margins; longer
// texts show in full in EXACT_PROMPT.
constexpr char kWidestTypicalCell[] = "-0.0000,-0.0000";
constexpr int kGridHeightRows = 12;

// The cells hold nothing: every one is formatted from the sweep table when the view asks for it,
// so the grid shows what the last sweep left.
class SweepTableModel : public QAbstractTableModel {
 public:
  SweepTableModel(const Design& design, const SweepResult& sweep, int rows, QObject* parent)
      : QAbstractTableModel(parent), design_(design), sweep_(sweep), rows_(rows) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kTableColumns; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return QString::fromStdString(DataCellText(design_, sweep_, index.row() * kTableColumns + index.column()));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromStdString(TableHeaderText(section, design_.frequencyUnit));
  }

 private:
  const Design& design_;
  const SweepResult& sweep_;
  int rows_;
};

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

  auto* grid = new QTableView(dialog);
  grid->setObjectName(QStringLiteral("DATA_TABLE"));
  grid->setModel(new SweepTableModel(design_, sweep_, TableRowCount(design_, sweep_), grid));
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
      kTableColumns * column + grid->verticalHeader()->sizeHint().width() +
          grid->verticalScrollBar()->sizeHint().width() + frame,
      grid->horizontalHeader()->sizeHint().height() + kGridHeightRows * grid->verticalHeader()->defaultSectionSize() +
          frame);
  QLineEdit* exact = exact_;
  QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, exact,
                   [exact](const QModelIndex& current) { exact->setText(current.data().toString()); });

  // The grid goes under the prompt: where the definition's layout has it, else at the end.
  auto* layout = qobject_cast<QBoxLayout*>(dialog->layout());
  const int below = layout ? layout->indexOf(exact_) : -1;
  if (layout && below >= 0) {
    layout->insertWidget(below + 1, grid, 1);
  } else if (dialog->layout()) {
    dialog->layout()->addWidget(grid);
  }
  grid_ = grid;
  if (grid->model()->rowCount() > 0) grid->setCurrentIndex(grid->model()->index(0, 0));
  // Each sweep the cells, and the current one in full above them, show the new figures.
  if (main_.chart())
    QObject::connect(main_.chart(), &ChartWindow::SweepEvaluated, grid, [grid, exact] {
      grid->viewport()->update();
      exact->setText(grid->currentIndex().data().toString());
    });
  OpenCentred(dialog, &main_, grid);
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
