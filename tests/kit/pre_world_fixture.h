#pragma once
// The pre-world windows (server list, login, on-screen keyboard, identity
// registration, character kinds) on a headless surface with a picture pack
// of their own, the connection record and main window, and the scripted
// server on the game port.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/min_keyboard.h"
#include "core/select_character.h"
#include "core/select_server.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/kit/connection_globals.h"
#include "tests/ui/ui_fixture.h"
#include "tools/scripted_server.h"

// One colour per load row of the signal picture.
constexpr std::array<uint32_t, 4> SignalColour{0xE02020, 0x20E020, 0x2020E0, 0xE0E020};

// Generous: a guard against a hang, never a measure of speed.
constexpr uint32_t PreWorldWaitMs = 10000;

// The picture pack of the pre-world windows: plain panels and buttons, and the
// signal picture whose rows are the SignalColour colours.
std::vector<uint8_t> PreWorldPack();

class PreWorldTest : public ui_test::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  template <typename T>
  T* Add(T* window) {
    window->SetVisible(false);
    Px_UIHandler->Add(window);
    return window;
  }
  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, PreWorldWaitMs);
  }
  // A key pressed and released, and typed characters (code page 874), as
  // the display raises them.
  void PressKey(uint16_t key, TShiftState shift = 0) { input.Key(key, shift); }
  void TypeChars(const std::string& bytes) { input.Text(Cp874ToUtf8(bytes)); }
  // The network steps of a frame tick, with the send pump's interval let
  // pass first.
  void Tick();

  TFakeClock clock_{1000000};
  std::optional<ConnectionGlobals> connection_;
  std::unique_ptr<TScriptedServer> server_;
};
