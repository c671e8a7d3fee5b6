#pragma once
// The client entered on its map over the scripted server's real socket (the kit's world on a
// socket), with the pictures of the status bar and the settings windows in its packs as solid
// colours, so that what a window draws can be read from the display: clicks go through the
// display's input path between frames of the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/text_output.h"
#include "tests/kit/local_player.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/message_text.h"
#include "tests/kit/world_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/character_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/scripted_server.h"
#include "ui/talk_msg_form_plus.h"

// The colours (0xRRGGBB) of the fixture's pictures.
namespace hud_colours {
constexpr uint32_t Bar = 0x304050, HorLabel = 0x808000, Hor1 = 0xC00000, Hor2 = 0x00C000,
                   Hor3 = 0x0000C0, Form = 0x405060, On = 0x20A020, Off = 0xA02020,
                   Button = 0x606060;
}

class HudWorldTest : public WorldSocketTest {
 public:
  static constexpr int32_t OwnId = 5001;

 protected:
  void Prepare() override {
    SetHeadlessAudioDevice(true);
    folder_.Write("pic/images.Bmg", HudPack());
    PrepareFiles();
  }
  // The hud's pictures, the same for every test: encoded once per process (a pack drawn and
  // copied byte by byte in every test's set-up cost a tenth of the program's processor time).
  static const std::string& HudPack() {
    static const std::string pack = EncodeHudPack();
    return pack;
  }
  static std::string EncodeHudPack() {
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
    return std::string(pack.begin(), pack.end());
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
  // The NPC table of the test's own.
  void WriteNpcs(const std::vector<NpcEntry>& npcs) {
    const std::vector<uint8_t> table = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(table.begin(), table.end()));
  }

  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(StartServer());
    Form1->DXTimer1->SetEnabled(true);
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(Enter());
    MarkRequests();
  }
  // Opens the game connection to the scripted server, as choosing a server does.
  void Connect() { WorldSocketTest::Connect(true); }
  // Back in the world after leaving it: connected again when leaving closed the connection.
  void EnterAgain() {
    if (!Form1->ClientSocket1->Connected()) ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(Enter());
  }
  // The first character message names the local player and enters its map.
  void Enter() { WorldSocketTest::Enter(EntryId(), EntryMap(), EntryBody(), true); }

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
  // The message panel's text without the line breaks its layout put in.
  static std::string PanelText() {
    std::string text = ShownText(*Px_MsgPanel);
    std::erase(text, '\r');
    std::erase(text, '\n');
    return text;
  }
  // The rightmost column of white text in the band from (x, y) to (x + width, y + 16).
  int32_t InkEnd(int32_t x, int32_t y, int32_t width) {
    int32_t end = -1;
    for (int32_t yy = y; yy < y + 16; ++yy)
      for (int32_t xx = x; xx < x + width; ++xx)
        if (Shown().Pixel(xx, yy) == White) end = std::max(end, xx);
    return end;
  }
  // The text's ink ends within its advance, a few pixels of bearing short of it.
  void ExpectTextEnd(int32_t x, int32_t y, int32_t width, const std::string& text) {
    const int32_t end = InkEnd(x, y, width);
    const int32_t advance = x + MeasureText(text, TTextFont{}).Width;
    EXPECT_LE(end, advance) << text;
    EXPECT_GE(end, advance - 5) << text;
  }
  // The screen's pixel of a colour 0xRRGGBB, as the display keeps it.
  static uint16_t Rgb(uint32_t c) {
    return BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0);
  }
};
