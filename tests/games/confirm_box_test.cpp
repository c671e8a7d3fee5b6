// The confirm box, the debug get-item window and the debug item menu on the main window over
// the scripted server's socket: a press in the scene during a work asks about it and walks
// nowhere, the answers send what the own player's stop routines send, and the debug windows'
// clicks and keys reach the server as their bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/bee_menu.h"
#include "games/debug_get_item.h"
#include "games/thing_menu.h"
#include "hud/debug_menu.h"
#include "platform/codepage.h"
#include "tests/games/services_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "ui/button.h"
#include "world/player/player.h"

namespace confirm_box_test {
namespace {
// Of the staff's rights class 2, which may ask the server for items (function 70).
constexpr int32_t ConfirmOwnId = 7;
constexpr uint16_t ConfirmHerb = 21101;

class ConfirmBox : public ServicesTest {
 protected:
  ConfirmBox() : ServicesTest(ConfirmOwnId) {}
  // The skins of the debug windows' buttons, which take a click where their picture is drawn.
  void Prepare() override {
    ServicesTest::Prepare();
    const std::vector<uint8_t> pack = EncodePack({
        {"btn_module.bmp", EncodeSolidBmp(70, 25, 0x606060)},
        {"form_module.bmp", EncodeSolidBmp(200, 180, 0x405060)},
        {"editorBG.bmp", EncodeSolidBmp(50, 20, 0x202020)},
    });
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    ServicesTest::SetUp();
    if (HasFatalFailure()) return;
    // The map's fade-in is over: a press is the world's.
    ASSERT_TRUE(Settled([] { return !Px_MsgPanel->Visible; }));
  }
  void TearDown() override {
    if (Player) {
      Player->WorkKind = Player->BuildKind = Player->FeatherKind = 0;
      Player->GrillState = Player->ActionRunning = Player->ActionKind = 0;
      Player->AutoWalking = 0;
    }
    ServicesTest::TearDown();
  }
  // A press on the map where no window lies, with the given button.
  void PressScene(TMouseButton button) {
    Input().Move(100, 450);
    Frame();
    Input().Press(button);
    Input().Release(button);
    Frame();
  }
  static std::string Asked() {
    std::string text = ShownText(*Hx_BeeMenu);
    std::erase(text, '\r');
    return text;
  }
  void AnswerBox(bool ok) {
    ASSERT_TRUE(Hx_BeeMenu->Visible);
    ASSERT_TRUE(FramesUntil([] { return Hx_BeeMenu->Opened; }));
    ClickOn(ok ? *Hx_BeeMenu->OkButton : *Hx_BeeMenu->CancelButton);
    EXPECT_TRUE(FramesUntil([] { return !Hx_BeeMenu->Visible; }));
  }
  // Every request since the last look but the keep-alives, once a fence sent after them has
  // come.
  std::vector<std::string> AllRequests() {
    const std::vector<std::string> all = ReceivedUpToFence([](const std::string&) { return true; });
    std::vector<std::string> got;
    for (size_t i = seen_; i < all.size(); ++i)
      if (all[i].size() >= 2 && !(uint8_t(all[i][0]) == 11 && uint8_t(all[i][1]) == 9))
        got.push_back(all[i]);
    seen_ = all.size();
    return got;
  }
  // Of them, the work requests (codes 23 and 39), without the pose the character takes.
  std::vector<std::string> WorkRequests() {
    std::vector<std::string> got;
    for (const std::string& b : AllRequests())
      if (uint8_t(b[0]) == 23 || uint8_t(b[0]) == 39) got.push_back(b);
    return got;
  }
  // Of them, those of (code, sub).
  std::vector<std::string> NewOf(uint8_t code, uint8_t sub) {
    std::vector<std::string> got;
    for (const std::string& b : AllRequests())
      if (uint8_t(b[0]) == code && uint8_t(b[1]) == sub) got.push_back(b);
    return got;
  }
  size_t seen_ = 0;
};

struct TWorkCase {
  const char* name;
  std::function<void(TPlayer&)> set;
  const char* question;
  std::string sent;  // what OK sends
};

TEST_F(ConfirmBox, APressDuringAWorkAsksOnlyTheFirstWorkAndWalksNowhere) {
  const std::vector<TWorkCase> cases{
      {"resource work and grilling: the production only",
       [](TPlayer& p) {
         p.WorkKind = 2;
         p.GrillState = 1;
       },
       "ยืนยันหยุดการผลิต?", std::string("\x27\x32", 2)},
      {"army production", [](TPlayer& p) { p.BuildKind = 1; }, "ยืนยันหยุดการสร้าง?",
       std::string("\x27\x33", 2)},
      {"feathers", [](TPlayer& p) { p.FeatherKind = 1; }, "ยืนยันยุติการผลิตขนนก?",
       std::string("\x27\x36", 2)},
      {"grilling", [](TPlayer& p) { p.GrillState = 1; }, "ต้องการหยุดย่างเนื้อหรือ?",
       std::string("\x17\x35", 2)},
      {"wood cutting",
       [](TPlayer& p) {
         p.ActionRunning = 1;
         p.ActionKind = 1;
       },
       "ยกเลิกตัดไม้?", std::string("\x17\x35", 2)},
      {"medicine grinding",
       [](TPlayer& p) {
         p.ActionRunning = 1;
         p.ActionKind = 2;
       },
       "ยกเลิกบดยา?", std::string("\x17\x35", 2)},
      {"another work (0)",
       [](TPlayer& p) {
         p.ActionRunning = 1;
         p.ActionKind = 0;
       },
       "ยกเลิกการกระทำปัจจุบัน?", std::string("\x17\x35", 2)},
      {"another work (3)",
       [](TPlayer& p) {
         p.ActionRunning = 1;
         p.ActionKind = 3;
       },
       "ยกเลิกการกระทำปัจจุบัน?", std::string("\x17\x35", 2)},
  };
  AllRequests();
  for (const TWorkCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*Player);
    const int32_t x = Player->X, y = Player->Y;
    PressScene(mbLeft);
    EXPECT_EQ(Asked(), cp874(c.question));
    EXPECT_EQ(Player->X, x);
    EXPECT_EQ(Player->Y, y);
    // Cancel sends nothing and changes no flag.
    const auto flags = [] {
      const TPlayer& p = *Player;
      return std::vector<int>{p.WorkKind,   p.BuildKind,     p.FeatherKind,
                              p.GrillState, p.ActionRunning, p.ActionKind};
    };
    const std::vector<int> before = flags();
    AnswerBox(false);
    EXPECT_TRUE(AllRequests().empty()) << "Cancel";
    EXPECT_EQ(flags(), before);
    PressScene(mbLeft);
    AnswerBox(true);
    EXPECT_EQ(WorkRequests(), (std::vector<std::string>{c.sent}));
    Player->WorkKind = Player->BuildKind = Player->FeatherKind = 0;
    Player->GrillState = Player->ActionRunning = Player->ActionKind = 0;
  }
}

TEST_F(ConfirmBox, OnlyARightPressAsksAboutTheAutomaticWalk) {
  AllRequests();
  // The server's automatic walk of five minutes.
  server_->Reply(TBodyBuilder(23, 39).U8(5));
  ASSERT_TRUE(Settled([] { return Player->AutoWalking == 1; }));
  PressScene(mbLeft);
  EXPECT_FALSE(Hx_BeeMenu->Visible) << "a left press";
  PressScene(mbRight);
  EXPECT_EQ(Asked(), cp874("จะยกเลิกการเดินอัตโนมัติหรือไม่"));
  AnswerBox(false);
  EXPECT_EQ(Player->AutoWalking, 1);
  EXPECT_TRUE(AllRequests().empty());
  PressScene(mbRight);
  AnswerBox(true);
  EXPECT_EQ(Player->AutoWalking, 0);
  EXPECT_EQ(AllRequests(), (std::vector<std::string>{TBodyBuilder(23, 48)}));
}

TEST_F(ConfirmBox, TheGetItemWindowSendsItsEditorsLowSixteenBits) {
  Ko_DebugMenu->Show();
  Frame();
  const TPx_Button* open = Ko_DebugMenu->ButtonOf(cp950("得物品"));
  ASSERT_NE(open, nullptr);
  ClickOn(*open, 10, 10);
  THx_DebugGetItem& w = *Hx_DebugGetItem;
  ASSERT_TRUE(w.Visible);
  Ko_DebugMenu->Hide();
  AllRequests();
  ClickOn(*w.SendButton, 10, 10);
  EXPECT_EQ(NewOf(23, 4), (std::vector<std::string>{TBodyBuilder(23, 4).U16(10008).U16(2)}));
  // Typed into the editors: the window stays open for the next request.
  ClickOn(w.IdEditor, 10, 10);
  Input().Key(35);  // End, then the backspaces
  for (int i = 0; i < 6; ++i) Input().Key(8);
  Frame();
  EXPECT_EQ(w.IdEditor.Text, "");
  Input().Text("70000");
  Frame();
  EXPECT_EQ(w.IdEditor.Text, "70000");
  ClickOn(*w.SendButton, 10, 10);
  ClickOn(*w.SendButton, 10, 10);
  const std::string twice = std::string("\x17\x04\x70\x11\x02\x00", 6);
  EXPECT_EQ(NewOf(23, 4), (std::vector<std::string>{twice, twice}));
  // No whole number, nothing sent.
  ClickOn(w.CountEditor, 10, 10);
  Input().Key(35);
  for (int i = 0; i < 3; ++i) Input().Key(8);
  Frame();
  EXPECT_EQ(w.CountEditor.Text, "");
  ClickOn(*w.SendButton, 10, 10);
  EXPECT_TRUE(NewOf(23, 4).empty());
  ClickOn(*w.CloseButton, 10, 10);
  EXPECT_FALSE(w.Visible);
}

TEST_F(ConfirmBox, TheItemMenuThrowsOnePieceAndWithAnEmptyBagOnlyCloses) {
  // Nothing of the game grants the item menu's right: a developer opens it.
  THx_ThingMenu& w = *Hx_ThingMenu;
  w.Show();
  Frame();
  EXPECT_TRUE(w.ItemList.Lines.empty());
  ClickOn(w.ItemList, 20, 10);
  EXPECT_TRUE(AllRequests().empty());
  ClickOn(*w.CloseButton, 10, 10);
  EXPECT_FALSE(w.Visible);

  const uint8_t slot = Give(ConfirmHerb);
  AllRequests();
  w.Show();
  Frame();
  EXPECT_EQ(w.ItemList.Lines, (std::vector<std::string>{"goods1"}));
  ClickOn(w.ItemList, 20, 8);
  const std::vector<std::string> thrown = NewOf(23, 3);
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_EQ(uint8_t(thrown[0][2]), slot);
}
}  // namespace
}  // namespace confirm_box_test
