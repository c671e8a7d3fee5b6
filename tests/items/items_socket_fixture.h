#pragma once
// The item windows on the main window as the program makes it, connected to
// the scripted server on a real socket with the local player entered on its
// map: clicks go through the display's input path, requests go out on the
// socket, and the server's replies are played by the frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cross_server.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"

// A stack coming into the bag (23/6: the id, the count, no attributes or growth points).
inline std::string BagAdd(uint16_t id, uint16_t count) {
  return TBodyBuilder(23, 6).U16(id).U16(count).U32(0).U32(0);
}

class ItemsSocketTest : public FightSocketTest {
 protected:
  explicit ItemsSocketTest(int32_t ownId) : FightSocketTest(ownId) {}
  void SetUp() override {
    FightSocketTest::SetUp();
    if (HasFatalFailure()) return;
    // The server was chosen: requests go out. The frame timer runs, as in the game: the window
    // takes the player's input.
    ConnectionOpen = 1;
    Form1->DXTimer1->SetEnabled(true);
  }
  void TearDown() override {
    MouseMode = 0;
    ServerNo = 0;
    FightSocketTest::TearDown();
  }
  // Frames until what the server sent is played and the map's fade-in has ended (until then a
  // click is not the world's).
  template <typename F>
  bool Settled(F done) {
    return FramesUntil([&] { return done() && Form1->TransKind == 0; });
  }
  // What the server received of the given code, in order.
  std::vector<std::string> ReceivedOf(uint8_t code) const {
    std::vector<std::string> got;
    for (const std::string& f : server_->Received())
      if (!f.empty() && uint8_t(f[0]) == code) got.push_back(f);
    return got;
  }
  // The requests of the codes once the server holds `count` of them.
  std::vector<std::string> SentOf(std::vector<uint8_t> codes, size_t count) {
    auto all = [&] {
      std::vector<std::string> got;
      for (const std::string& f : server_->Received())
        if (!f.empty() && std::count(codes.begin(), codes.end(), uint8_t(f[0])) != 0)
          got.push_back(f);
      return got;
    };
    EXPECT_TRUE(FramesUntil([&] { return all().size() >= count; }));
    return all();
  }
  // Frames until the server holds `count` step's ends (20/6): the NPC's service is over.
  bool ServiceEnded(size_t count) {
    return FramesUntil([&] {
      const std::vector<std::string> got = ReceivedOf(20);
      return size_t(std::count(got.begin(), got.end(), std::string("\x14\x06", 2))) >= count;
    });
  }
  // The server's message played: it and a bare reply after it have been read and dispatched,
  // then one more frame shows what they changed.
  void Play(const std::string& body) {
    server_->Reply(body);
    server_->Reply(TBodyBuilder(11, 9));
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes(); }));
    Frame();
  }
  // Frames pass, and the server holds what it held: a later request would have come by now.
  void Idle() {
    for (int i = 0; i < 10; ++i) Frame();
    Application->ProcessMessagesUntil([] { return false; }, 20);
  }
  // A click on the world with the player of the id under the pointer, in the given mouse mode:
  // a frame finds that no window lies under the pointer, the picking finds the player.
  void ClickPlayer(uint8_t mode, int32_t id) {
    Input().Move(300, 200);
    Frame();
    MouseMode = mode;
    HumManage->SetHoverObject(HumManage->IndexOfId(id));
    Input().Press();
    Input().Release();
    MouseMode = 0;
  }
  // A click on a part of a window, a frame letting the pointer's part be found first.
  void ClickOn(const TPx_GrBasic& part, int32_t dx = 8, int32_t dy = 8) {
    const TPoint at = part.GetScreenPos();
    ClickAt(at.X + dx, at.Y + dy);
  }
  // A click at a point of the screen, a frame letting what lies under it be found first.
  void ClickAt(int32_t x, int32_t y) {
    Input().Move(x, y);
    Frame();
    Input().Press();
    Input().Release();
    Frame();
  }
  // A press and release over a part, each in a frame of its own.
  void PressOn(const TPx_GrBasic& part) {
    const TPoint at = part.GetScreenPos();
    Input().Move(at.X + 5, at.Y + 5);
    Frame();
    Input().Press();
    Frame();
    Input().Release();
    Frame();
  }
  void DoubleClickOn(const TPx_GrBasic& part, int32_t dx, int32_t dy) {
    const TPoint at = part.GetScreenPos();
    Input().Move(at.X + dx, at.Y + dy);
    Frame();
    Input().DoubleClick(at.X + dx, at.Y + dy);
    Frame();
  }
  // The panel's text, its wrapped lines joined again.
  static std::string Panel() {
    std::string text = ShownText(*Px_MsgPanel);
    std::erase(text, '\r');
    return text;
  }
  static void ClearPanel() {
    Px_MsgPanel->Hide();
    Px_MsgPanel->Lines.clear();
  }
};
