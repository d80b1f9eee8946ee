// app/main_window/chart_window.cpp: the chart widget's paint and mouse handling, translated into core calls.
#include "app/main_window/chart_window.h"

#include <cstring>

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "app/shell/chart_label_painting.h"
#include "app/shell/chart_painting.h"
#include "app/shell/painter_canvas.h"
#include "chart/raster_canvas.h"
#include "chart/chart_point.h"
#include "chart/tuning.h"
#include "design/design_snapshot.h"

namespace kestrand {

ChartWindow::ChartWindow(Design& design, SweepResult& sweep, QWidget* parent)
    : QWidget(parent), design_(design), sweep_(sweep) {
  // A click on the chart leaves the focused value field focused: drag tuning edits its value.
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  UpdateGeometry();
}

void ChartWindow::RequestFullRedraw() {
  gridRedrawPending_ = true;
  Recompute();
}

void ChartWindow::Recompute() {
  Evaluate();
  readoutsStale_ = true;
  update();
}

void ChartWindow::ShowPreview(const Design* preview) {
  if (preview) {
    preview_ = *preview;
  } else {
    if (!preview_) return;
    preview_.reset();
  }
  Recompute();
}

void ChartWindow::Evaluate() {
  RunSweep(Shown(), sweep_);
  MapPathPoints(sweep_, frame_, points_);
  evaluated_ = Shown();
  mappedFrame_ = frame_;
  designPoint_ = EvaluateDesignPoint(design_);
  emit SweepEvaluated();
}

bool ChartWindow::EvaluationCurrent() {
  return mappedFrame_ == frame_ && evaluated_ && SameDesign(*evaluated_, Shown());
}

QSize ChartWindow::DevicePixels() const {
  const qreal ratio = devicePixelRatioF();
  return QSize(SaturateToInt(std::round(width() * ratio)), SaturateToInt(std::round(height() * ratio)));
}

void ChartWindow::UpdateGeometry() {
  const QSize size = DevicePixels();
  // The window's own region, corners inclusive, in device pixels.
  const ChartRegion region{0, 0, SaturateToPixel(size.width() - 1.0), SaturateToPixel(size.height() - 1.0)};
  if (UpdateChartGeometry(fitted_, region, rememberedCenter_)) gridRedrawPending_ = true;
  ApplyView();
}

ChartPoint ChartWindow::ToChartPosition(QPointF position) const {
  const qreal ratio = devicePixelRatioF();
  return ChartPoint{SaturateToPixel(std::floor(position.x() * ratio) + frame_.left),
                    SaturateToPixel(std::floor(position.y() * ratio) + frame_.top)};
}

bool ChartWindow::PathReady() const { return points_.pointCount > 0; }

void ChartWindow::paintEvent(QPaintEvent*) {
  UpdateGeometry();  // also catches a move to a screen of another pixel ratio
  // Every paint shows the design as it is, also after a change that asked for no recompute.
  if (!EvaluationCurrent()) Evaluate();
  const QSize size = DevicePixels();
  const QColor background = palette().color(QPalette::Window);
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();

  bool drawnInPlace = false;
  if (gridRedrawPending_ || staticPicture_.isNull() || staticPicture_.size() != size) {
    staticPicture_ = QImage(size, QImage::Format_RGB32);
    gridRedrawPending_ = false;
    ++staticDrawn_;
    if (staticPicture_.isNull()) {
      // No memory for the picture: draw it on the window this time and try again next paint.
      painter.save();
      painter.scale(1.0 / ratio, 1.0 / ratio);
      PaintStaticChart(painter, size, frame_, design_, background, ratio);
      painter.restore();
      drawnInPlace = true;
    } else {
      QPainter picture(&staticPicture_);
      PaintStaticChart(picture, size, frame_, design_, background, ratio);
      picture.end();
      staticPicture_.setDevicePixelRatio(ratio);
    }
  }
  const QFont labelFont = ChartLabelFont(font(), ratio);
  if (drawnInPlace) {
    painter.scale(1.0 / ratio, 1.0 / ratio);
    if (underlay_) {
      PainterCanvas canvas(painter);
      underlay_(canvas, frame_);
    }
    PaintLabelledPaths(painter, size, labelFont, Shown(), sweep_, points_, frame_, hover_, designPoint_, ratio);
  } else {
    // The paths go onto a copy of the saved picture, pixel by pixel, and the copy onto the window.
    if (framePicture_.size() != staticPicture_.size() || framePicture_.format() != staticPicture_.format())
      framePicture_ = QImage(staticPicture_.size(), staticPicture_.format());
    std::memcpy(framePicture_.bits(), staticPicture_.constBits(),
                static_cast<std::size_t>(staticPicture_.sizeInBytes()));
    if (underlay_) {
      RasterCanvas canvas(reinterpret_cast<std::uint32_t*>(framePicture_.bits()), framePicture_.width(),
                          framePicture_.height(), static_cast<int>(framePicture_.bytesPerLine() / 4));
      underlay_(canvas, frame_);
    }
    PaintLabelledPathsOnImage(framePicture_, staticPicture_, labelFont, Shown(), sweep_, points_, frame_,
                              hover_, designPoint_, ratio);
    framePicture_.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), framePicture_);
  }
  ++sweepsRun_;
  if (readoutsStale_) {
    readoutsStale_ = false;
    FollowCursor();
  }
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
  UpdateGeometry();
  QWidget::resizeEvent(event);
}

void ChartWindow::ShowRecordedReadouts(int slot, int k) {
  if (slot < 0 || slot > sweep_.lastSlot || k < 0 || k >= sweep_.pointCount) return;
  emit ReadoutsChanged(ShowReadouts(sweep_.SourceSide(k, slot), design_.sourceImpedance));
}

void ChartWindow::FollowCursor() {
  if (dragging_) {
    ShowRecordedReadouts(design_.selectedSlot, hover_.point);
    return;
  }
  if (markedFromOutside_) {
    MarkSweepPoint(hover_.point);  // the readouts of the marked point in the new sweep
    return;
  }
  if (cursor_ && PathReady()) {
    Hover(*cursor_, true);
    return;
  }
  if (hover_.slot != -1) update();  // the highlight goes
  hover_ = HoverState{};
  emit ReadoutsChanged(ReadoutTexts{});
  emit PointFrequencyChanged(ClearPointFrequency());
}

void ChartWindow::MarkSweepPoint(int k) {
  if (dragging_ || !PathReady()) return;
  if (k < 0 || k >= sweep_.pointCount) {
    if (!markedFromOutside_) return;
    markedFromOutside_ = false;
    hover_ = HoverState{};
    update();
    emit PointFrequencyChanged(ClearPointFrequency());
    return;
  }
  // The step of slot 0 ends at the network's input, where the readouts of point k are read.
  const HoverState mark{0, static_cast<std::int16_t>(k)};
  markedFromOutside_ = true;
  if (hover_.slot != mark.slot || hover_.point != mark.point) {
    hover_ = mark;
    update();
  }
  emit PointFrequencyChanged(ShowPointFrequency(sweep_, k, design_.frequencyUnit));
  ShowRecordedReadouts(0, k);
}

void ChartWindow::Hover(ChartPoint at, bool everyText) {
  const HoverState before = hover_;
  // The cursor's own point was none while another view marked one.
  const int pointBefore = markedFromOutside_ ? -1 : before.point;
  markedFromOutside_ = false;
  hover_ = HitTest(points_, at.x, at.y);
  if (hover_.point != pointBefore) emit HoveredPointChanged(hover_.point);
  const bool changed = hover_.slot != before.slot || hover_.point != before.point;
  if (hover_.slot == -1 || hover_.point == -1) {
    hover_ = HoverState{};
    if (changed) update();  // the repaint draws the step in its own colour again
    emit PointFrequencyChanged(ClearPointFrequency());
    emit ReadoutsChanged(
        ShowReadouts(CursorImpedance(at.x, at.y, frame_, design_.sourceImpedance), design_.sourceImpedance));
    return;
  }
  if (hover_.point != before.point || everyText)
    emit PointFrequencyChanged(ShowPointFrequency(sweep_, hover_.point, design_.frequencyUnit));
  if (changed) update();  // the repaint draws the hovered step in yellow
  ShowRecordedReadouts(hover_.slot, hover_.point);
}

void ChartWindow::DragStep(ChartPoint at) {
  const Impedance target = CursorImpedance(at.x, at.y, frame_, design_.sourceImpedance);
  if (target != lastFailedTarget_) {
    if (!TuneToTarget(design_, sweep_, target, hover_.point, FocusedField(), nullptr, view_.zoom)) {
      lastFailedTarget_ = target;
      dragging_ = false;
      emit DragEnded();
      return;
    }
    Recompute();
  }
  // The dragged point as last drawn; the repaint with the new value follows.
  ShowRecordedReadouts(design_.selectedSlot, hover_.point);
}

void ChartWindow::mouseMoveEvent(QMouseEvent* event) {
  const ChartPoint at = ToChartPosition(event->position());
  cursor_ = at;
  if (PanWithMouse(event)) return;
  if (!PathReady()) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  if (dragging_) {
    DragStep(at);
    return;
  }
  Hover(at);
}

void ChartWindow::mousePressEvent(QMouseEvent* event) {
  if (PanWithMouse(event)) return;
  if (event->button() == Qt::LeftButton && PathReady() && !markedFromOutside_ && hover_.slot != -1 &&
      hover_.point != -1) {
    // The main window selects the slot before the first drag move arrives.
    emit PathPointPressed(hover_.slot);
    dragging_ = true;
    emit DragStarted();
    return;
  }
  QWidget::mousePressEvent(event);
}

void ChartWindow::enterEvent(QEnterEvent* event) {
  cursor_ = ToChartPosition(event->position());
  QWidget::enterEvent(event);
}

void ChartWindow::leaveEvent(QEvent* event) {
  // A window that opens over the chart (a dialog, a message box) takes the mouse but leaves the
  // cursor where it is: the readouts of a sweep run meanwhile are still those of that place.
  const bool stillOver = rect().contains(mapFromGlobal(QCursor::pos()));
  if (!stillOver) {
    cursor_.reset();
    // A drag keeps its point; otherwise the hovered step is drawn in its own colour again.
    if (!dragging_ && hover_.slot != -1) {
      const bool ownPoint = !markedFromOutside_;
      hover_ = HoverState{};
      markedFromOutside_ = false;
      update();
      if (ownPoint) emit HoveredPointChanged(-1);
    }
  }
  QWidget::leaveEvent(event);
}

void ChartWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (PanWithMouse(event)) return;
  if (event->button() == Qt::LeftButton && dragging_) {
    dragging_ = false;
    emit DragFinished(FocusedField());
    emit DragEnded();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace kestrand
