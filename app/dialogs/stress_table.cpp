// app/dialogs/stress_table.cpp: the model and view of the stress table.
#include "app/dialogs/stress_table.h"

#include <QColor>
#include <QHeaderView>
#include <QTableView>

#include "output/stress_texts.h"

namespace kestrand {
namespace {

// The cells marked for a voltage or a current over its rating: the part's name, the figure and
// the ratings.
bool Marked(const ComponentStress& c, int column) {
  switch (column) {
    case 0: case 7: return c.overVoltage || c.overCurrent;
    case 1: case 2: return c.overVoltage;
    case 3: case 4: return c.overCurrent;
    default: return false;
  }
}

}  // namespace

QColor OverRatingColor() { return QColor(255, 190, 190); }

StressTableModel::StressTableModel(const Design& design, std::shared_ptr<const StressReport> report,
                                   QObject* parent)
    : QAbstractTableModel(parent), design_(design), report_(std::move(report)),
      rows_(static_cast<int>(report_->components.size())) {}

int StressTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int StressTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kStressColumns; }

QVariant StressTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(report_->components.size())) return {};
  const ComponentStress& c = report_->components[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole)
    return QString::fromStdString(StressCellText(design_, *report_, index.row(), index.column()));
  if (role == Qt::BackgroundRole && Marked(c, index.column())) return OverRatingColor();
  if (role == Qt::TextAlignmentRole && index.column() > 0 && index.column() < 7)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant StressTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return QString::fromStdString(StressHeaderText(section, design_.frequencyUnit));
}

void StressTableModel::Refresh() {
  const int rows = static_cast<int>(report_->components.size());
  if (rows != rows_) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
    return;
  }
  if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, kStressColumns - 1));
  emit headerDataChanged(Qt::Horizontal, 0, kStressColumns - 1);
}

QTableView* MakeStressTable(QWidget* parent, const Design& design, std::shared_ptr<const StressReport> report) {
  auto* view = new QTableView(parent);
  view->setObjectName(QStringLiteral("STRESS_TABLE"));
  view->setModel(new StressTableModel(design, std::move(report), view));
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTabKeyNavigation(false);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  view->horizontalHeader()->setStretchLastSection(true);
  return view;
}

}  // namespace kestrand
