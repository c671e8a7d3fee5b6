// The money window and the amount dialog over the scripted server's socket:
// each button's refusals in their order, what passes (a picking mode for the
// next click, the stall window, the point shop's and the slot game's
// requests), and the amount dialog's arrows and OK with the bytes of 23/16.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cross_server.h"
#include "core/frame_globals.h"
#include "core/mouse_records.h"
#include "games/slot_form.h"
#include "games/sport_manage.h"
#include "items/money_menu.h"
#include "items/scene_set_table.h"
#include "items/throw_moeny_menu.h"
#include "items/vender_menu.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/player/player.h"

namespace money_menu_test {
namespace {
constexpr int32_t MoneyOwnId = 4001;
// Map numbers for the refusal rows. SetUp gives each a single rule bit: 0x10, 0x20 and 0x40 in
// this order.
constexpr uint16_t SafeTradeBanned = 2001, GeneralTradeBanned = 2002, StallBanned = 2003;

// Each test starts with 500 carried and the money window already open. The tests write straight
// into Player, SportManage, ServerNo and the mouse state, which are shared by the whole program,
// so whatever a test changes there has to be put back.
class MoneyOverSocket : public ItemsSocketTest {
 protected:
  MoneyOverSocket() : ItemsSocketTest(MoneyOwnId) {}
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    // The scene rules are read from the game's working folder: the test gives them here.
    using table_rows::SceneSet;
    // One bit per map lets a row show which bit a button tests: the generals' trade is refused
    // under 0x20 but still passes under 0x10.
    TRecordFileWriter scenes(TFSceneSet::RecordSize);
    scenes.Add(SceneSet(SafeTradeBanned, 0x10, 0, 0));
    scenes.Add(SceneSet(GeneralTradeBanned, 0x20, 0, 0));
    scenes.Add(SceneSet(StallBanned, 0x40, 0, 0));
    FSceneSet->ReadRecords(scenes.Bytes());
    server_->Reply(TBodyBuilder(26, 4).I32(500).I32(0));
    ASSERT_TRUE(Settled([] { return Player->Money == 500; }));
    // Ctrl+G opens the window and, pressed again, shuts it. A test that needs it shut has to press
    // it once more.
    Input().Key('G', ssCtrl);
    ASSERT_TRUE(FramesUntil([] { return Hx_MoneyMenu->Visible; }));
  }
  void TearDown() override {
    // Player may be null when SetUp failed early. The fields put back are those the tests set by
    // hand, and this happens before the base class takes the fixture down.
    if (Player) {
      Player->MapNo = 1;
      Player->RidingMount = 0;
      Player->DemonForm = 0;
      Player->FightState = 0;
      Player->MapMode = 0;
    }
    if (SportManage) SportManage->Kind = 0;
    ItemsSocketTest::TearDown();
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> got;
    // Keeps 23/16 and everything of groups 66 and 72, in order of arrival. The size is tested
    // first so that the second byte exists when it is read. The list covers the whole test, which
    // is why the callers pass totals.
    for (const std::string& f : server_->Received())
      if (f.size() >= 2 && ((uint8_t(f[0]) == 23 && uint8_t(f[1]) == 16) || uint8_t(f[0]) == 66 ||
                            uint8_t(f[0]) == 72))
        got.push_back(f);
    return got;
  }
  std::vector<std::string> SentNow(size_t count) {
    // A wait that runs out is only an EXPECT, and the list comes back as it is. Callers therefore
    // assert its size before they index it.
    EXPECT_TRUE(FramesUntil([&] { return Requests().size() >= count; }));
    return Requests();
  }
  void NothingSentSince(size_t before) {
    // Frames are run first so that a request sent by mistake has time to arrive. The argument is
    // the total since the test began, not the count of the last step.
    Idle();
    EXPECT_EQ(Requests().size(), before) << "nothing is sent";
  }
  // The amount typed into the emptied editor of the amount dialog, and its OK clicked.
  void ThrowTyped(const char* typed) {
    THx_ThrowMoenyMenu& d = *Hx_ThrowMoenyMenu;
    // The old text is removed first so that the typed digits are the whole amount. The panel is
    // cleared only after typing, so a message seen later comes from the OK button.
    d.AmountEditor->SetText("");
    ClickOn(*d.AmountEditor);
    Input().Text(typed);
    Frame();
    ClearPanel();
    ClickOn(*d.OkButton);
  }
};

// What a button does once every check has passed.
enum class TMoneyOutcome { None, Mode9, Mode10, StallWindow, AmountDialog, PointShop, Slot };

struct TMoneyCase {
  const char* name;
  // A member pointer, so a row names a button without holding a window; the loop applies it to
  // Hx_MoneyMenu when it clicks.
  TPx_FixedButton* THx_MoneyMenu::*button;
  // Runs just before the click and sets what should make the button refuse, or nothing for a row
  // that passes.
  std::function<void()> state;
  const char* text;  // the refusal, none when all checks pass
  // Compared only when a refusal text is given; the passing rows leave it at 0.
  int32_t ms;
  TMoneyOutcome outcome;
};

void OnMap(uint16_t map) {
  Player->MapNo = map;
}
void CrossServer() {
  // On this server number the trades, the point shop and the slot game refuse. The table's loop
  // puts the home number back after the row.
  ServerNo = 95;
}

TEST_F(MoneyOverSocket, EachButtonRefusesInItsOrder) {
  using M = THx_MoneyMenu;
  const char* noAbility = "สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว";
  const char* noGenerals = "สถานที่นี้ห้ามซื้อขายขุนพล";
  const char* noSafe = "สถานที่นี้ห้ามซื้อขายแบบปลอดภัย";
  const char* noStall = "ไม่สามารถตั้งแผงที่นี่";
  const char* riding = "เวลาขี่ม้าไม่สามารถตั้งแผง!ในเวลาขี่ม้าไม่สามารถตั้งแผง";
  // A row that sets two causes shows which check comes first: riding and transformed together give
  // the riding text. The order is map 10701, riding, transformation, bit 0x40 for the stall; map
  // 10701, fight, cross-server for the point shop; fight, then cross-server for the slot game,
  // which opens on map 10701 as its last row shows.
  const TMoneyCase cases[] = {
      {"throw on 10701", &M::ThrowButton, [] { OnMap(10701); }, noAbility, 1200,
       TMoneyOutcome::None},
      {"throw", &M::ThrowButton, [] {}, nullptr, 0, TMoneyOutcome::AmountDialog},
      {"generals on 10701 before the cross-server", &M::TradeGeneralsButton,
       [] { OnMap(10701), CrossServer(); }, noAbility, 1200, TMoneyOutcome::None},
      {"generals on a cross-server", &M::TradeGeneralsButton, CrossServer, noGenerals, 1200,
       TMoneyOutcome::None},
      {"generals where bit 0x20 forbids", &M::TradeGeneralsButton,
       [] { OnMap(GeneralTradeBanned); }, noGenerals, 1200, TMoneyOutcome::None},
      {"generals where only bit 0x10 forbids", &M::TradeGeneralsButton,
       [] { OnMap(SafeTradeBanned); }, nullptr, 0, TMoneyOutcome::Mode10},
      {"things on 10701", &M::TradeThingsButton, [] { OnMap(10701); }, noAbility, 1200,
       TMoneyOutcome::None},
      {"things on a cross-server", &M::TradeThingsButton, CrossServer, noSafe, 1200,
       TMoneyOutcome::None},
      {"things where bit 0x10 forbids", &M::TradeThingsButton, [] { OnMap(SafeTradeBanned); },
       noSafe, 1200, TMoneyOutcome::None},
      {"things", &M::TradeThingsButton, [] {}, nullptr, 0, TMoneyOutcome::Mode9},
      {"stall on 10701 before riding", &M::StallButton,
       [] { OnMap(10701), Player->RidingMount = 1; }, noAbility, 1200, TMoneyOutcome::None},
      {"stall riding before the transformation", &M::StallButton,
       [] { Player->RidingMount = 1, Player->DemonForm = 1; }, riding, 1500, TMoneyOutcome::None},
      {"stall transformed", &M::StallButton, [] { Player->DemonForm = 1, OnMap(StallBanned); },
       "กำลังใช้ปาโต้มาร", 1200, TMoneyOutcome::None},
      {"stall where bit 0x40 forbids", &M::StallButton, [] { OnMap(StallBanned); }, noStall, 1200,
       TMoneyOutcome::None},
      {"stall", &M::StallButton, [] {}, nullptr, 0, TMoneyOutcome::StallWindow},
      {"point shop on 10701", &M::PointShopButton, [] { OnMap(10701), Player->FightState = 1; },
       noAbility, 1200, TMoneyOutcome::None},
      {"point shop in a fight before the cross-server", &M::PointShopButton,
       [] { Player->FightState = 1, CrossServer(); }, "ในระหว่างการต่อสู้ไม่สามารถซื้อไอเท็มจำลอง", 1200,
       TMoneyOutcome::None},
      {"point shop on a cross-server", &M::PointShopButton, CrossServer,
       "ใน Server ไร้เขตไม่สามารถใช้ความสามารถนี้", 1200, TMoneyOutcome::None},
      {"point shop", &M::PointShopButton, [] {}, nullptr, 0, TMoneyOutcome::PointShop},
      {"slot game in a fight", &M::SlotButton, [] { Player->FightState = 1, CrossServer(); },
       "ระหว่างต่อสู้เปิดวงล้อแห่งโชคไม่ได้", 2000, TMoneyOutcome::None},
      {"slot game on a cross-server", &M::SlotButton, CrossServer, "Server นี้ใช้วงล้อแห่งโชคไม่ได้", 2000,
       TMoneyOutcome::None},
      {"slot game on 10701", &M::SlotButton, [] { OnMap(10701); }, nullptr, 0, TMoneyOutcome::Slot},
  };
  // The stall button shows for a player with the trading technique.
  Hx_MoneyMenu->StallButton->SetVisible(true);
  // The cross-server rows overwrite the global number, so it is kept here for the end of each row.
  const uint8_t homeServer = ServerNo;
  size_t sent = 0;
  for (const TMoneyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearPanel();
    // Windows opened by an earlier row are hidden, so a visible one can only come from this row's
    // click.
    Hx_ThrowMoenyMenu->Hide();
    Hx_VenderMenu->Hide();
    Nz_Slotform->Hide();
    // A picking mode left by an earlier row would wait for the next click and would also pass for
    // this row's result.
    MouseMode = 0;
    MouseInfo->SetWorldCursor(0);
    c.state();
    ClickOn(*(Hx_MoneyMenu->*c.button));
    const TMoneyOutcome o = c.outcome;
    if (c.text) {
      EXPECT_EQ(Panel(), cp874(c.text));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, uint32_t(c.ms));
    } else {
      EXPECT_EQ(Panel(), "");
    }
    // Rows without a picking mode must leave 0, so a button that starts picking and then refuses
    // would fail here.
    EXPECT_EQ(MouseMode, o == TMoneyOutcome::Mode9 ? 9 : o == TMoneyOutcome::Mode10 ? 10 : 0);
    if (o == TMoneyOutcome::Mode9 || o == TMoneyOutcome::Mode10)
      EXPECT_EQ(MouseInfo->WorldCursor, 2);
    EXPECT_EQ(Hx_ThrowMoenyMenu->Visible, o == TMoneyOutcome::AmountDialog);
    EXPECT_EQ(Hx_VenderMenu->Visible, o == TMoneyOutcome::StallWindow);
    EXPECT_EQ(Nz_Slotform->Visible, o == TMoneyOutcome::Slot);
    if (o == TMoneyOutcome::PointShop || o == TMoneyOutcome::Slot) {
      // The total is raised first, then waited for. Both requests are only code and sub-code: 66/3
      // for the point shop and 72/5 for the slot game.
      const std::vector<std::string> got = SentNow(++sent);
      ASSERT_EQ(got.size(), sent);
      EXPECT_EQ(got.back(), o == TMoneyOutcome::PointShop ? std::string("\x42\x03", 2)
                                                          : std::string("\x48\x05", 2));
    } else {
      NothingSentSince(sent);
    }
    ServerNo = homeServer;
    Player->MapNo = 1;
    Player->RidingMount = Player->DemonForm = Player->FightState = 0;
  }
  MouseMode = 0;
}

TEST_F(MoneyOverSocket, TheWindowStaysShutInTheWaterBattle) {
  // SetUp left the window open, so this first press shuts it; the press that matters is the one
  // after MapMode is set.
  Input().Key('G', ssCtrl);
  ASSERT_TRUE(FramesUntil([] { return !Hx_MoneyMenu->Visible; }));
  Player->MapMode = 2;
  ClearPanel();
  Input().Key('G', ssCtrl);
  Frame();
  EXPECT_FALSE(Hx_MoneyMenu->Visible);
  EXPECT_EQ(Panel(), cp874("ความสามารถนี้ขณะรบทางน้ำใช้ไม่ได้"));
}

TEST_F(MoneyOverSocket, TheAmountDialogStepsFromTenAndThrowsTenOrMore) {
  ClickOn(*Hx_MoneyMenu->ThrowButton);
  THx_ThrowMoenyMenu& d = *Hx_ThrowMoenyMenu;
  // Asserted because the clicks below need the dialog on the screen. It opens with 10, the
  // smallest amount that can be thrown.
  ASSERT_TRUE(d.Visible);
  EXPECT_EQ(d.AmountEditor->Text, "10");
  ClickOn(*d.DownArrow, 4, 4);
  EXPECT_EQ(d.AmountEditor->Text, "10") << "the arrow never leads below 10";
  ClickOn(*d.UpArrow, 4, 4);
  EXPECT_EQ(d.AmountEditor->Text, "11");
  ClickOn(*d.DownArrow, 4, 4);
  EXPECT_EQ(d.AmountEditor->Text, "10");

  // Typed amounts: 9 sends nothing and says nothing.
  ClickOn(*d.AmountEditor);
  d.AmountEditor->SetText("");
  Input().Text("9");
  Frame();
  ClearPanel();
  ClickOn(*d.OkButton);
  EXPECT_EQ(Panel(), "");
  // The total is still 0 here: neither the arrows nor the 9 have sent anything.
  NothingSentSince(0);

  ThrowTyped("10");
  std::vector<std::string> got = SentNow(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(23, 16).U32(10).Bytes());
  EXPECT_TRUE(d.Visible) << "a sent request leaves the dialog open";

  // More than the money: the money check comes before the place's.
  Player->MapNo = 10701;
  // Two causes at once: 501 is more than the 500 carried, and the map refuses as well. The money
  // text must win. With 500, exactly all of the money, the first check passes and the map's text
  // appears.
  d.AmountEditor->SetText("501");
  ClickOn(*d.OkButton);
  EXPECT_EQ(Panel(), cp874("เงินทองบนตัวไม่พอ"));
  ClearPanel();
  d.AmountEditor->SetText("500");
  ClickOn(*d.OkButton);
  EXPECT_EQ(Panel(), cp874("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว"));
  Player->MapNo = 1;
  // A mini-game refuses first.
  ClearPanel();
  // The editor still holds 500 and the map is back to 1, so this setting alone brings the refusal.
  SportManage->Kind = 1;
  ClickOn(*d.OkButton);
  EXPECT_EQ(Panel(), cp874("ขณะนี้งดใช้ Function นี้"));
  SportManage->Kind = 0;
  // Not a number: the editor shows 0.
  d.AmountEditor->SetText("99999999999");
  ClickOn(*d.OkButton);
  EXPECT_EQ(d.AmountEditor->Text, "0");
  NothingSentSince(1);
  // The cancel button hides the dialog.
  ClickOn(*d.CancelButton);
  EXPECT_FALSE(d.Visible);
}
// A rich player types the amounts at the edge of what any money editor takes: nine digits' worth
// goes out, ten million counts as no amount at all.
TEST_F(MoneyOverSocket, TheAmountDialogRefusesTenMillionOrMore) {
  // With 20000000 carried, the check against the player's money cannot be what stops either
  // amount, and the empty panel confirms it.
  server_->Reply(TBodyBuilder(26, 4).I32(20000000).I32(0));
  ASSERT_TRUE(Settled([] { return Player->Money == 20000000; }));
  ClickOn(*Hx_MoneyMenu->ThrowButton);
  THx_ThrowMoenyMenu& d = *Hx_ThrowMoenyMenu;
  ASSERT_TRUE(d.Visible);
  for (const char* typed : {"10000000", "20000000"}) {
    SCOPED_TRACE(typed);
    ThrowTyped(typed);
    EXPECT_EQ(d.AmountEditor->Text, "0");
    EXPECT_EQ(Panel(), "");
    NothingSentSince(0);
  }
  // One below the refused 10000000. It is typed into the same dialog, which has stayed open
  // through both refusals, and becomes the first request of the test.
  ThrowTyped("9999999");
  const std::vector<std::string> got = SentNow(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(23, 16).U32(9999999).Bytes());
}
}  // namespace
}  // namespace money_menu_test
