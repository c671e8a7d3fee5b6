#pragma once
// The main window made as the program makes it (headless), in a program
// folder of the test's own, with the clock in the test's hand. The loader
// has ended and the frame timer is stopped again, so that the test calls the
// tick itself.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/main_window.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/temp_folder.h"

// The owners the main window makes and its release does not free; the next
// test in the process must not find them.
void FreeWhatTheReleaseLeaves();

class MainWindowTest : public ::testing::Test {
 protected:
  // Files the test wants in the program folder before the window is made.
  virtual void Prepare() {}
  virtual void Configure(TForm1&) {}

  void SetUp() override;
  void TearDown() override;

  // The window closed as the program closes it at its end: its release,
  // then the window itself. TearDown does it when the test has not.
  void Release();

  // The test's one input driver, on the main window's display: it keeps
  // the pointer where the last move left it.
  TInputDriver& Input() { return *input_; }
  TDirectDrawSurface& Back();
  TDirectDrawSurface& Shown();
  uint16_t& Still(int x, int y) { return StillBuf[size_t(y) * ScreenWidth + size_t(x)]; }
  // A picture in the frame buffer where each pixel tells its place.
  static uint16_t Pattern(int x, int y) { return uint16_t((x * 7 + y * 13) % 0xFFFF + 1); }
  void FillStillBuf();
  bool StillBufEmpty();

  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TFakeClock> clock_;
  std::optional<TInputDriver> input_;
  TempFolder folder_;
  ScopedDialogRecorder dialogs_;
};
