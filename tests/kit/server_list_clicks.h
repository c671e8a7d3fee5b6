#pragma once
// The main window as the program makes it, at its server list, with a
// scripted game server on the game port, clicked as a player clicks: the
// mouse events go into the headless display and its frames run in between.
// SERVER.INI lists two servers: line 0 at 127.0.0.2, where nothing listens
// (the connection is refused), and line 1 at 127.0.0.1, the scripted server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/login_window.h"
#include "core/main_window.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "hud/will_close_form.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/scripted_server.h"

// Which of back, fix, exit and stop the exit dialog shows, in that order.
inline std::string ShownButtons(const TKo_WillCloseForm1& w) {
  std::string shown;
  for (const auto& [button, name] :
       {std::pair{&w.BackButton, "back "}, std::pair{&w.FixButton, "fix "},
        std::pair{&w.ExitButton, "exit "}, std::pair{&w.EndButton, "stop "}})
    if (button->Visible) shown += name;
  return shown;
}

class ServerListClicks : public MainWindowTest {
 public:
  // Screen points: the middle of a server line, the login window's cancel
  // button and the exit dialog's buttons (back and fix share one place).
  static constexpr int32_t ServerLineX = 329;
  static int32_t ServerLineY(int32_t line) { return 140 + 20 * line; }
  static constexpr int32_t CancelX = 451, CancelY = 289;
  static constexpr int32_t DialogButtonY = 202;
  static constexpr int32_t ExitX = 367, StopX = 395, BackX = 437;
  static constexpr int32_t RefusingLine = 0, ListeningLine = 1;
  // Generous: a guard against a hang, never a measure of speed.
  static constexpr uint32_t WaitMs = 10000;

 protected:
  void Prepare() override {
    server_ = std::make_unique<TScriptedServer>(TClientSettings().WireKey);
    folder_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\nGamePort=" +
                                   std::to_string(server_->Port()) + "\r\n");
    folder_.Write("SERVER.INI", "1.Refusing*127.0.0.2\r\n2.Listening*127.0.0.1\r\n");
    // Skinned windows take clicks only where their picture has pixels.
    const std::vector<uint8_t> pack = EncodePack({
        {"panel15.bmp", EncodeSolidBmp(50, 50, 0x406080)},
        {"panel8.bmp", EncodeSolidBmp(50, 50, 0x304050)},
        {"editorBG.bmp", EncodeSolidBmp(50, 20, 0x202040)},
        {"btn_module.bmp", EncodeSolidBmp(70, 75, 0x605040)},
    });
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }

  // What the test does after the loader has made the windows and before
  // the frame timer starts, as while the game still loads.
  virtual void WhileLoading() {}

  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(server_->Listening());
    WhileLoading();
    if (HasFatalFailure()) return;
    // Input reaches the windows only while the frame timer runs.
    Form1->DXTimer1->SetEnabled(true);
    input_ = std::make_unique<TInputDriver>(*Form1->DXDraw1);
    ASSERT_TRUE(Px_SelectServer->Visible);
  }

  void TearDown() override {
    input_.reset();
    MainWindowTest::TearDown();
    server_.reset();
  }

  // One frame of the main window, as its timer runs it.
  void Frame() {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }

  // A press and a release at one point, with frames in between, as the
  // windows see a player's click.
  void ClickAt(int32_t x, int32_t y) {
    input_->Move(x, y);
    Frame();
    input_->Press();
    Frame();
    input_->Release();
    Frame();
  }

  // Lets the main loop and the frames run, the clock a send interval further
  // each turn, until done holds.
  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(
        [&] {
          clock_->Advance(SendIntervalMs);
          Form1->DXTimer1Timer();
          return done();
        },
        WaitMs);
  }

  std::unique_ptr<TScriptedServer> server_;
  std::unique_ptr<TInputDriver> input_;
};
