#pragma once
// The client entered on its map over the scripted server's real socket, with
// the pictures of the status bar and the settings windows in its packs as
// solid colours, so that what a window draws can be read from the display:
// clicks go through the display's input path between frames of the fake
// clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "media/bmp_decoder.h"
#include "platform/application.h"
#include "platform/sound_mixer.h"
#include "tests/kit/local_player.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/bmp_writer.h"
#include "tools/character_message_writer.h"
#include "tools/pack_writer.h"
#include "tools/scripted_server.h"
#include "ui/talk_msg_form_plus.h"

// The colours (0xRRGGBB) of the fixture's pictures.
namespace hud_colours {
constexpr uint32_t Bar = 0x304050, HorLabel = 0x808000, Hor1 = 0xC00000, Hor2 = 0x00C000,
                   Hor3 = 0x0000C0, Form = 0x405060, On = 0x20A020, Off = 0xA02020,
                   Button = 0x606060;
}

class HudWorldTest : public MainWindowTest {
 public:
  static constexpr int32_t OwnId = 5001;

 protected:
  static constexpr uint32_t SocketWaitMs = 10000;
  static constexpr int32_t FrameBudget = 400;

  void Prepare() override {
    SetHeadlessAudioDevice(true);
    using namespace hud_colours;
    std::vector<PackMember> pictures = {
        {"main_status_1.bmp", EncodeSolidBmp(273, 78, Bar)},
        {"main_status_2.bmp", EncodeSolidBmp(403, 78, Bar)},
        {"main_status_3.bmp", EncodeSolidBmp(244, 78, Bar)},
        {"icon_HOR_LV.bmp", EncodeSolidBmp(28, 14, HorLabel)},
        {"icon_HOR1.bmp", EncodeSolidBmp(14, 14, Hor1)},
        {"icon_HOR2.bmp", EncodeSolidBmp(14, 14, Hor2)},
        {"icon_HOR3.bmp", EncodeSolidBmp(14, 14, Hor3)},
        {"form_module.bmp", EncodeSolidBmp(200, 180, Form)},
        {"form_modulePlus.bmp", EncodeSolidBmp(200, 206, Form)},
        {"panel10.bmp", EncodeSolidBmp(50, 50, Form)},
        {"editorBG.bmp", EncodeSolidBmp(50, 20, Form)},
        {"btn_on.bmp", EncodeSolidBmp(70, 75, On)},
        {"btn_off.bmp", EncodeSolidBmp(70, 75, Off)},
    };
    for (const char* name :
         {"btn_001",     "btn_002",   "btn_003",      "btn_004",  "btn_005",   "btn_006",
          "btn_007",     "btn_008",   "btn_009",      "btn_058",  "btn_Close", "btn_close_s",
          "btn_Close_S", "btn_Block", "btn_unBlock",  "btn_no1",  "btn_no2",   "btn_no3",
          "btn_no4",     "btn_no5",   "btn_function", "Arrow_L1", "Arrow_R1",  "Btn_BlockMsg",
          "btn_050",     "btn_051",   "btn_No1",      "btn_No2",  "btn_module"})
      pictures.push_back({std::string(name) + ".bmp", EncodeSolidBmp(70, 75, Button)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
    PrepareFiles();
  }
  // Files of the test's own, written before the client starts.
  virtual void PrepareFiles() {}
  // The id the server enters the local player with, and the map it enters.
  virtual int32_t EntryId() const { return OwnId; }
  virtual uint16_t EntryMap() const { return 1; }
  // The body kind and model number the server enters the local player with.
  virtual std::pair<uint8_t, uint8_t> EntryBody() const { return {1, 0}; }
  // A second pack of pictures of the test's own.
  void WritePictures(const std::vector<PackMember>& pictures) {
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }

  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    server_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    ASSERT_TRUE(server_->Listening());
    Form1->DXTimer1->SetEnabled(true);
    Connect();
    Enter();
    MarkRequests();
  }
  // Opens the game connection to the scripted server, as choosing a server does.
  void Connect() {
    const int before = server_->Connections();
    Form1->ClientSocket1->Address = "127.0.0.1";
    Form1->ClientSocket1->Port = server_->Port();
    Form1->ClientSocket1->Open();
    // Requests go out once the connection is open, as the server list's choice opens it.
    ConnectionOpen = 1;
    ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
    ASSERT_TRUE(server_->WaitConnections(before + 1, SocketWaitMs));
  }
  // Back in the world after leaving it: connected again when leaving closed the connection.
  void EnterAgain() {
    if (!Form1->ClientSocket1->Connected()) ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(Enter());
  }
  void TearDown() override {
    server_.reset();
    MainWindowTest::TearDown();
  }

  // The first character message names the local player and enters its map.
  void Enter() {
    SetLocalAccountNumber(EntryId());
    TEnterMessage entry;
    entry.Id = EntryId();
    entry.MapNo = EntryMap();
    entry.X = 400;
    entry.Y = 300;
    entry.Name = "Me";
    std::tie(entry.BodyType, entry.LookNo) = EntryBody();
    server_->Reply(LocalEnterMessage(entry));
    ASSERT_TRUE(
        FramesUntil([id = EntryId()] { return FCtrl->InWorld == 1 && LocalPlayerHasId(id); }));
    // The map's entry transition ends before the test looks at the screen.
    ASSERT_TRUE(FramesUntil([] { return Form1->TransKind == 0; }));
  }

  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, SocketWaitMs);
  }
  // One tick of the frame timer, 30 ms on.
  void Frame() {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }
  template <typename F>
  bool FramesUntil(F done) {
    for (int32_t i = 0; i < int32_t(FrameBudget); ++i) {
      if (done()) return true;
      // What the server sent is read before the frame that dispatches it.
      Application->ProcessMessagesUntil([] { return RevQueue->Count() > 0; }, 20);
      Frame();
    }
    return done();
  }
  // The server's message, read and dispatched: frames run until done holds, then one more
  // shows what it changed.
  template <typename F>
  void Deliver(const std::string& body, F done) {
    server_->Reply(body);
    ASSERT_TRUE(FramesUntil(done));
    Frame();
  }
  // A press and a release on the widget the last frame found under the
  // pointer, then the frame that shows what it did.
  void ClickAt(int32_t x, int32_t y) {
    Input().Move(x, y);
    Frame();
    Input().Press();
    Input().Release();
    Frame();
  }
  // A click in the middle of a widget.
  void ClickOn(const TPx_GrBasic& widget) {
    const TRect r = widget.GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // From here on SentSinceMark looks.
  void MarkRequests() { requestMark_ = server_->Received().size(); }
  // The requests of the code sent since the mark, once a keep-alive sent after them has
  // arrived; the mark moves behind them.
  std::vector<std::string> SentSinceMark(uint8_t code) {
    FConnect->Send(10, 1);
    EXPECT_TRUE(FramesUntil([&] {
      const std::vector<std::string> got = server_->Received();
      return got.size() > requestMark_ && uint8_t(got.back()[0]) == 10;
    }));
    std::vector<std::string> sent;
    const std::vector<std::string> got = server_->Received();
    for (size_t i = requestMark_; i < got.size(); ++i)
      if (uint8_t(got[i][0]) == code) sent.push_back(got[i]);
    requestMark_ = got.size();
    return sent;
  }
  // The message panel's text without the line breaks its layout put in.
  static std::string PanelText() {
    std::string text = ShownText(*Px_MsgPanel);
    std::erase(text, '\r');
    std::erase(text, '\n');
    return text;
  }
  // The screen's pixel of a colour 0xRRGGBB, as the display keeps it.
  static uint16_t Rgb(uint32_t c) {
    return BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0);
  }

  std::unique_ptr<TScriptedServer> server_;
  size_t requestMark_ = 0;
};
