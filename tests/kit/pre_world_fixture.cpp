#include "tests/kit/pre_world_fixture.h"

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/status_connection.h"
#include "core/wire_transport.h"
#include "tests/kit/local_player.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form_plus.h"

std::vector<uint8_t> PreWorldPack() {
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

void PreWorldTest::SetUp() {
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

void PreWorldTest::TearDown() {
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

void PreWorldTest::Tick() {
  clock_.Advance(SendIntervalMs);
  Form1->Hx_DelSedQueue();
  Form1->Hx_DelRevQueue();
}
