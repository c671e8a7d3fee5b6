#pragma once
// The main window made as the program makes it (headless), in a program
// folder of the test's own, with the clock in the test's hand. The loader
// has ended and the frame timer is stopped again, so that the test calls the
// tick itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/display_mode.h"
#include "core/loading_thread.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "games/water_manage.h"
#include "items/water_war_bank_manage.h"
#include "media/ground.h"
#include "media/picture_store.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/temp_folder.h"
#include "tools/jma_writer.h"
#include "world/events/movie.h"

// The owners the main window makes and its release does not free; the next
// test in the process must not find them.
inline void FreeWhatTheReleaseLeaves() {
  delete PicDB;
  PicDB = nullptr;
  delete Ground;
  Ground = nullptr;
  delete WaterManage;
  WaterManage = nullptr;
  delete WaterWarBankManage;
  WaterWarBankManage = nullptr;
  delete CurrentMovie;
  CurrentMovie = nullptr;
  delete[] FrozenBuf;
  FrozenBuf = nullptr;
}

class MainWindowTest : public ::testing::Test {
 protected:
  // Files the test wants in the program folder before the window is made.
  virtual void Prepare() {}
  virtual void Configure(TForm1&) {}

  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    clock_ = std::make_unique<TFakeClock>(5000);
    DesktopModes = TDesktopModes();
    // No status service: nothing listens on port 1.
    folder_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
    for (const auto& [name, bytes] : EmptyRoleSetFiles()) folder_.Write(name, bytes);
    Prepare();
    Application->ExeName = folder_.Folder() + "client";
    Form1 = new TForm1;
    Configure(*Form1);
    Form1->FormCreate();
    ASSERT_TRUE(Form1->Created());
    if (Form1->LoadingThread) Form1->LoadingThread->WaitFor();
    Form1->DXTimer1->SetEnabled(false);
    input_.emplace(*Form1->DXDraw1);
  }

  void TearDown() override {
    Release();
    FreeWhatTheReleaseLeaves();
    ConnectionOpen = 0;
    clock_.reset();
    Application = nullptr;
    app_.reset();
  }

  // The window closed as the program closes it at its end: its release,
  // then the window itself. TearDown does it when the test has not.
  void Release() {
    input_.reset();
    if (!Form1) return;
    Form1->FormDestroy();
    delete Form1;
    Form1 = nullptr;
  }

  // The test's one input driver, on the main window's display: it keeps
  // the pointer where the last move left it.
  TInputDriver& Input() { return *input_; }
  TDirectDrawSurface& Back() { return *Form1->DXDraw1->Surface(); }
  TDirectDrawSurface& Shown() { return *Form1->DXDraw1->Primary(); }
  uint16_t& Still(int x, int y) { return StillBuf[size_t(y) * ScreenWidth + size_t(x)]; }
  // A picture in the frame buffer where each pixel tells its place.
  static uint16_t Pattern(int x, int y) { return uint16_t((x * 7 + y * 13) % 0xFFFF + 1); }
  void FillStillBuf() {
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) Still(x, y) = Pattern(x, y);
  }
  bool StillBufEmpty() {
    for (size_t i = 0; i < size_t(ScreenWidth) * ScreenHeight; ++i)
      if (StillBuf[i] != 0) return false;
    return true;
  }

  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TFakeClock> clock_;
  std::optional<TInputDriver> input_;
  TempFolder folder_;
  ScopedDialogRecorder dialogs_;
};
