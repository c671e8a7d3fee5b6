// The main loop with the real display and the toolkit open under a private
// X server: standing still it sleeps until the next deadline instead of
// waking every few milliseconds, and what arrives while it sleeps (bytes on
// a socket, a key on the game window, a click on a toolkit window, the frame
// timer's tick) is still handled in the same run of the loop.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/dx_timer.h"
#include "platform/forms.h"
#include "platform/sound_mixer.h"
#include "platform/virtual_keys.h"
#include "tests/kit/x_capture.h"
#include "tests/kit/x_server.h"

namespace {
// GTK keeps its display for the life of the process: one server for all.
XServerSession& IdleServer() {
  static XServerSession server(1024, 768);
  return server;
}

// Whether the thread is asleep in the kernel (its state in /proc).
bool ThreadSleeps(pid_t tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'S';
}

class IdleLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(IdleServer().Ok()) << "Xvfb did not start";
    x_ = std::make_unique<XTestClient>();
    ASSERT_TRUE(x_->Ok());
    SelectBackend(TBackendKind::Real);
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    ASSERT_TRUE(InitFormsToolkit());
    draw_ = std::make_unique<TDXDraw>();
    draw_->Caption = "Idle check";
    draw_->Initialize();
    ASSERT_TRUE(app_->ProcessMessagesUntil(
        [&] { return (window_ = x_->FindWindow("Idle check")) != 0; }, 10000));
    // The loop's turns, counted where each turn asks for the deadlines; and
    // a safety net far beyond anything the tests wait for.
    const uint32_t guard = GetTickCount() + 30000;
    app_->AddTimedSource({[this, guard](uint32_t& due) {
                            ++asked_;
                            due = guard;
                            return true;
                          },
                          [this] {
                            guardFired_ = true;
                            app_->Terminate();
                          }});
    mainTid_ = gettid();
  }

  void TearDown() override {
    draw_.reset();
    Application = nullptr;
    app_.reset();
    SelectBackend(TBackendKind::Headless);
    x_.reset();
  }

  // A turn asks twice: for the sleep and for the due sources.
  uint64_t Turns() const { return asked_ / 2; }

  // Runs the real loop (the one the program runs) until something ends it.
  void RunLoop() {
    app_->Run();
    EXPECT_FALSE(guardFired_) << "the loop was woken by its far deadline only";
  }

  // Runs `act` on a thread of its own once the main thread sleeps in the
  // loop, so that what it does has to wake the loop.
  void WhenTheLoopSleeps(std::function<void()> act) {
    helper_ = std::thread([this, act] {
      while (!ThreadSleeps(mainTid_)) std::this_thread::yield();
      act();
    });
  }

  void JoinHelper() {
    if (helper_.joinable()) helper_.join();
  }

  std::unique_ptr<XTestClient> x_;
  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TDXDraw> draw_;
  uint64_t window_ = 0;
  uint64_t asked_ = 0;
  bool guardFired_ = false;
  pid_t mainTid_ = 0;
  std::thread helper_;
};

TEST_F(IdleLoop, StandingStillItTurnsOnlyForItsDeadlines) {
  // What the main window holds besides the display: the music's player,
  // closed, and the game's timer at a slow rate, three ticks of 400 ms.
  TMediaPlayer music;
  TDXTimer timer;
  timer.SetInterval(400);
  int ticks = 0;
  timer.OnTimer = [&](int32_t) {
    if (++ticks == 3) app_->Terminate();
  };
  const uint64_t before = Turns();
  timer.SetEnabled(true);
  RunLoop();
  EXPECT_EQ(ticks, 3);
  // 1.2 s polled every 4 ms would be 300 turns; the loop wakes for the
  // ticks, and now and then for the window system's held-back changes.
  EXPECT_LT(Turns() - before, 75u);
}

TEST_F(IdleLoop, BytesOnASocketWakeIt) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair), 0);
  std::string received;
  const int watch = app_->AddFdWatch(pair[0], true, false, [&](bool readable, bool, bool) {
    char buffer[16];
    const ssize_t n = readable ? read(pair[0], buffer, sizeof buffer) : 0;
    if (n > 0) received.append(buffer, size_t(n));
    if (received == "hello") app_->Terminate();
  });
  WhenTheLoopSleeps([&] { ASSERT_EQ(write(pair[1], "hello", 5), 5); });
  RunLoop();
  JoinHelper();
  EXPECT_EQ(received, "hello");
  app_->RemoveFdWatch(watch);
  close(pair[0]);
  close(pair[1]);
}

TEST_F(IdleLoop, AKeyOnTheGameWindowWakesIt) {
  ASSERT_TRUE(app_->ProcessMessagesUntil(
      [&] {
        if (!x_->TakesInput(window_)) x_->Focus(window_);
        return x_->TakesInput(window_) && draw_->HasFocus();
      },
      10000))
      << "the window never took the keyboard";
  uint16_t pressed = 0;
  draw_->OnFormKeyDown = [&](uint16_t& key, TShiftState) {
    pressed = key;
    app_->Terminate();
  };
  WhenTheLoopSleeps([&] {
    x_->Key("a", true);
    x_->Key("a", false);
    x_->Sync();
  });
  RunLoop();
  JoinHelper();
  EXPECT_EQ(pressed, uint16_t('A'));
}

TEST_F(IdleLoop, AClickOnAToolkitWindowWakesIt) {
  TForm form;
  form.Caption = "Idle form";
  form.BorderStyle = bsSingle;
  form.SetBounds(40, 30, 300, 200);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->Caption = "Press";
  button->SetBounds(50, 50, 120, 40);
  int clicks = 0;
  button->OnClick = [&](TObject*) {
    ++clicks;
    app_->Terminate();
  };
  form.Show();
  uint64_t shown = 0;
  ASSERT_TRUE(app_->ProcessMessagesUntil(
      [&] {
        shown = x_->FindWindow("Idle form");
        if (shown && !x_->TakesInput(shown)) x_->Focus(shown);
        return shown && x_->TakesInput(shown);
      },
      10000));
  TWindowGeometry g;
  ASSERT_TRUE(x_->Geometry(shown, g));
  WhenTheLoopSleeps([&] {
    x_->MovePointer(g.X + 50 + 60, g.Y + 50 + 20);
    x_->Button(1, true);
    x_->Button(1, false);
    x_->Sync();
  });
  RunLoop();
  JoinHelper();
  EXPECT_EQ(clicks, 1);
  form.Hide();
}
TEST(IdleLoopHeadless, ATimerEnabledByAnotherThreadWakesIt) {
  // As the start-up loader enables the game's timer while the loop sleeps
  // with nothing due and no window to wake it.
  TApplication app;
  Application = &app;
  bool guardFired = false;
  const uint32_t guard = GetTickCount() + 30000;
  app.AddTimedSource({[guard](uint32_t& due) {
                        due = guard;
                        return true;
                      },
                      [&] {
                        guardFired = true;
                        app.Terminate();
                      }});
  TDXTimer timer;
  timer.SetInterval(0);
  int ticks = 0;
  timer.OnTimer = [&](int32_t) {
    ++ticks;
    app.Terminate();
  };
  const pid_t mainTid = gettid();
  std::thread enabler([&] {
    while (!ThreadSleeps(mainTid)) std::this_thread::yield();
    timer.SetEnabled(true);
  });
  app.Run();
  enabler.join();
  Application = nullptr;
  EXPECT_FALSE(guardFired) << "the loop slept on to its far deadline";
  EXPECT_EQ(ticks, 1);
}
}  // namespace
