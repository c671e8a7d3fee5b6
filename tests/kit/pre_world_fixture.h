#pragma once
// The pre-world windows (server list, login, on-screen keyboard, identity
// registration, character kinds) on a headless surface with a picture pack
// of their own, the connection record and main window, and the scripted
// server on the game port.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/min_keyboard.h"
#include "core/protocol.h"
#include "core/select_character.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/status_connection.h"
#include "core/wire_transport.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "tests/kit/connection_globals.h"
#include "tests/kit/local_player.h"
#include "tests/ui/ui_fixture.h"
#include "tools/scripted_server.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form_plus.h"

// One colour per load row of the signal picture.
constexpr std::array<uint32_t, 4> SignalColour{0xE02020, 0x20E020, 0x2020E0, 0xE0E020};

// Generous: a guard against a hang, never a measure of speed.
constexpr uint32_t PreWorldWaitMs = 10000;

inline std::vector<uint8_t> PreWorldPack() {
  auto plain = [](int32_t w, int32_t h, uint32_t colour) {
    BmpPicture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(size_t(w * h), colour);
    return EncodeBmp(p);
  };
  BmpPicture signal;
  signal.width = 18;
  signal.height = 72;
  for (int32_t y = 0; y < 72; ++y)
    for (int32_t x = 0; x < 18; ++x) signal.pixels.push_back(SignalColour[size_t(y / 18)]);
  return EncodePack({
      {"panel15.bmp", plain(50, 50, 0x406080)},
      {"panel8.bmp", plain(50, 50, 0x304050)},
      {"icon_ServerSignal.bmp", EncodeBmp(signal)},
      {"icon_SelectServer.bmp", plain(60, 16, 0x808080)},
      {"btn_quit.bmp", plain(70, 75, 0x605040)},
      {"rail_H3.bmp", plain(15, 201, 0x283828)},
      {"bar_H3.bmp", plain(36, 130, 0x80A080)},
      {"editorBG.bmp", plain(50, 20, 0x202040)},
      {"btn_A.bmp", plain(20, 20, 0x704070)},
      {"btn_7.bmp", plain(20, 20, 0x407070)},
  });
}

class PreWorldTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder.Write("pic\\windows.Bmg", PreWorldPack());
    PicDB->RegisterPack(AppPath + "pic\\windows.Bmg");
    connection_.emplace();
    ConnectionOpen = 0;
    ClientSettings = TClientSettings();
    server_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    ASSERT_TRUE(server_->Listening());
    ClientSettings.GamePort = server_->Port();
    StatusTable.fill(0);
    MakeLocalPlayer();
    Px_MsgPanel = Add(new TPx_TalkMsgFormPlus);
    // Ten help topics of one line each, topic n reading "help n".
    std::string topics, texts;
    for (int n = 0; n < 10; ++n) {
      const std::string start = std::to_string(n + 1);
      topics += std::string(3 - start.size(), '0') + start + " topic " + std::to_string(n) + "\r\n";
      texts += "    help " + std::to_string(n) + "\r\n";
    }
    folder.Write("txt\\hotkeyt.txt", topics);
    folder.Write("txt\\hotkeye.txt", texts);
    gw_OnLineTipForm = Add(new Tgw_OnLineTip);
    Px_SelectServer = Add(new TPx_SelectServer);
    Px_IDPassored = Add(new TPx_IDPassored);
    Px_MinKeyboard = Add(new TPx_MinKeyboard);
    Px_Undeviating = Add(new TPx_Undeviating);
    Px_SelectCharacter = Add(new TPx_SelectCharacter);
  }
  void TearDown() override {
    // The registry frees the windows.
    Px_MsgPanel = nullptr;
    gw_OnLineTipForm = nullptr;
    Px_SelectServer = nullptr;
    Px_IDPassored = nullptr;
    Px_MinKeyboard = nullptr;
    Px_Undeviating = nullptr;
    Px_SelectCharacter = nullptr;
    UiTest::TearDown();
    FreeLocalPlayer();
    connection_.reset();
    server_.reset();
    ClientSettings = TClientSettings();
    StatusTable.fill(0);
  }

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
  void Tick() {
    clock_.Advance(SendIntervalMs);
    Form1->Hx_DelSedQueue();
    Form1->Hx_DelRevQueue();
  }

  TFakeClock clock_{1000000};
  std::optional<ConnectionGlobals> connection_;
  std::unique_ptr<TScriptedServer> server_;
};
