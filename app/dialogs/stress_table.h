// app/dialogs/stress_table.h: the stress table beside the data table: one row per component with
// its largest voltage, current and dissipated power over the sweep and its ratings, the cells of a
// part over a rating marked.
#pragma once
#include <QAbstractTableModel>
#include <memory>

#include "design/component_stress.h"
#include "design/design.h"

class QTableView;
class QWidget;

namespace kestrand {

// The cells are formatted from the report when the view asks for them; Refresh after the report
// has changed.
class StressTableModel : public QAbstractTableModel {
 public:
  StressTableModel(const Design& design, std::shared_ptr<const StressReport> report, QObject* parent);

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The rows follow the report (a component more or fewer resets the model).
  void Refresh();

 private:
  const Design& design_;
  std::shared_ptr<const StressReport> report_;
  int rows_ = 0;
};

// The view of the report, named STRESS_TABLE.
QTableView* MakeStressTable(QWidget* parent, const Design& design, std::shared_ptr<const StressReport> report);

// The colour of the cells of a part over one of its ratings.
QColor OverRatingColor();

}  // namespace kestrand
