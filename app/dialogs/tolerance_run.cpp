// app/dialogs/tolerance_run.cpp: the analysis on its own thread, its reports queued to the window's.
#include "app/dialogs/tolerance_run.h"

#include <QMetaObject>

namespace kestrand {

ToleranceRun::~ToleranceRun() {
  cancelled_.store(true);
  Join();
}

void ToleranceRun::Join() {
  if (thread_.joinable()) thread_.join();
}

void ToleranceRun::Cancel() {
  cancelled_.store(true);
  ++generation_;
  running_ = false;
  // The run stops after the samples in hand, a millisecond or so.
  Join();
}

void ToleranceRun::Start(const Design& design, const YieldCriterion& criterion, int samples) {
  Cancel();
  cancelled_.store(false);
  running_ = true;
  const int generation = generation_;
  MonteCarloOptions options;
  options.samples = samples;
  thread_ = std::thread([this, copy = design, criterion, options, generation] {
    int reportedPercent = -1;
    const MonteCarloProgress progress = [&](int done, int total) {
      if (cancelled_.load()) return false;
      const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 100;
      if (percent != reportedPercent) {
        reportedPercent = percent;
        // Queued to this object: dropped if it is gone, ignored if another run has begun.
        QMetaObject::invokeMethod(
            this,
            [this, generation, done, total] {
              if (generation == generation_ && onProgress) onProgress(done, total);
            },
            Qt::QueuedConnection);
      }
      return true;
    };
    auto result = std::make_shared<const MonteCarloResult>(RunMonteCarlo(copy, criterion, options, progress));
    if (result->cancelled) return;
    QMetaObject::invokeMethod(
        this,
        [this, generation, result] {
          if (generation != generation_) return;
          running_ = false;
          if (onFinished) onFinished(result);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace kestrand
