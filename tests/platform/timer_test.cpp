/*
 * Tests the frame timer on a fake clock. A test moves the clock and then lets the application's
 * message loop run, which calls OnTimer with the time since the previous tick or since enabling.
 * The fixture publishes its application in the global Application before it creates the timer, and
 * withdraws it only after the timer is gone. The last test has no application and fires the timer
 * by hand.
 */
#include "platform/dx_timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "tests/kit/swallowed_check.h"

namespace {
class FrameTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    Application = &app;
    ApplicationActivationChanged(true);
    timer = std::make_unique<TDXTimer>();
    timer->SetInterval(30);
    timer->OnTimer = [this](int32_t lag) { lags.push_back(lag); };
  }
  void TearDown() override {
    // Tests hang lambdas on the timer that refer to their own locals, which are gone by now. The
    // timer has to go first, so the activation call below cannot reach them.
    timer.reset();
    ApplicationActivationChanged(true);
    Application = nullptr;
  }

  // Lets the loop take whatever is due at the fake clock's time.
  void Run() { app.ProcessMessages(); }

  // Declared first and so destroyed last: the clock outlives the application and the timer.
  TFakeClock clock{1000};
  TApplication app;
  std::unique_ptr<TDXTimer> timer;
  std::vector<int32_t> lags;
};

TEST_F(FrameTimer, FiresOnceTheIntervalHasPassedSinceTheLastTick) {
  timer->SetEnabled(true);
  Run();
  clock.Advance(29);
  Run();
  EXPECT_TRUE(lags.empty());
  clock.Advance(1);
  Run();
  // A second pass at the same time must not repeat the tick.
  Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{30}));
  // A late tick does not bring a burst of catching up: the next interval
  // starts at the late tick.
  clock.Advance(75);
  Run();
  // The late tick came at 1105. Had the schedule stayed on steps of 30 from 1030, a tick would be
  // due at 1120; silence at 1134 shows that it restarted.
  clock.Advance(29);
  Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{30, 75}));
  clock.Advance(1);
  Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{30, 75, 30}));

  // A new interval on a running timer counts from the last tick, at 1135, so the next is due at
  // 1235.
  timer->SetInterval(100);
  EXPECT_EQ(timer->Interval(), 100u);
  clock.Advance(99);
  Run();
  EXPECT_EQ(lags.size(), 3u);
  clock.Advance(1);
  Run();
  EXPECT_EQ(lags.back(), 100);
}

TEST_F(FrameTimer, DisabledTimerStaysQuietAndEnablingStartsAFreshInterval) {
  EXPECT_FALSE(timer->Enabled());
  clock.Advance(1000);
  Run();
  EXPECT_TRUE(lags.empty());
  timer->SetEnabled(true);
  EXPECT_TRUE(timer->Enabled());
  Run();
  EXPECT_TRUE(lags.empty()) << "time spent disabled does not count";
  clock.Advance(30);
  Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{30}));
  timer->SetEnabled(false);
  clock.Advance(300);
  Run();
  EXPECT_EQ(lags.size(), 1u);
}

TEST_F(FrameTimer, TicksAcrossTheTickCountWrap) {
  // 16 before the wrap: after 29 the tick count is 13 and after 30 it is 14. A plain "now >= due"
  // would compare a huge count with 14 and fire too early.
  clock.SetTick(0xFFFFFFF0u);
  timer->SetEnabled(true);
  clock.Advance(29);
  Run();
  EXPECT_TRUE(lags.empty());
  clock.Advance(1);
  Run();
  EXPECT_EQ(lags, (std::vector<int32_t>{30}));
  EXPECT_LT(clock.Tick(), 0x100u);
}

TEST_F(FrameTimer, AFailingTickGoesToTheApplicationAndTheTimerGoesOn) {
  ExpectSwallowed thrown("tick", 2);
  int failures = 0;
  app.OnException = [&](std::exception_ptr) { ++failures; };
  int ticks = 0;
  timer->OnTimer = [&](int32_t) {
    ++ticks;
    throw std::runtime_error("tick");
  };
  timer->SetEnabled(true);
  clock.Advance(30);
  Run();
  EXPECT_EQ(ticks, 1) << "the failed tick is not repeated at once";
  EXPECT_EQ(failures, 1);
  clock.Advance(30);
  Run();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(failures, 2);
}

TEST_F(FrameTimer, ATickThatRunsTheLoopDoesNotTickInsideItself) {
  int depth = 0, deepest = 0, ticks = 0;
  timer->OnTimer = [&](int32_t) {
    ++ticks;
    ++depth;
    deepest = std::max(deepest, depth);
    // Only the first tick moves the clock; if each one did, another tick would be due after every
    // tick. The nested loop below then finds the interval passed while the handler is still
    // running.
    if (ticks == 1) clock.Advance(100);
    Application->ProcessMessages();
    --depth;
  };
  timer->SetEnabled(true);
  clock.Advance(30);
  Run();
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(ticks, 2) << "the interval passed inside the first tick brings the next one after it";
}

TEST_F(FrameTimer, EnabledFromAnotherThread) {
  std::thread loader([&] { timer->SetEnabled(true); });
  // Joining before the clock moves fixes the order: the interval starts at 1000 and is over at
  // 1030.
  loader.join();
  clock.Advance(30);
  Run();
  EXPECT_EQ(lags.size(), 1u);
}

TEST_F(FrameTimer, DestroyedTimerLeavesTheLoop) {
  timer->SetEnabled(true);
  timer.reset();
  clock.Advance(100);
  Run();
  EXPECT_TRUE(lags.empty());
}

TEST_F(FrameTimer, ActivationChangesReachAnEnabledTimerOnce) {
  std::vector<std::string> events;
  timer->OnActivate = [&] { events.push_back("activate"); };
  timer->OnDeactivate = [&] { events.push_back("deactivate"); };
  ApplicationActivationChanged(false);
  ApplicationActivationChanged(true);
  EXPECT_TRUE(events.empty()) << "a disabled timer hears nothing";

  timer->SetEnabled(true);
  ApplicationActivationChanged(false);
  // The repeated loss of focus is no change and must add no second event.
  ApplicationActivationChanged(false);
  ApplicationActivationChanged(true);
  EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "activate"}));

  // The display's window focus is what tells it.
  TDXDraw draw;
  draw.Initialize();
  events.clear();
  draw.InjectFocus(false);
  draw.InjectFocus(true);
  EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST(FrameTimerAlone, WithoutAnApplicationItNeverFiresByItself) {
  // Relies on the fixture's TearDown having cleared the global.
  ASSERT_EQ(Application, nullptr);
  TFakeClock clock;
  TDXTimer timer;
  int ticks = 0;
  timer.OnTimer = [&](int32_t) { ++ticks; };
  timer.SetInterval(10);
  timer.SetEnabled(true);
  uint32_t due = 0;
  // NextDue returns whether a tick is pending and writes its time into due.
  ASSERT_TRUE(timer.NextDue(due));
  EXPECT_EQ(due, clock.Tick() + 10);
  clock.Advance(10);
  timer.Fire();
  EXPECT_EQ(ticks, 1);
}

}  // namespace
