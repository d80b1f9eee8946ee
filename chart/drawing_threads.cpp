// chart/drawing_threads.cpp: the kept drawing threads, made on first use and ended with the
// program.
#include "chart/drawing_threads.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace kestrand {
namespace {

class DrawingThreads {
 public:
  ~DrawingThreads() {
    {
      std::lock_guard<std::mutex> held(lock_);
      stop_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  int Start(int wanted, std::function<void()> task) {
    std::lock_guard<std::mutex> held(lock_);
    if (busy_ || wanted <= 0) return 0;
    MakeThreads();
    task_ = std::move(task);
    // Every thread is idle between drawings, so each run starts on a thread of its own.
    toStart_ = std::min(wanted, static_cast<int>(threads_.size()));
    busy_ = toStart_ > 0;
    work_.notify_all();
    return toStart_;
  }

  void Wait() {
    std::unique_lock<std::mutex> held(lock_);
    ended_.wait(held, [&] { return toStart_ == 0 && running_ == 0; });
    task_ = nullptr;
    busy_ = false;
  }

 private:
  // As many threads as the machine runs besides the drawing's own, once.
  void MakeThreads() {
    if (made_) return;
    made_ = true;
    const int wanted = static_cast<int>(std::thread::hardware_concurrency()) - 1;
    try {
      while (static_cast<int>(threads_.size()) < wanted) threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      // Fewer threads: the drawings share out their parts among those there are.
    }
  }

  void Serve() {
    std::unique_lock<std::mutex> held(lock_);
    for (;;) {
      work_.wait(held, [&] { return stop_ || toStart_ > 0; });
      if (stop_) return;
      --toStart_;
      ++running_;
      const std::function<void()>* task = &task_;
      held.unlock();
      (*task)();
      held.lock();
      if (--running_ == 0 && toStart_ == 0) ended_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable work_, ended_;
  std::vector<std::thread> threads_;
  std::function<void()> task_;
  int toStart_ = 0, running_ = 0;
  bool busy_ = false, stop_ = false, made_ = false;
};

DrawingThreads& Threads() {
  static DrawingThreads threads;
  return threads;
}

}  // namespace

DrawingHelpers::~DrawingHelpers() { Wait(); }

int DrawingHelpers::Start(int wanted, std::function<void()> task) {
  if (started_) return 0;
  const int started = Threads().Start(wanted, std::move(task));
  started_ = started > 0;
  return started;
}

void DrawingHelpers::Wait() {
  if (!started_) return;
  started_ = false;
  Threads().Wait();
}

}  // namespace kestrand
