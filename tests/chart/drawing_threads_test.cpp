// tests/chart/drawing_threads_test.cpp: the kept threads that draw a sweep's parts side by side.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>

#include "chart/drawing_threads.h"

namespace kestrand {
namespace {

TEST(DrawingHelpers, RunsTheTaskOnThreadsAllAtOnceAndOneDrawingAtATime) {
  for (int round = 0; round < 3; ++round) {  // the same threads again
    constexpr int kWanted = 3;
    std::atomic<int> runs{0};
    std::barrier together(kWanted + 1);
    DrawingHelpers helpers;
    const int started = helpers.Start(kWanted, [&] {
      ++runs;
      together.arrive_and_wait();  // ends only once every run and this thread are here
    });
    ASSERT_LE(started, kWanted);
    for (int missing = started; missing < kWanted; ++missing) together.arrive_and_drop();
    // Meanwhile another drawing gets no helpers, and a second start of this one none either.
    DrawingHelpers other;
    if (started > 0) {
      EXPECT_EQ(other.Start(kWanted, [] {}), 0);
      EXPECT_EQ(helpers.Start(kWanted, [] {}), 0);
    }
    together.arrive_and_wait();
    helpers.Wait();
    EXPECT_EQ(runs, started);
  }
}

}  // namespace
}  // namespace kestrand
