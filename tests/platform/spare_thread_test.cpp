#include "platform/spare_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The spare thread runs the first work given and ends; later work gets a
// thread of its own, and each is joined as any thread.
TEST(SpareThread, RunsEachWorkOnceOnAThreadOfItsOwn) {
  MakeSpareThread();
  MakeSpareThread();  // one waits already: no second
  std::atomic<int> runs{0};
  std::thread::id first, second;
  std::thread a = StartThread([&] {
    first = std::this_thread::get_id();
    ++runs;
  });
  std::thread b = StartThread([&] {
    second = std::this_thread::get_id();
    ++runs;
  });
  ASSERT_TRUE(a.joinable());
  ASSERT_TRUE(b.joinable());
  a.join();
  b.join();
  EXPECT_EQ(runs.load(), 2);
  EXPECT_NE(first, std::this_thread::get_id());
  EXPECT_NE(second, std::this_thread::get_id());
  EXPECT_NE(first, std::thread::id());
  EXPECT_NE(second, std::thread::id());

  // A spare made again after the first was taken serves the next work.
  MakeSpareThread();
  std::thread c = StartThread([&] { ++runs; });
  c.join();
  EXPECT_EQ(runs.load(), 3);
}

}  // namespace
