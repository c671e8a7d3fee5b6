/*
 * Drives the main loop in TApplication through posted work, timed sources, watched descriptors and
 * event sources. Most tests turn the loop themselves with ProcessMessages or ProcessMessagesUntil;
 * the last two call Run, which comes back only because a handler calls Terminate. The fixture
 * installs its own loop as the global Application for the length of each test.
 */
#include "platform/application.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "platform/clock.h"
#include "platform/dx_timer.h"
#include "platform/sound_mixer.h"
#include "tests/kit/swallowed_check.h"

namespace {

struct AppFixture : ::testing::Test {
  TApplication app;
  void SetUp() override { Application = &app; }
  void TearDown() override { Application = nullptr; }
};

TEST_F(AppFixture, AnExceptionInAHandlerReachesTheHandlerAndTheLoopGoesOn) {
  ExpectSwallowed thrown("boom", 1);
  int caught = 0;
  app.OnException = [&](std::exception_ptr) { ++caught; };
  int after = 0;
  app.Post([] { throw std::runtime_error("boom"); });
  // Queued behind the one that throws, and it must still run within the same ProcessMessages call.
  app.Post([&] { ++after; });
  app.ProcessMessages();
  EXPECT_EQ(caught, 1);
  EXPECT_EQ(after, 1);
}

TEST_F(AppFixture, TimedSourceFiresWhenItsDeadlinePassesOnTheFakeClock) {
  TFakeClock clock(1000);
  uint32_t due = 1030;
  int fired = 0;
  // The first function tells the loop the deadline and the second runs once it has passed. The
  // handler moves due on itself, from 1030 to 1060, or the source would stay due. Nothing fires at
  // 1029, and reaching 1030 exactly is enough.
  app.AddTimedSource({[&](uint32_t& d) {
                        d = due;
                        return true;
                      },
                      [&] {
                        ++fired;
                        due += 30;
                      }});
  app.ProcessMessages();
  EXPECT_EQ(fired, 0);
  clock.Advance(29);
  app.ProcessMessages();
  EXPECT_EQ(fired, 0);
  clock.Advance(1);
  app.ProcessMessages();
  EXPECT_EQ(fired, 1);
  clock.Advance(30);
  app.ProcessMessages();
  EXPECT_EQ(fired, 2);
}

TEST_F(AppFixture, DescriptorReadinessIsDeliveredOnTheLoopThread) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  std::string got;
  const int id = app.AddFdWatch(fds[0], true, false, [&](bool readable, bool, bool) {
    if (!readable) return;
    char buf[16];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n > 0) got.append(buf, size_t(n));
  });
  std::thread writer([&] { ASSERT_EQ(write(fds[1], "ping", 4), 4); });
  EXPECT_TRUE(app.ProcessMessagesUntil([&] { return got == "ping"; }, 5000));
  writer.join();
  // The watch goes before the descriptors are closed, since the system may give a closed number to
  // another file.
  app.RemoveFdWatch(id);
  close(fds[0]);
  close(fds[1]);
}

TEST_F(AppFixture, WorkPostedFromAnotherThreadRunsOnTheLoop) {
  const auto loopThread = std::this_thread::get_id();
  bool ranOnLoop = false;
  std::thread t([&] { app.Post([&] { ranOnLoop = std::this_thread::get_id() == loopThread; }); });
  // The thread has ended before the loop turns, so Post only queues the work and does not wait for
  // it.
  t.join();
  EXPECT_TRUE(app.ProcessMessagesUntil([&] { return ranOnLoop; }, 5000));
}

TEST_F(AppFixture, RunEndsOnTerminateAndSourcesCanRemoveThemselves) {
  int turns = 0;
  int id = 0;
  // id is captured by reference because it gets its value only after this call returns, while the
  // handler runs later, from the loop.
  id = app.AddEventSource([&] {
    if (++turns == 3) {
      app.RemoveEventSource(id);
      app.Terminate();
    }
    return false;
  });
  app.Run();
  EXPECT_EQ(turns, 3);
  EXPECT_TRUE(app.Terminated());
}

TEST_F(AppFixture, WithNothingDueTheLoopSleepsUntilItsNextDeadline) {
  // What a headless client holds standing still: a closed music player and
  // a frame timer far from its tick. The loop wakes for the tick, not for
  // the time in between, however slowly this machine runs.
  TMediaPlayer music;
  TDXTimer timer;
  // Runs on the real clock, so two ticks take about 1.4 seconds. A loop that polled in between
  // would pass the limit of 5 turns many times over.
  timer.SetInterval(700);
  int ticks = 0;
  timer.OnTimer = [&](int32_t) {
    if (++ticks == 2) app.Terminate();
  };
  timer.SetEnabled(true);
  const uint64_t before = app.Turns();
  app.Run();
  EXPECT_EQ(ticks, 2);
  // Two ticks, and a turn or two more where a sleep ends a millisecond early.
  EXPECT_LE(app.Turns() - before, 5u);
}

}  // namespace
