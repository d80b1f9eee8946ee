// chart/drawing_threads.h: threads kept for the life of the program, on which a sweep that winds
// round many times is drawn in parts side by side; starting threads for every repaint would cost
// more than a light sweep takes to draw.
#pragma once
#include <functional>

namespace kestrand {

// One drawing's use of the kept threads: Start runs a task on some of them at once, Wait returns
// once every run has ended. One drawing at a time has them; another, meanwhile, gets none.
class DrawingHelpers {
 public:
  DrawingHelpers() = default;
  DrawingHelpers(const DrawingHelpers&) = delete;
  DrawingHelpers& operator=(const DrawingHelpers&) = delete;
  // Waits for the runs still going.
  ~DrawingHelpers();

  // Starts task on up to `wanted` kept threads, all running at once, so that the runs may wait
  // for each other; returns how many run it: fewer, down to none, where the threads are drawing
  // something else or cannot be had. Once per drawing.
  int Start(int wanted, std::function<void()> task);
  // Returns once every run that Start began has ended.
  void Wait();

 private:
  bool started_ = false;
};

}  // namespace kestrand
