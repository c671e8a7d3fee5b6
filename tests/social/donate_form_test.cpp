// The army's donation window and siege-cart bank on the client entered over the scripted
// server's socket: opened from the army window's resources and weapons pages, bag stacks
// chosen and money typed by injected clicks and keys, the gains read back from the display,
// and the donation, take-out and put-in requests checked as bytes at the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hud/input_bar.h"
#include "items/rank_table.h"
#include "items/trade_fnpc_menu.h"
#include "items/trade_menu.h"
#include "platform/codepage.h"
#include "platform/text_output.h"
#include "social/army_form.h"
#include "social/army_weapon_bank.h"
#include "social/city_manage.h"
#include "social/donate_form.h"
#include "social/organ_manage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace donate_form_test {
namespace {
// Leads the army in the tests where the local player is only a member. Its merit of 5 keeps it
// apart from the player's 321.
constexpr uint32_t DonateCommanderId = 6300;
constexpr uint16_t DonateVkBack = 8;
constexpr int32_t ArmyNo = 21, OwnMerit = 321;
// Items of the fixture: two plain goods, two siege carts, and goods the window never offers.
constexpr uint16_t Herb = 330, Ore = 331, Cart = 53011, ListedCart = 10505, ListedHerb = 19209,
                   Banner = 332, Trinket = 333;

// An item record with the donation's type, kind and value bytes.
TRecordBuilder DonateItem(uint16_t id, const std::string& name, uint8_t type, uint8_t kind,
                          uint8_t value) {
  // Kind(9) is the same for every item here. The kind that decides a donation is the separate byte
  // at offset 46, with the value beside it at 47.
  TRecordBuilder row = table_rows::Item(id).Name(name).Picture(12).Kind(9).Category(type);
  row.U8(46, kind).U8(47, value);
  return row;
}

class DonateWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures = {
        {"panel16.bmp", EncodeSolidBmp(120, 20, 0x101010)},
        {"form_Donate.bmp", EncodeSolidBmp(422, 325, hud_colours::Form)},
        {"12.bmp", EncodeSolidBmp(32, 32, 0x00C0C0)},
    };
    // These controls share one solid picture, so a click lands by the control's place on the
    // screen and not by its artwork.
    for (const std::string name :
         {"Btn_ArmyMail", "btn_Resource", "btn_weaponry", "btn_ensign", "btn_Donate",
          "btn_weaponBank", "Arrow_L2", "Arrow_R2", "btn_059", "Btn_OK", "Btn_cancel",
          "btn_Bank_Gold_L", "btn_Bank_Gold_R"})
      pictures.push_back({name + ".bmp", EncodeSolidBmp(70, 30, hud_colours::Button)});
    for (int32_t i = 1; i <= 6; ++i)
      pictures.push_back({"Btn_ArmyMain" + std::to_string(i) + ".bmp",
                          EncodeSolidBmp(70, 25, hud_colours::Button)});
    pictures.push_back({"panel18.bmp", EncodeSolidBmp(50, 50, hud_colours::Form)});
    WritePictures(pictures);
    // Twenty ranks, "rank1" to "rank20", fill the table that SetUp loads.
    TRecordFileWriter ranks(TFRank::RecordSize);
    for (int32_t r = 1; r <= 20; ++r) ranks.Add(table_rows::Rank("rank" + std::to_string(r), 0));
    folder_.Write("Data/Rank.Dat", ranks.Bytes());
    folder_.Write("Data/Item.Dat", table_rows::ItemFile()
                                       .Add(DonateItem(Herb, "herb", 0, 10, 5))
                                       .Add(DonateItem(Ore, "ore", 0, 3, 7))
                                       .Add(DonateItem(Cart, "cart", 53, 0, 0))
                                       .Add(DonateItem(ListedCart, "old cart", 53, 0, 0))
                                       .Add(DonateItem(ListedHerb, "tea", 0, 10, 5))
                                       .Add(DonateItem(Banner, "banner", 20, 10, 5))
                                       .Add(DonateItem(Trinket, "trinket", 0, 9, 5))
                                       .Bytes());
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so it has to be looked for
    // here before the fixture is used further.
    if (HasFatalFailure()) return;
    // The working folder is moved to the test's folder first, and the rank table is read after
    // that.
    working_.emplace(folder_.Path());
    ASSERT_NE(FRank, nullptr);
    FRank->LoadFromFile();
  }
  void TearDown() override {
    // The working folder is given back before the base class takes the rest of the fixture down.
    working_.reset();
    HudWorldTest::TearDown();
  }
  std::optional<ScopedWorkingFolder> working_;

  // The army Lions with the local player as a member of the given merit, or as commander.
  void JoinArmy(bool commander = false) {
    // Two messages are needed. The member list brings the leader and the player's merit, and 39/9
    // then puts the player into army 21. The leader stands first in the list in both variants.
    TArmyInfoFixture army;
    army.Name = "Lions";
    if (commander) {
      army.Entries = {TArmyMemberFixture{.Id = uint32_t(OwnId), .Name = "Me", .Merit = OwnMerit}};
    } else {
      army.Entries = {TArmyMemberFixture{.Id = DonateCommanderId, .Name = "Head", .Merit = 5},
                      TArmyMemberFixture{.Id = uint32_t(OwnId), .Name = "Me", .Merit = OwnMerit}};
    }
    const uint32_t head = commander ? uint32_t(OwnId) : DonateCommanderId;
    Deliver(ArmyInfoBody(army), [head] { return Player->ArmyLeaderId == head; });
    Deliver(TBodyBuilder(39, 9).I32(OwnId).I32(ArmyNo).LText("Lions").U8(0),
            [] { return Player->OrganId == ArmyNo; });
  }
  // Reply 23/6: pieces into the bag's first free slot or onto their stack.
  void Give(uint16_t id, uint16_t count, uint8_t slot) {
    // The message carries no slot. The slot argument is the caller's forecast of where the stack
    // lands and serves only the wait, so stacks given to an empty bag have to be counted from 1 in
    // the order they are given.
    Deliver(TBodyBuilder(23, 6).U16(id).U16(count).U8(0).U8(0).U8(100).U8(0).U32(0),
            [=] { return Player->Bag[slot].Id == id; });
  }
  void GiveMoney(int32_t money) {
    Deliver(TBodyBuilder(26, 4).I32(money).I32(0), [=] { return Player->Money == money; });
  }
  void ArmyResource(uint8_t key, int32_t value) {
    // If the resource already has this value the condition holds before the message is read.
    // Neighbouring money cases do repeat an amount, and the value is right either way.
    Deliver(TBodyBuilder(39, 21).U8(key).I32(value),
            [=] { return OrganManage->Resources[key] == value; });
  }
  // City 1 held by the army with development 2 (bonus 0.5) in every kind.
  void HoldCity() {
    // The owner and the development come in separate messages. With both in place a donation gains
    // half again, so 2400 becomes 3600. Without this call the gain equals what is given.
    TBodyBuilder owners(41, 5);
    owners.U8(1).U8(2).U8(0).LText("Lions");
    for (int k = 0; k < 8; ++k) owners.U32(0);
    owners.U32(ArmyNo).LText("").U32(0);
    Deliver(owners, [] { return CityManage->Cities[1].OwnerArmyId == uint32_t(ArmyNo); });
    Deliver(TBodyBuilder(41, 52).U8(1).U8(2).U8(2).U8(2).U8(2).U8(2).U8(2),
            [] { return CityManage->Cities[1].Development[5] == 2; });
  }
  // A fatal assertion ends only the function it stands in, so the callers wrap this in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void PressArmyButton() {
    Frame();
    ClickOn(Px_InputBar->FunctionButtons[5]);
    ASSERT_TRUE(Px_ArmyForm->Visible);
  }
  // Whether the window opened is left to the caller, and each one asserts it right after the call.
  // Tab 1 is the resources page that holds the donate button.
  void OpenDonation() {
    ASSERT_NO_FATAL_FAILURE(PressArmyButton());
    ClickOn(Px_ArmyForm->TabButtons[1]);
    ClickOn(Px_ArmyForm->DonateButton);
    Frame();
  }
  // Tab 2 is the weapons page. The bank's button is asserted before the click, so a hidden button
  // fails here and not as a bank that did not open.
  void OpenBank() {
    ASSERT_NO_FATAL_FAILURE(PressArmyButton());
    ClickOn(Px_ArmyForm->TabButtons[2]);
    ASSERT_TRUE(Px_ArmyForm->WeaponBankButton.Visible);
    ClickOn(Px_ArmyForm->WeaponBankButton);
    Frame();
    ASSERT_TRUE(Px_ArmyWeaponBank->Visible);
  }
  // The editor's text replaced by typed digits.
  void Type(TPx_Editor& editor, const std::string& digits) {
    // The click gives the editor the keyboard. Two more backspaces than the text has bytes are
    // sent, five for "501", and a frame runs before the digits so that they go into an emptied
    // editor.
    ClickOn(editor);
    for (size_t i = 0; i < editor.Text.size() + 2; ++i) Input().Key(DonateVkBack);
    Frame();
    Input().Text(digits);
    Frame();
  }
  std::vector<std::string> Sent(uint8_t sub) {
    std::vector<std::string> kept;
    // Bodies of fewer than two bytes are passed over before the sub code is read. The cast keeps
    // the comparison right where char is signed.
    for (const std::string& b : SentSinceMark(39))
      if (b.size() >= 2 && uint8_t(b[1]) == sub) kept.push_back(b);
    return kept;
  }
  // Resource row r of the donation window as it shows.
  void ExpectRow(int32_t r, const std::string& text) {
    // Rows lie 32 pixels apart from 88 below the window's top, so row 3 is at 88 + 96 = 184.
    const TPoint at = Px_DonateForm->GetScreenPos();
    ExpectTextEnd(at.X + 77, at.Y + 88 + 32 * r, 140, text);
  }
};

TEST_F(DonateWindow, TheOfferedStacksFollowTheItemRecords) {
  JoinArmy();
  struct OfferCase {
    const char* name;
    uint16_t id;
    bool offered;
  };
  // Each refused item differs from the herb in one respect: the tea only in its id, the banner in
  // type 20 instead of 0, the trinket in kind 9 instead of 10. The never-offered list does not
  // hold back a siege cart.
  const OfferCase cases[] = {
      {"plain goods", Herb, true},
      {"a siege cart", Cart, true},
      {"a siege cart on the never-offered list", ListedCart, true},
      {"goods on the never-offered list", ListedHerb, false},
      {"goods of type 20", Banner, false},
      {"goods of kind 9", Trinket, false},
  };
  // The six cases go into slots 1 to 6 of an empty bag, one piece each, and the second loop reads
  // the window's cells by the same numbers.
  uint8_t slot = 1;
  for (const OfferCase& c : cases) Give(c.id, 1, slot++);
  OpenDonation();
  ASSERT_TRUE(Px_DonateForm->Visible);
  // The merit is that of the player's own entry, 321, and not the 5 of the commander who stands
  // first in the list.
  EXPECT_EQ(Px_DonateForm->CurrentMerit, OwnMerit);
  slot = 1;
  for (const OfferCase& c : cases) {
    const TPx_DonateItem& cell = Px_DonateForm->Slots[slot++];
    EXPECT_EQ(cell.ItemId != 0, c.offered) << c.name;
    EXPECT_EQ(cell.PictureIndex >= 0, c.offered) << c.name;
  }
  // A siege cart offered in the player's own stall is still offered; plain goods are not.
  Player->Bag[1].ForSale = 1;
  // The bag is changed directly while the window is open. The frame after it is what makes the
  // window take up the new state.
  Player->Bag[2].ForSale = 1;
  Frame();
  EXPECT_EQ(Px_DonateForm->Slots[1].ItemId, 0u) << "goods in the stall";
  EXPECT_EQ(Px_DonateForm->Slots[2].ItemId, Cart) << "a cart in the stall";
}

TEST_F(DonateWindow, TheGainsShowBeforeOkAndTheDonationGoesOut) {
  JoinArmy();
  HoldCity();
  GiveMoney(500);
  // Resource 1 is the army's money. It starts at 1000 so that row 0 shows what is held apart from
  // what is gained.
  ArmyResource(1, 1000);
  Give(Cart, 2, 1);
  Give(Herb, 1, 2);
  Give(Ore, 1, 3);
  OpenDonation();
  ASSERT_TRUE(Px_DonateForm->Visible);
  ExpectRow(0, "1000+0");
  ClickOn(Px_DonateForm->Slots[1]);
  // Two carts of kind 11: 2400 money and 2800 of resource 2, each with half again.
  EXPECT_EQ(Px_DonateForm->Gains[5], 3600);
  EXPECT_EQ(Px_DonateForm->Gains[1], 4200);
  // Each row shows the amount held, a plus sign and the gain. The carts' money is kept in
  // Gains[5], apart from the typed money in Gains[0], but both count in row 0.
  ExpectRow(0, "1000+3600");
  ExpectRow(1, "0+4200");
  ClickOn(Px_DonateForm->Slots[2]);
  ClickOn(Px_DonateForm->Slots[3]);
  // The carts' 400 and 2000 with herb 5 and ore 7, and half again: 202.5 rounds down to 202,
  // 1003.5 up to 1004.
  EXPECT_EQ(Px_DonateForm->Gains[2], 607);
  // The bonus is rounded by itself and then added: 405 + 202 = 607 and 2007 + 1004 = 3011. Herb of
  // kind 10 goes to Gains[2] and ore of kind 3 to Gains[3].
  EXPECT_EQ(Px_DonateForm->Gains[3], 3011);
  ExpectRow(2, "0+607");
  ExpectRow(3, "0+3011");
  Type(Px_DonateForm->MoneyEditor, "101");
  EXPECT_EQ(Px_DonateForm->MoneyEditor.Text, "101");
  EXPECT_EQ(Px_DonateForm->Gains[0], 101 + 50) << "50.5 rounds to even";
  // Row 0 adds both money gains: 151 from the typed 101 with its bonus and 3600 from the carts
  // make 3751.
  ExpectRow(0, "1000+3751");
  const TPoint at = Px_DonateForm->GetScreenPos();
  // The merit line has the same form of held plus gained. The label is converted to code page 874
  // because the display is compared in the client's own bytes.
  ExpectTextEnd(at.X + 25, at.Y + 248, 200, cp874("คุณความดี:") + "321+11");
  ClickOn(Px_DonateForm->OkButton);
  EXPECT_FALSE(Px_DonateForm->Visible);
  const std::vector<std::string> got = Sent(15);
  ASSERT_EQ(got.size(), 1u);
  // The request holds the typed money without its bonus, then one byte for each chosen bag slot.
  // Neither item ids nor counts are sent, so the two carts in slot 1 go as one stack.
  EXPECT_EQ(got[0], TBodyBuilder(39, 15).I32(101).U8(1).U8(2).U8(3).Bytes());
  EXPECT_TRUE(Px_DonateForm->DonationString.empty());
}

// OK with no stack and no money is not refused. The request goes out with a money field of 0 and
// no slot bytes after it.
TEST_F(DonateWindow, NothingChosenStillSendsNoMoney) {
  JoinArmy();
  Give(Herb, 1, 1);
  OpenDonation();
  ASSERT_TRUE(Px_DonateForm->Visible);
  ClickOn(Px_DonateForm->OkButton);
  const std::vector<std::string> got = Sent(15);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(39, 15).I32(0).Bytes());
}

TEST_F(DonateWindow, TheMoneyIsCheckedAgainstThePurseAndTheArmysLimit) {
  JoinArmy();
  GiveMoney(500);
  OpenDonation();
  ASSERT_TRUE(Px_DonateForm->Visible);
  struct MoneyCase {
    const char* name;
    int32_t held;  // the army's money
    const char* typed;
    int32_t gain;  // Gains[0] after it: on a refusal that of the digits before the last
    const char* notice;
  };
  // Money is checked at each digit. "501" passes through 5 and 50 before the last digit is
  // refused, so the gain stays 50. The army may reach exactly 2000000000: 1999999900 takes 100 but
  // not 101. No city is held, so no bonus is added.
  const MoneyCase cases[] = {
      {"all of the purse", 0, "500", 500, nullptr},
      {"one more than the purse", 0, "501", 50, "ยอดเงินเกินแล้ว"},
      {"up to the army's limit", 1999999900, "100", 100, nullptr},
      {"past the army's limit", 1999999900, "101", 10, "ยอดเงินเกินขีดจำกัดแล้ว"},
  };
  for (const MoneyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The army's amount has to be in before the digits, because the limit is checked while they
    // are typed.
    ArmyResource(1, c.held);
    // Hidden first, so that a notice left by the case before cannot pass for one of this case.
    Px_MsgPanel->Hide();
    Type(Px_DonateForm->MoneyEditor, c.typed);
    EXPECT_EQ(Px_DonateForm->Gains[0], c.gain);
    if (c.notice)
      EXPECT_EQ(PanelText(), cp874(c.notice));
    else
      EXPECT_FALSE(Px_MsgPanel->Visible);
  }
  // A deletion is a change too: the gain follows the digits left.
  Type(Px_DonateForm->MoneyEditor, "100");
  Input().Key(DonateVkBack);
  Frame();
  EXPECT_EQ(Px_DonateForm->MoneyEditor.Text, "10");
  EXPECT_EQ(Px_DonateForm->Gains[0], 10);
  // OK with more than the purse sends nothing and keeps the window.
  Type(Px_DonateForm->MoneyEditor, "501");
  ClickOn(Px_DonateForm->OkButton);
  EXPECT_TRUE(Px_DonateForm->Visible);
  EXPECT_TRUE(Sent(15).empty());
}

TEST_F(DonateWindow, TheBusyPlayerIsRefusedInOrder) {
  JoinArmy();
  ASSERT_NO_FATAL_FAILURE(PressArmyButton());
  ClickOn(Px_ArmyForm->TabButtons[1]);
  // Every reason at once; each refusal names the first that remains.
  EventManage->EventRunning = true;
  // These states are set directly on the client, all before the first click, so that each refusal
  // has to choose among those that remain.
  Player->FightState = 1;
  Player->StallOpen = 1;
  const uint16_t map = Player->MapNo;
  // The map that counts as the prison in the fourth step. The real map number is kept so that the
  // step can put it back.
  Player->MapNo = 10701;
  Hx_TradeMenu->Show();
  // Clear of the army window's button.
  Hx_TradeMenu->Left = 0;
  Hx_TradeMenu->Top = 0;
  Hx_TradeFNpcMenu->Show();
  Hx_TradeFNpcMenu->Left = 0;
  Hx_TradeFNpcMenu->Top = 0;
  const struct {
    const char* notice;
    std::function<void()> clear;
  } steps[] = {
      {"ในระหว่างการปฏิบัติภารกิจไม่สามารถบริจาค", [] { EventManage->EventRunning = false; }},
      {"ในระหว่างการต่อสู้ไม่สามารถบริจาค", [] { Player->FightState = 0; }},
      {"ไม่สามารถบริจาคในระหว่างตั้งแผงไม่สามารถบริจาค", [] { Player->StallOpen = 0; }},
      {"ระหว่างขังคุกไม่สามารถบริจาค", [map] { Player->MapNo = map; }},
      {"ระหว่างผู้เล่นซื้อขายไม่สามารถบริจาค", [] { Hx_TradeMenu->Hide(); }},
      {"ระหว่างผู้เล่นซื้อขายขุนพลไม่สามารถบริจาค", [] { Hx_TradeFNpcMenu->Hide(); }},
  };
  // Each step clicks, checks the notice and then removes just that one reason. The message panel
  // is not hidden in between, so it is the text that tells one refusal from the next. A different
  // order of the client's checks would fail here.
  for (const auto& s : steps) {
    ClickOn(Px_ArmyForm->DonateButton);
    EXPECT_TRUE(Px_ArmyForm->Visible);
    EXPECT_TRUE(Px_MsgPanel->Visible);
    EXPECT_FALSE(Px_DonateForm->Visible) << s.notice;
    EXPECT_EQ(PanelText(), cp874(s.notice));
    s.clear();
  }
  // With the sixth reason gone the same button opens the window, which shows that nothing else was
  // holding it back.
  ClickOn(Px_ArmyForm->DonateButton);
  EXPECT_TRUE(Px_DonateForm->Visible);
}

TEST_F(DonateWindow, TheDonationAnswerIsShown) {
  const struct {
    uint8_t result;
    const char* text;
  } cases[] = {{0, "บริจาคสำเร็จ"}, {1, "บริจาคล้มเหลว"}, {2, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.result));
    // The panel has to be gone before the reply, or the wait for a visible panel would end on the
    // answer of the case before.
    Px_MsgPanel->Hide();
    Frame();
    if (c.text) {
      Deliver(TBodyBuilder(39, 22).U8(c.result), [] { return Px_MsgPanel->Visible; });
      EXPECT_EQ(PanelText(), cp874(c.text));
    } else {
      // Another result shows nothing: a fence behind it proves it was read.
      server_->Reply(TBodyBuilder(39, 22).U8(c.result));
      Deliver(TBodyBuilder(39, 21).U8(2).I32(77), [] { return OrganManage->Resources[2] == 77; });
      EXPECT_FALSE(Px_MsgPanel->Visible);
    }
  }
}

TEST_F(DonateWindow, TheBankTakesOutByPageAndPutsInTheChosenCarts) {
  // The player is the commander here, unlike in the donation tests.
  JoinArmy(true);
  Give(Herb, 1, 1);
  Give(Cart, 3, 2);
  // Key 9 is chosen because it lies on the second page, so its 44 can be read only after the page
  // is turned.
  Deliver(TBodyBuilder(39, 27).U8(9).I32(44), [] { return OrganManage->Store[9] == 44; });
  OpenBank();
  EXPECT_EQ(Px_ArmyWeaponBank->Slots[1].ItemId, 0u) << "plain goods cannot be chosen";
  EXPECT_GE(Px_ArmyWeaponBank->Slots[1].PictureIndex, 0) << "but show their picture";
  EXPECT_EQ(Px_ArmyWeaponBank->Slots[2].ItemId, Cart);
  EXPECT_TRUE(Px_ArmyWeaponBank->CartIcons[1].Visible);
  EXPECT_FALSE(Px_ArmyWeaponBank->CartIcons[8].Visible);
  ClickOn(Px_ArmyWeaponBank->NextPageButton);
  // A page holds seven keys: 1 to 7 on the first and 8 to 14 on the second. Rows count from 0, so
  // row 1 of page 2 is 7 + 1 + 1 = 9.
  EXPECT_EQ(Px_ArmyWeaponBank->Page, 2);
  EXPECT_FALSE(Px_ArmyWeaponBank->CartIcons[1].Visible);
  EXPECT_TRUE(Px_ArmyWeaponBank->CartIcons[8].Visible);
  // Row 1 of page 2 shows store key 9.
  const TPoint at = Px_ArmyWeaponBank->GetScreenPos();
  ExpectTextEnd(at.X + 264, at.Y + 58 + 30, 40, "44");
  Type(Px_ArmyWeaponBank->AmountEditors[0], "5");
  Type(Px_ArmyWeaponBank->AmountEditors[6], "70000");
  ClickOn(Px_ArmyWeaponBank->TakeOutButton);
  std::vector<std::string> got = Sent(52);
  ASSERT_EQ(got.size(), 1u);
  TBodyBuilder out(39, 52);
  // All seven rows of the page shown are sent, untouched ones with 0, and none of page 1. Amounts
  // are 16 bits wide, so 70000 goes out as 70000 - 65536 = 4464.
  out.U8(8).U16(5);
  for (uint8_t key = 9; key <= 13; ++key) out.U8(key).U16(0);
  out.U8(14).U16(uint16_t(70000));
  EXPECT_EQ(got[0], out.Bytes());
  EXPECT_EQ(Px_ArmyWeaponBank->AmountEditors[6].Text, "0");
  // Put in: nothing chosen sends nothing; a click on plain goods chooses nothing.
  ClickOn(Px_ArmyWeaponBank->PutInButton);
  ClickOn(Px_ArmyWeaponBank->Slots[1]);
  ClickOn(Px_ArmyWeaponBank->PutInButton);
  ClickOn(Px_ArmyWeaponBank->Slots[2]);
  ClickOn(Px_ArmyWeaponBank->PutInButton);
  // Of the three presses only the last, with the carts chosen, sends a request.
  got = Sent(53);
  ASSERT_EQ(got.size(), 1u);
  // The request names the bag slot alone. The three carts in it are not counted in the message.
  EXPECT_EQ(got[0], TBodyBuilder(39, 53).U8(2).Bytes());
  // Putting in leaves the bank open, whereas OK closes the donation window.
  EXPECT_TRUE(Px_ArmyWeaponBank->Visible);
}
}  // namespace
}  // namespace donate_form_test
