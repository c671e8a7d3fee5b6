// The text fields of the trade window, the money bank and the generals window, played as a
// player plays them over the scripted server's socket: one click on the field's text gives it
// the keyboard, also when the pointer moved there and pressed between two frames (as an X
// server sends a move and a press in one batch); the digits or letters typed land where the
// caret stands (at the end of a right-aligned amount, before the name of a field opened for
// renaming), and the server receives them. With the same windows open, keys typed while no
// field has the keyboard go into the chat bar, and Enter sends them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "hud/input_bar.h"
#include "hud/team_form.h"
#include "items/money_account_form.h"
#include "items/trade_menu.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/npc_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace editor_clicks_socket_test {
namespace {
constexpr int32_t ClicksOwnId = 4301, ClicksTraderId = 3007;
constexpr uint16_t ClicksGeneralId = 20011;

class EditorClicks : public ItemsSocketTest {
 protected:
  EditorClicks() : ItemsSocketTest(ClicksOwnId) {}
  void Prepare() override {
    NpcEntry zhao;
    zhao.npcId = ClicksGeneralId;
    zhao.name = "Zhao";
    zhao.kind = 4;
    zhao.look = 301;
    zhao.level = 30;
    const std::vector<uint8_t> file = NpcFile({zhao});
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(26, 4).I32(1500).I32(0));
    server_->Reply(TBodyBuilder(29, 4).I32(200));
    TLookMessage trader;
    trader.Id = ClicksTraderId;
    trader.MapNo = 1;
    trader.X = 460;
    trader.Y = 300;
    trader.Name = "Trader";
    server_->Reply(OtherEnterMessage(trader));
    server_->Reply(TBodyBuilder(15, 1).I32(ClicksOwnId).U8(1).U32(ClicksGeneralId).U8(1));
    ASSERT_TRUE(Settled([] {
      return HumManage->IndexOfId(ClicksTraderId) != 0 && Player->Money == 1500 &&
             Player->BankMoney == 200 && Player->Followers[1] &&
             Player->Followers[1]->Id == ClicksGeneralId;
    }));
    ASSERT_TRUE(Px_InputBar->Visible);
  }

  // The window of a case shown, by the server's message or by the chat bar's generals button.
  template <typename Case>
  void Open(const Case& c) {
    if (c.openedBy.empty())
      ClickOn(Px_InputBar->FunctionButtons[0]);
    else
      server_->Reply(c.openedBy);
    const TPx_GrBasic& w = c.window();
    ASSERT_TRUE(FramesUntil([&] { return w.Visible; }));
  }
  void Key(uint16_t vk) {
    Input().Key(vk);
    Frame();
  }
  // The pointer away from every window, and a frame that has looked there.
  void PointerAway() {
    Input().Move(790, 590);
    Frame();
  }
  // The move onto the point and the click, with no frame between them.
  void ClickInOneGo(TPoint at) {
    Input().Move(at.X, at.Y);
    Input().Press();
    Input().Release();
  }
  std::vector<std::string> ChatLines() const { return ReceivedOf(2); }
};

// The middle of the first character of a field's text (left-aligned) or of its last
// (right-aligned), on the screen.
TPoint OnTheText(const TPx_Editor& e) {
  const TPoint o = e.GetOrigin();
  const int32_t x = e.Alignment == 2 ? e.TextX - e.CharWidth / 2 : e.TextX + e.CharWidth / 2;
  return {o.X + x, o.Y + e.TextY + e.LineHeight / 2};
}

// A point of the window's own background, clear of its parts: the middle of its bottom edge.
TPoint OnTheBackground(const TPx_GrBasic& w) {
  const TPoint at = w.GetScreenPos();
  return {at.X + w.Width / 2, at.Y + w.Height - 6};
}

struct TFieldCase {
  const char* name;
  std::string openedBy;  // the server's message that opens the window; empty: the bar's button
  std::function<TPx_GrBasic&()> window;
  std::function<TPx_Editor&()> field;
  const char* typed;
  const char* shown;                               // the field's text after the typing
  std::function<const TPx_GrBasic*()> sendButton;  // none: Enter sends
  std::string request;                             // what the server receives
};

std::vector<TFieldCase> FieldCases() {
  return {
      {"trade money", TBodyBuilder(25, 1).I32(ClicksTraderId),
       []() -> TPx_GrBasic& { return *Hx_TradeMenu; },
       []() -> TPx_Editor& { return *Hx_TradeMenu->OwnMoney; }, "100", "0100",
       [] { return Hx_TradeMenu->BothOkButton; }, TBodyBuilder(25, 2).I32(100).Bytes()},
      {"money bank deposit", TBodyBuilder(29, 5),
       []() -> TPx_GrBasic& { return *MoneyAccountForm; },
       []() -> TPx_Editor& { return *MoneyAccountForm->DepositEditor; }, "300", "0300",
       [] { return MoneyAccountForm->DepositButton; }, TBodyBuilder(29, 2).I32(300).Bytes()},
      {"generals rename", "", []() -> TPx_GrBasic& { return *Px_TeamForm; },
       []() -> TPx_Editor& { return Px_TeamForm->NameEditors[0]; }, "Nu", "NuZhao",
       []() -> const TPx_GrBasic* { return nullptr; }, std::string("\x0F\x06\x01NuZhao", 9)},
  };
}

TEST_F(EditorClicks, OneClickOnAFieldsTextGivesItTheKeys) {
  for (const TFieldCase& c : FieldCases()) {
    SCOPED_TRACE(c.name);
    Open(c);
    if (HasFatalFailure()) return;
    TPx_Editor& field = c.field();
    PointerAway();
    ClickInOneGo(OnTheText(field));
    Input().Text(c.typed);
    Frame();
    EXPECT_EQ(Px_HInputDevice->FFocusedObject, &field);
    EXPECT_EQ(field.Text, c.shown);
    EXPECT_EQ(Px_InputBar->LineEditor.Text, "") << "nothing went into the chat bar";
    const size_t before = server_->Received().size();
    if (const TPx_GrBasic* button = c.sendButton())
      ClickOn(*button);
    else
      Key(vkReturn);
    ASSERT_TRUE(FramesUntil([&] { return server_->Received().size() > before; }));
    EXPECT_EQ(server_->Received()[before], c.request);
  }
}

TEST_F(EditorClicks, KeysWithNoFieldFocusedGoIntoTheChatBarAndEnterSendsThem) {
  for (const TFieldCase& c : FieldCases()) {
    SCOPED_TRACE(c.name);
    Open(c);
    if (HasFatalFailure()) return;
    TPx_GrBasic& window = c.window();
    PointerAway();
    ClickInOneGo(OnTheBackground(window));
    Frame();
    const std::string line = std::string("hi ") + c.typed;
    Input().Text(line);
    Frame();
    EXPECT_EQ(Px_InputBar->LineEditor.Text, line);
    EXPECT_EQ(c.field().Text.find(c.typed), std::string::npos) << "the field took none of it";
    const size_t before = ChatLines().size();
    Key(vkReturn);
    ASSERT_TRUE(FramesUntil([&] { return ChatLines().size() > before; }));
    const std::string sent = ChatLines()[before];
    EXPECT_EQ(sent.substr(sent.size() - line.size()), line) << TScriptedServer::Hex(sent);
    EXPECT_TRUE(window.Visible);
  }
}
}  // namespace
}  // namespace editor_clicks_socket_test
