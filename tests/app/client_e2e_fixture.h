#pragma once
// The real client under a private X server, driven with real input: the
// fixture of the end-to-end tests. It links the built program into a game
// folder of the test's own, starts it there and finds its windows by title.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/kit/temp_folder.h"
#include "tests/kit/x_capture.h"
#include "tests/kit/x_server.h"

namespace client_e2e {
inline const char* const AgreementTitle = "สัญญาตกลงใช้เกม VE DoVovu";
inline const char* const NoticeTitle = "VE DoVovu ประกาศ";
inline const char* const MainTitle = "VE DoVovu";
// Guards against a hang; the client under the sanitizers starts slowly.
constexpr int WaitSeconds = 90;

inline bool WaitFor(const std::function<bool()>& done, int seconds = WaitSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// How many requests of a --show the demo server's log tells it has seen ("seen
// START:OFFSET:COUNT").
inline size_t SeenInLog(const std::string& log, const std::string& show) {
  const std::string line = "seen " + show;
  size_t n = 0;
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
  return n;
}

// A shot's pixel (0xRRGGBB) within 12 of a colour in each channel.
inline bool NearRgb(uint32_t p, uint32_t rgb) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t d = int32_t(p >> shift & 0xFF) - int32_t(rgb >> shift & 0xFF);
    if (d > 12 || d < -12) return false;
  }
  return true;
}

// A window by its title as the window system gives it: GTK names its
// windows in UTF-8 only (_NET_WM_NAME), which xdotool decodes. 0 when none
// has it; the search's answer goes through a file in the folder.
inline uint64_t FindWindowNamed(const std::string& folder, const char* title) {
  const std::string out = folder + "window.id";
  const std::string command =
      "for id in $(xdotool search --name '.*' 2>/dev/null); do [ \"$(xdotool "
      "getwindowname $id 2>/dev/null)\" = '" +
      std::string(title) + "' ] && echo $id && break; done > '" + out + "'";
  std::system(command.c_str());
  std::ifstream in(out);
  uint64_t id = 0;
  in >> id;
  return id;
}

class ClientE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x_.Ok()) << "no Xvfb";
    ASSERT_TRUE(input_.Ok());
    const std::filesystem::path bin = std::filesystem::path(CLIENT_BINARY_DIR) / "app";
    std::filesystem::create_symlink(bin / "client", game_.Path() / "client");
    std::filesystem::create_symlink(bin / "libspriteblit.so", game_.Path() / "libspriteblit.so");
  }

  void TearDown() override {
    if (running_) {
      std::system(("kill -TERM $(cat '" + game_.Folder() + "client.pid') 2>/dev/null").c_str());
    }
    if (runner_.joinable()) runner_.join();
  }

  void Start(const std::string& environment = "") {
    const std::string dir = game_.Folder();
    running_ = true;
    runner_ = std::thread([this, dir, environment] {
      const std::string command = "cd '" + dir + "' && " + environment +
                                  " ./client > client.log 2>&1 & echo $! > '" + dir +
                                  "client.pid'; wait $!";
      status_ = std::system(command.c_str());
      running_ = false;
    });
  }

  uint64_t FindWindow(const char* title) { return FindWindowNamed(game_.Folder(), title); }

  uint64_t WaitWindow(const char* title) {
    uint64_t w = 0;
    WaitFor([&] { return (w = FindWindow(title)) != 0 || !running_; });
    return w;
  }

  void ClickAt(uint64_t window, int32_t x, int32_t y) {
    TWindowGeometry g;
    ASSERT_TRUE(input_.Geometry(window, g));
    input_.MovePointer(g.X + x, g.Y + y);
    input_.Sync();
    input_.Button(1, true);
    input_.Button(1, false);
    input_.Sync();
  }

  // The agreement window fills the desktop; its buttons stand 10 pixels
  // below the memo, 50 pixels either side of the middle. The window has its
  // title before it is on the screen, and on a loaded machine a click that
  // comes before the toolkit has laid out its buttons goes nowhere: the
  // click waits until the window takes input and is sent again while the
  // window stays for a few seconds after it.
  void ClickAgreement(bool agree) {
    const uint64_t w = WaitWindow(AgreementTitle);
    ASSERT_NE(w, 0u) << "no agreement window";
    ASSERT_TRUE(WaitFor([&] {
      if (!input_.TakesInput(w)) input_.Focus(w);
      return input_.TakesInput(w) || !running_;
    })) << "the agreement window never took input";
    const int32_t buttonTop = 20 + (768 - 100) + 10;
    const int32_t left = agree ? 1024 / 2 - 75 - 50 : 1024 / 2 + 50;
    for (int attempt = 0; attempt < 10 && running_ && input_.TakesInput(w); ++attempt) {
      ClickAt(w, left + 37, buttonTop + 12);
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (running_ && input_.TakesInput(w) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  int ExitCode() const { return (status_ >> 8) & 0xFF; }

  XServerSession x_{1024, 768};
  XTestClient input_;
  TempFolder game_;
  std::thread runner_;
  std::atomic<bool> running_{false};
  std::atomic<int> status_{-1};
};
}  // namespace client_e2e
