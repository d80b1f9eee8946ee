// app/dialogs/tolerance_run.h: a tolerance analysis run off the window's thread: a copy of the
// design is sampled on a thread of its own while the windows go on, and what it finds comes back
// to the window's thread.
#pragma once
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "design/design.h"
#include "design/monte_carlo.h"

namespace kestrand {

class ToleranceRun : public QObject {
 public:
  explicit ToleranceRun(QObject* parent = nullptr) : QObject(parent) {}
  // Stops a run going on and waits for its thread.
  ~ToleranceRun() override;

  // Called on the window's thread: as samples are done (at most once per percent), and once with
  // the result of a run that was not cancelled.
  std::function<void(int done, int total)> onProgress;
  std::function<void(std::shared_ptr<const MonteCarloResult>)> onFinished;

  // Starts a run of samples samples of design against criterion; a run going on is cancelled
  // first, and nothing more is heard from it.
  void Start(const Design& design, const YieldCriterion& criterion, int samples);
  // Stops the run going on; nothing more is heard from it.
  void Cancel();
  bool running() const { return running_; }

 private:
  void Join();

  std::thread thread_;
  std::atomic<bool> cancelled_{false};
  int generation_ = 0;  // the run whose reports still count; touched on the window's thread only
  bool running_ = false;
};

}  // namespace kestrand
