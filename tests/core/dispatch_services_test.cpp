/*
 * Sends hand-built message bodies through the dispatcher and checks what they leave in the player,
 * the windows and the message panel. The fixture hands the global owners to the base test, and the
 * tests then set a starting state, send a body with Receive and read the same globals back. A body
 * starts with a code byte and a sub-code byte, and fields follow with the low byte first. The
 * table-driven tests reset the state they look at before each body, so a result can be laid to
 * that body alone. The inn rest test goes through RevQueue and its pump instead, because there the
 * order in which messages are taken is what counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/body_reader.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "games/battle_form.h"
#include "games/body_set.h"
#include "games/dragon_boat_standing.h"
#include "games/galaxy_rank_form.h"
#include "games/me_extractor.h"
#include "games/street_build_form.h"
#include "games/water_manage.h"
#include "games/water_war_bank_form.h"
#include "games/water_war_inn_ask_form.h"
#include "games/water_war_inn_form.h"
#include "games/water_war_mix_form.h"
#include "games/wb_manage_org_manage.h"
#include "hud/main_status.h"
#include "hud/ship_skill_tree_form.h"
#include "hud/status_info_form.h"
#include "items/announce_form.h"
#include "items/equip_form2.h"
#include "items/inn_ans_form.h"
#include "items/inn_ask_form.h"
#include "items/inn_fnpc_form.h"
#include "items/inn_manage.h"
#include "items/inter_form.h"
#include "items/leave_word_form.h"
#include "items/money_account_form.h"
#include "items/npc_upgrade_form.h"
#include "items/thing_account_form.h"
#include "items/thing_sale_form.h"
#include "media/sound.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "social/child_form.h"
#include "social/city_manage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/dispatch_sound.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "tools/program_folder.h"
#include "tools/wav_writer.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"
#include "world/sky/scene_weather_flags.h"

namespace {
class DispatchServices : public DispatcherTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, and the owners must exist before a test sends anything, since
    // the tests reach them through global pointers without a null check.
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(Px_MainStatus);
    Own(EffectManage);
    Own(EventManage);
    Own(CityManage);
    Own(WaterManage);
    Own(MoneyAccountForm);
    Own(ThingAccountForm);
    Own(ThingSaleForm);
    Own(InterForm);
    Own(INNAnsForm);
    Own(INNAskForm);
    Own(INNFNpcForm);
    Own(InnManage);
    Own(Px_EquipForm2);
    Own(Px_StatusInfoForm);
    Own(Qe_AnnounceForm);
    Own(Qe_LeaveWordForm);
    Own(Oy_GalaxyRankForm);
    Own(Ep_BodySet);
    Own(Nz_Battleform);
    Own(Nz_WBManageOrgManage);
    Own(WaterWarMixForm);
    Own(WaterWarBankForm);
    Own(WaterWarInnForm);
    Own(WaterWarInnAskForm);
    Own(ShipSkillTreeForm);
    Own(Nz_StreetBuildForm);
    Own(Tq_MEExtractor);
    Own(Px_ChildForm);
    Own(Tq_DragonBoatStanding);
    Own(Px_NPCUpgradeForm);
  }

  // Folds visibility and text into one string, so a single comparison catches both a wrong text
  // and a panel that should have stayed shut. "(hidden)" differs from the empty string, which
  // stands for a panel that is open with no text; the shop results need that difference.
  std::string PanelText() const {
    return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : "(hidden)";
  }
};

TEST_F(DispatchServices, TaskItemsAreAddedTakenAndDeleted) {
  // Adding an item already held raises its count instead of taking a new slot: 3 + 2 gives 5 in
  // slot 1, while item 600 lands in slot 2. Entries are counted from 1.
  Receive(TBodyBuilder(24, 1).U16(500).U8(3));
  Receive(TBodyBuilder(24, 1).U16(600).U8(1));
  Receive(TBodyBuilder(24, 1).U16(500).U8(2));
  EXPECT_EQ(Player->TaskItems[1].Id, 500);
  EXPECT_EQ(Player->TaskItems[1].Count, 5);
  EXPECT_EQ(Player->TaskItems[2].Id, 600);

  // 5 - 4 leaves 1 and the entry stays; taking the last one clears its Id.
  Receive(TBodyBuilder(24, 2).U16(500).U8(4));
  EXPECT_EQ(Player->TaskItems[1].Count, 1);
  Receive(TBodyBuilder(24, 2).U16(500).U8(1));
  EXPECT_EQ(Player->TaskItems[1].Id, 0) << "an entry that reaches 0 is freed";

  // 1 + 250 is 251, and item 600 is still in slot 2 although slot 1 has just been freed: entries
  // do not move up.
  Receive(TBodyBuilder(24, 1).U16(600).U8(250));
  EXPECT_EQ(Player->TaskItems[2].Count, 251);
  Receive(TBodyBuilder(24, 4).U16(600));
  EXPECT_EQ(Player->TaskItems[2].Id, 0) << "deleted whatever its count";
  // Item 700 was not added. Taking and deleting it has no expectation of its own; both messages
  // only have to be got through without harm.
  Receive(TBodyBuilder(24, 2).U16(700).U8(1));
  Receive(TBodyBuilder(24, 4).U16(700));

  Receive(TBodyBuilder(24, 5).U16(1234).U8(1));
  EXPECT_EQ(Player->GetMark(1234), 1);
  Receive(TBodyBuilder(24, 5).U16(1234).U8(7));
  EXPECT_EQ(Player->GetMark(1234), 0) << "a value other than 1 clears the mark";

  Receive(TBodyBuilder(24, 3));
  EXPECT_EQ(PanelText(), cp874("เนื้อที่ภารกิจเต็มแล้ว.."));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
}

TEST_F(DispatchServices, EveryTaskMessageEndsByReapplyingTheWeather) {
  Player->MapNo = 12005;  // a map of falling leaves
  // Runs through sub-codes 0 to 9 and then 255, so the weather is checked for messages that change
  // the player as well as for bodies that carry nothing more than their two leading bytes.
  const std::vector<TBodyBuilder> bodies = {
      TBodyBuilder(24, 0),
      TBodyBuilder(24, 1).U16(5).U8(1),
      TBodyBuilder(24, 2).U16(5).U8(1),
      TBodyBuilder(24, 3),
      TBodyBuilder(24, 4).U16(5),
      TBodyBuilder(24, 5).U16(5).U8(1),
      TBodyBuilder(24, 6).U8(1),
      TBodyBuilder(24, 7),
      TBodyBuilder(24, 8),
      TBodyBuilder(24, 9),
      TBodyBuilder(24, 255),
  };
  for (const TBodyBuilder& body : bodies) {
    // Cleared before each body, so the 1 found afterwards must have been set by this message and
    // not by the one before it.
    SceneWeatherFlags = 0;
    Receive(body);
    // The byte goes through uint8_t first, as a plain char may be signed and would print 255 as
    // -1.
    EXPECT_EQ(SceneWeatherFlags, 1) << "sub-code " << int(uint8_t(body.Bytes()[1]));
  }
  // The flags are a global outside the fixture's owners, so they are put back to 0 for whatever
  // runs next.
  SceneWeatherFlags = 0;
}

TEST_F(DispatchServices, ACutTaskMessageReadsZerosAndStillReappliesTheWeather) {
  Player->MapNo = 12005;
  SceneWeatherFlags = 0;
  // The mark starts at 1, otherwise the clearing expected further down could not be told from a
  // mark that was 0 all along.
  Player->SetMark(0x34, 1);
  Receive(TBodyBuilder(24, 1).U16(500));
  EXPECT_EQ(Player->TaskItems[1].Id, 500);
  EXPECT_EQ(Player->TaskItems[1].Count, 0) << "the missing count reads as 0";
  EXPECT_EQ(SceneWeatherFlags, 1);
  SceneWeatherFlags = 0;
  // The body ends after the low byte of the mark number. The missing high byte counts as 0, which
  // gives 0x34 again, and the missing value is 0, which is not 1 and so clears the mark.
  Receive(TBodyBuilder(24, 5).U8(0x34));
  EXPECT_EQ(Player->GetMark(0x34), 0) << "mark 0x34 set to the missing value 0";
  EXPECT_EQ(SceneWeatherFlags, 1);
  SceneWeatherFlags = 0;
}

// One purse message with the state before and after it. Sub-code 1 is a gain and 2 is a loss; a
// row whose moneyAfter equals money expects the change to be refused.
struct PurseCase {
  const char* name;
  uint8_t sub;
  int32_t amount;
  int32_t money;  // before
  // Either window being open silences the text, but the money still changes.
  bool bankOpen, shopListOpen;
  int32_t moneyAfter;
  const char* text;  // UTF-8; null: the panel stays hidden
};
// GoogleTest finds this by argument lookup and prints the row's name on a failure; without it the
// struct would be dumped as raw bytes.
void PrintTo(const PurseCase& c, std::ostream* os) {
  *os << c.name;
}

class DispatchServicesPurse : public DispatchServices,
                              public ::testing::WithParamInterface<PurseCase> {};

TEST_P(DispatchServicesPurse, ChangeThePurseAndTellOnlyWhereNoMoneyWindowIsOpen) {
  const PurseCase& c = GetParam();
  Player->Money = c.money;
  // The windows have to be open before the message arrives, because the choice between telling and
  // staying silent is made while it is handled.
  if (c.bankOpen) MoneyAccountForm->Show();
  if (c.shopListOpen) InterForm->Show();
  Receive(TBodyBuilder(26, c.sub).I32(c.amount));
  EXPECT_EQ(Player->Money, c.moneyAfter);
  EXPECT_EQ(PanelText(), c.text ? cp874(c.text) : "(hidden)");
  // The display time is checked only where a text is expected, since a panel that stayed shut was
  // given none.
  if (c.text) {
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  }
  // The rewritten tip runs the number straight into the unit, while the tip the button starts with
  // has a blank after its 0. A gain of 5 on 100 must therefore give a tip with 105, and a refused
  // gain leaves the starting tip although the purse holds 100.
  const std::string hint = cp874("เงินทอง: ") + std::to_string(c.moneyAfter) + cp874("ตำลึง");
  // Unchanged, the button keeps the tip it was made with.
  EXPECT_EQ(Px_MainStatus->Buttons[0].Hint,
            c.moneyAfter != c.money ? hint : cp874("เงินทอง: 0 ตำลึง"));
}

// The limit is 9999999 and a gain past it is refused whole, not clipped: 100 + 9999899 just fits,
// while 100 + 9999900 leaves 100. INT32_MAX + 100 does not fit in 32 bits, so a check that lets
// the sum wrap to a negative number would accept it. A loss may use up the purse but not go below
// 0. A purse above the limit can still be spent, 12000000 - 2000000 = 10000000, yet a loss of -5
// must not turn into a gain.
INSTANTIATE_TEST_SUITE_P(
    Money, DispatchServicesPurse,
    ::testing::Values(
        PurseCase{"gain", 1, 5, 100, false, false, 105, "ได้รับ 5ทอง"},
        PurseCase{"gain_to_the_limit", 1, 9999899, 100, false, false, 9999999, "ได้รับ 9999899ทอง"},
        PurseCase{"gain_past_the_limit", 1, 9999900, 100, false, false, 100, nullptr},
        PurseCase{"gain_that_would_wrap", 1, INT32_MAX, 100, false, false, 100, nullptr},
        PurseCase{"gain_with_the_bank_open", 1, 5, 100, true, false, 105, nullptr},
        PurseCase{"gain_with_the_shop_list_open", 1, 5, 100, false, true, 105, nullptr},
        PurseCase{"loss", 2, 40, 100, false, false, 60, "ลดน้อยลง 40ทอง"},
        PurseCase{"loss_of_all", 2, 100, 100, false, false, 0, "ลดน้อยลง 100ทอง"},
        PurseCase{"loss_beyond_the_purse", 2, 101, 100, false, false, 100, nullptr},
        PurseCase{"loss_with_the_bank_open", 2, 40, 100, true, false, 60, nullptr},
        // The server may set the purse above the limit; what is spent still goes.
        PurseCase{"loss_from_above_the_limit", 2, 2000000, 12000000, false, false, 10000000,
                  "ลดน้อยลง 2000000ทอง"},
        PurseCase{"negative_loss_above_the_limit", 2, -5, 12000000, false, false, 12000000,
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The gain effect starts at the player's place on the screen, not on the map.
TEST_F(DispatchServices, MoneyGainedInTheWaterBattleShowsTheGainEffect) {
  // The place on the map and the place on the screen differ by 1000 and 700, so an effect put at
  // the wrong one of the two cannot pass.
  Player->X = 1320;
  Player->Y = 940;
  Player->ScreenX = 320;
  Player->ScreenY = 240;
  Receive(TBodyBuilder(26, 1).I32(5));
  EXPECT_EQ(WaterManage->EffectCount(), 0);
  // The same gain sent just before showed nothing; with MapMode 2 it adds an effect, which takes
  // slot 1.
  Player->MapMode = 2;
  Receive(TBodyBuilder(26, 1).I32(5));
  ASSERT_EQ(WaterManage->EffectCount(), 1);
  EXPECT_EQ(WaterManage->Effects[1]->X, 320);
  EXPECT_EQ(WaterManage->Effects[1]->Y, 240);
  // The purse already holds the two gains of 5, so 9999999 more would pass the limit.
  Receive(TBodyBuilder(26, 1).I32(9999999));
  EXPECT_EQ(WaterManage->EffectCount(), 1) << "a refused gain shows no effect";
}

TEST_F(DispatchServices, ShipStoresAreClippedAndAlwaysTold) {
  // Map and screen places differ by 1000 and 700 again, for the effect checks below.
  Player->X = 1010;
  Player->Y = 720;
  Player->ScreenX = 10;
  Player->ScreenY = 20;
  Player->SailorMax = 100;
  Player->SailorNow = 90;
  Player->ArmsMax = 50;
  Player->ArmsNow = 45;
  Player->JewelNow = 240;

  // 90 + 30 is 120 and is clipped to SailorMax, 100. The text still names the 30 that were sent,
  // not the 10 that fitted.
  Receive(TBodyBuilder(26, 8).U16(30));
  EXPECT_EQ(Player->SailorNow, 100);
  EXPECT_EQ(PanelText(), cp874("ได้รับ 30ทหารน้ำ"));
  EXPECT_EQ(WaterManage->EffectCount(), 1);

  // 240 + 20 is clipped to 250. No maximum for this store is set above, unlike the sailors and
  // arms.
  Receive(TBodyBuilder(26, 9).U8(20));
  EXPECT_EQ(Player->JewelNow, 250);
  EXPECT_EQ(PanelText(), cp874("ได้รับ 20ทรัพย์สิน"));
  ASSERT_EQ(WaterManage->EffectCount(), 2);
  for (size_t slot : {1u, 2u}) {
    EXPECT_EQ(WaterManage->Effects[slot]->X, 10) << "on the screen";
    EXPECT_EQ(WaterManage->Effects[slot]->Y, 20);
  }

  // 45 + 65535 is 65580, which would wrap to 44 in 16 bits; reaching 50 shows that the clip sees
  // the full sum.
  Receive(TBodyBuilder(26, 10).U16(65535));
  EXPECT_EQ(Player->ArmsNow, 50);
  EXPECT_EQ(PanelText(), cp874("ได้รับ 65535ค่าดินปืน"));
  EXPECT_EQ(WaterManage->EffectCount(), 2) << "gunpowder has no effect";
}

// Gains that are told play their sound; losses and silent gains play none.
class DispatchServicesSounds : public DispatchServices {
 protected:
  void SetUp() override {
    DispatchServices::SetUp();
    // The sound starts once the owners are in place and, in TearDown, is dropped before they are.
    sound_.emplace();
  }
  void TearDown() override {
    sound_.reset();
    DispatchServices::TearDown();
  }
  // Returns how many effects are playing and checks each file name on the way, so a wrong sound
  // fails even when the number is right. EXPECT is used because an ASSERT cannot stand in a
  // function that returns a value.
  int PlayingEffects() const {
    const std::vector<std::string> playing = sound_->PlayingEffects();
    for (const std::string& file : playing) EXPECT_EQ(file, DoneSound::FileName());
    return int(playing.size());
  }

  // Optional so that its lifetime is set by SetUp and TearDown and not by the fixture's
  // constructor.
  std::optional<DoneSound> sound_;
};

TEST_F(DispatchServicesSounds, PlayOnlyForTheGainsThatAreTold) {
  // Each body is paired with the number of sounds expected after it. The order matters: the first
  // gain leaves 5 in the purse, so 9999999 more is refused, and the loss after it then has 5 to
  // take.
  const std::vector<std::pair<TBodyBuilder, int>> messages = {
      {TBodyBuilder(26, 1).I32(5), 1}, {TBodyBuilder(26, 1).I32(9999999), 0},
      {TBodyBuilder(26, 2).I32(5), 0}, {TBodyBuilder(26, 8).U16(1), 1},
      {TBodyBuilder(26, 9).U8(1), 1},  {TBodyBuilder(26, 10).U16(1), 1},
      {TBodyBuilder(26, 5).I32(5), 0},
  };
  for (const auto& [body, sounds] : messages) {
    Receive(body);
    EXPECT_EQ(PlayingEffects(), sounds) << int(uint8_t(body.Bytes()[1]));
    // Lets the sound run out before the next body; otherwise a row that expects 0 would still
    // count the one played before it.
    sound_->Advance(2000);
  }
  MoneyAccountForm->Show();
  Receive(TBodyBuilder(26, 1).I32(5));
  EXPECT_EQ(PlayingEffects(), 0) << "a silent gain";
}

TEST_F(DispatchServices, SaleGoldStaysBetweenZeroAndItsLimit) {
  // The limit is 2000000000: 1999999990 + 11 is refused whole and + 10 reaches it exactly. Taking
  // works the same way at the lower end, where one more than is held is refused and the exact
  // amount leaves 0. None of these changes opens the panel.
  Receive(TBodyBuilder(26, 5).I32(1999999990));
  EXPECT_EQ(Player->SaleMoney, 1999999990);
  Receive(TBodyBuilder(26, 5).I32(11));
  EXPECT_EQ(Player->SaleMoney, 1999999990);
  Receive(TBodyBuilder(26, 5).I32(10));
  EXPECT_EQ(Player->SaleMoney, 2000000000);
  Receive(TBodyBuilder(26, 6).I32(2000000001));
  EXPECT_EQ(Player->SaleMoney, 2000000000);
  Receive(TBodyBuilder(26, 6).I32(2000000000));
  EXPECT_EQ(Player->SaleMoney, 0);
  EXPECT_FALSE(Px_MsgPanel->Visible);

  Receive(TBodyBuilder(26, 3));
  EXPECT_EQ(PanelText(), cp874("เงินทองเนื้อที่ไม่พอ.."));
}

TEST_F(DispatchServices, ShopResultsShowTheirTexts) {
  // Sub-code, result and text. A null text means the panel stays shut, as for result 0; an empty
  // text means it opens with nothing in it, as for results that have no words of their own, such
  // as 5 and 255.
  const std::vector<std::tuple<uint8_t, uint8_t, const char*>> cases = {
      {1, 0, nullptr},
      {1, 1, "ขออภัย เงินทองของท่านไม่พอแล้ว!"},
      {1, 2, "ขออภัย คอลัมน์สิ่งของของท่านเต็มแล้ว!"},
      {1, 3, "ขออภัย จำนวนสิ่งของที่ท่านซื้อใส่ลงในคอลัมน์สิ่งของไม่ได้แล้ว!"},
      {1, 4, "ขออภัย ซื้อขายล้มเหลว"},
      {1, 5, ""},
      {1, 6, "ระบบยุติซื้อขาย"},
      {1, 7, ""},
      {1, 255, ""},
      {2, 0, nullptr},
      {2, 1, "ขออภัย เงินทองของท่านเต็มแล้ว!"},
      {2, 2, "ขออภัย คอลัมน์สิ่งของของท่านไม่มีสิ่งของอย่างนี้นี่นา!"},
      {2, 3, "ขออภัย สิ่งของทั้งหมดที่ท่านขายไม่มีมากอย่างนี้นี่นา!"},
      {2, 4, "ขออภัย ซื้อขายล้มเหลว"},
      {2, 5, ""},
      {2, 6, "ระบบยุติซื้อขาย"},
      {2, 9, ""},
  };
  for (const auto& [sub, result, text] : cases) {
    Px_MsgPanel->Hide();
    // Old text is planted so that a result with an empty text passes only if the panel's lines
    // were replaced.
    Px_MsgPanel->Lines = {"(old)"};
    Receive(TBodyBuilder(27, sub).U8(result));
    EXPECT_EQ(PanelText(), text ? cp874(text) : "(hidden)") << int(sub) << "/" << int(result);
  }
}

TEST_F(DispatchServices, TheMoneyBankKeepsItsLimit) {
  // 9999990 + 10 is refused and 9999990 stays. Taking 9999991 is one more than is held and is
  // refused too, while taking 90 leaves 9999900.
  Receive(TBodyBuilder(29, 1).I32(9999990));
  Receive(TBodyBuilder(29, 1).I32(10));
  EXPECT_EQ(Player->BankMoney, 9999990);
  Receive(TBodyBuilder(29, 2).I32(9999991));
  EXPECT_EQ(Player->BankMoney, 9999990);
  Receive(TBodyBuilder(29, 2).I32(90));
  EXPECT_EQ(Player->BankMoney, 9999900);

  Receive(TBodyBuilder(29, 3));
  EXPECT_EQ(PanelText(), cp874("ร้านแลกเงินเนื้อที่ไม่พอ.."));

  // Both markers are set so that 29/7 can be seen to clear the first and leave the second, which
  // 29/8 then clears.
  MoneyAccountForm->Marker1 = 1;
  MoneyAccountForm->Marker2 = 1;
  Receive(TBodyBuilder(29, 7));
  EXPECT_EQ(MoneyAccountForm->Marker1, 0);
  EXPECT_EQ(MoneyAccountForm->Marker2, 1);
  Receive(TBodyBuilder(29, 8));
  EXPECT_EQ(MoneyAccountForm->Marker2, 0);
}

TEST_F(DispatchServices, WindowsOpenedByTheirMessages) {
  // Code, sub-code and the window they open. The pointers are copied from the globals here, so the
  // table has to be built after SetUp has filled them.
  const std::vector<std::tuple<uint8_t, uint8_t, TPx_GrBasic*>> windows = {
      {27, 3, ThingSaleForm},      {29, 5, MoneyAccountForm},       {29, 6, ThingAccountForm},
      {31, 7, INNFNpcForm},        {36, 1, Qe_AnnounceForm},        {36, 3, Qe_LeaveWordForm},
      {36, 10, Oy_GalaxyRankForm}, {36, 13, Nz_Battleform},         {36, 15, Nz_WBManageOrgManage},
      {36, 16, WaterWarMixForm},   {36, 17, WaterWarBankForm},      {36, 18, WaterWarInnForm},
      {36, 20, ShipSkillTreeForm}, {36, 21, Nz_StreetBuildForm},    {36, 22, Tq_MEExtractor},
      {36, 23, Px_ChildForm},      {36, 24, Tq_DragonBoatStanding},
  };
  // The city building window opens only in a siege city.
  Player->MapNo = CityTable[1].CityMap;
  for (const auto& [code, sub, window] : windows) {
    // Windows opened by earlier rows stay open, so each one is first checked to be shut; a message
    // that opened a second window as well would be caught when that window's own row comes.
    ASSERT_FALSE(window->Visible) << int(code) << "/" << int(sub);
    Receive(TBodyBuilder(code, sub));
    EXPECT_TRUE(window->Visible) << int(code) << "/" << int(sub);
  }
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

TEST_F(DispatchServices, WindowsOpenedInAMode) {
  // 36/11 opens the window in the fixed mode 1 with no extra value, while 36/14 takes both from
  // its body. The window is not shut in between, so the second message also has to change one that
  // is already open.
  Receive(TBodyBuilder(36, 11));
  EXPECT_TRUE(Ep_BodySet->Visible);
  EXPECT_EQ(Ep_BodySet->Mode, 1);
  EXPECT_EQ(Ep_BodySet->Extra, 0);
  Receive(TBodyBuilder(36, 14).U8(2).U8(23));
  EXPECT_EQ(Ep_BodySet->Mode, 2);
  EXPECT_EQ(Ep_BodySet->Extra, 23);

  // A negative value shows that the sign survives the trip.
  Receive(TBodyBuilder(36, 19).U8(3).I32(-1500));
  EXPECT_TRUE(WaterWarInnAskForm->Visible);
  EXPECT_EQ(WaterWarInnAskForm->Kind, 3);
  EXPECT_EQ(WaterWarInnAskForm->Value, -1500);

  // The mode follows from the sub-code: 2 gives mode 1 and 3 gives mode 2.
  Receive(TBodyBuilder(44, 2));
  EXPECT_TRUE(Px_NPCUpgradeForm->Visible);
  EXPECT_EQ(Px_NPCUpgradeForm->Mode, 1);
  Receive(TBodyBuilder(44, 3));
  EXPECT_EQ(Px_NPCUpgradeForm->Mode, 2);
}

TEST_F(DispatchServices, CutWindowMessagesOpenWithZerosForTheMissingFields) {
  Receive(TBodyBuilder(36, 14).U8(2));
  EXPECT_TRUE(Ep_BodySet->Visible);
  EXPECT_EQ(Ep_BodySet->Mode, 2);
  EXPECT_EQ(Ep_BodySet->Extra, 0);
  // The two bytes present are 02 and 01, the low half of the value; with zeros above them it reads
  // 0x00000102.
  Receive(TBodyBuilder(36, 19).U8(3).U16(0x0102));
  EXPECT_TRUE(WaterWarInnAskForm->Visible);
  EXPECT_EQ(WaterWarInnAskForm->Kind, 3);
  EXPECT_EQ(WaterWarInnAskForm->Value, 0x0102) << "the value's two missing bytes read as 0";
  Qe_LeaveWordForm->Waiting = 1;
  Receive(TBodyBuilder(36, 7).U8(1));
  EXPECT_EQ(Qe_LeaveWordForm->Waiting, 0);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "reason 0 is not the chat ban";
}

TEST_F(DispatchServices, AnnouncementTextReplacesTheListAndLeftMessagesStopWaiting) {
  // Old words and a scroll position other than 0 are planted, so that both the replacing and the
  // scroll back to the top can be seen.
  Qe_AnnounceForm->TextArea->AddLine("old words");
  Qe_AnnounceForm->ScrollBar->SetPosition(4);
  // The length 6 is given because the literal starts with a zero byte, at which a plain conversion
  // to a string would stop. The text must arrive whole, with what follows the zero byte.
  const std::string text = cp874("ประกาศ") + std::string("\x00\x01 end", 6);
  Receive(TBodyBuilder(36, 2).Text(text));
  EXPECT_EQ(Qe_AnnounceForm->AnnounceText, text);
  EXPECT_EQ(Qe_AnnounceForm->TextArea->Text.find("old words"), std::string::npos);
  EXPECT_NE(Qe_AnnounceForm->TextArea->Text.find(" end"), std::string::npos);
  EXPECT_EQ(Qe_AnnounceForm->ScrollBar->Position, 0);
  EXPECT_FALSE(Qe_AnnounceForm->Visible) << "the text alone does not open the window";
  Receive(TBodyBuilder(36, 2));
  EXPECT_EQ(Qe_AnnounceForm->AnnounceText, "");

  // Kind, reason and whether the ban is told. Only 1 together with 7 tells it: 1 with 6 and 2 with
  // 7 each miss one half. The waiting ends in all four rows.
  const std::vector<std::tuple<uint8_t, uint8_t, bool>> answers = {
      {1, 7, true}, {1, 6, false}, {2, 7, false}, {0, 0, false}};
  for (const auto& [kind, reason, muted] : answers) {
    Qe_LeaveWordForm->Waiting = 1;
    Px_MsgPanel->Hide();
    Receive(TBodyBuilder(36, 7).U8(kind).U8(reason));
    EXPECT_EQ(Qe_LeaveWordForm->Waiting, 0);
    EXPECT_EQ(PanelText(), muted ? cp874("กำลังถูกห้ามสนทนา") : "(hidden)")
        << int(kind) << "/" << int(reason);
  }
}

TEST_F(DispatchServices, InnKeeperAnswers) {
  // Answer, text, whether the window is shown and whether a report becomes pending. A text alone
  // does not open the window: answers 0 and 2 fill the memo and leave it shut.
  const std::vector<std::tuple<uint8_t, const char*, bool, uint8_t>> answers = {
      {0, "นายท่านมีเวลาว่างมาบ่อยๆนะ!", false, 0},
      {1, "เงินทองบนตัวท่านไม่พอแล้ว!", true, 0},
      {2, "นายท่านสมาธิอิ่มเอิบ,ไม่จำเป็นต้องพักผ่อน", false, 1},
      {3, nullptr, false, 0},
  };
  for (const auto& [answer, text, shown, endsService] : answers) {
    INNAnsForm->Hide();
    // The memo gets an old line and the flag is lowered for each answer, so leftovers from the row
    // before cannot satisfy a check.
    INNAnsForm->Memo.Clear();
    INNAnsForm->Memo.AddLine("old");
    EventManage->ReportPending = false;
    Receive(TBodyBuilder(31, 1).U8(answer));
    if (text) {
      EXPECT_EQ(INNAnsForm->Memo.Text, cp874(text) + "\r") << int(answer);
    } else {
      EXPECT_EQ(INNAnsForm->Memo.Text, "") << "the memo is cleared all the same";
    }
    EXPECT_EQ(INNAnsForm->Visible, shown) << int(answer);
    EXPECT_EQ(EventManage->ReportPending, endsService != 0) << int(answer);
  }
}

// One rest offer: the price and tired flag in the message, where the player is, and which of the
// two inn windows must answer. The scene goes into MapNo and arenaKind into PkMode.
struct RestOfferCase {
  const char* name;
  int32_t price;
  uint8_t tired;
  uint16_t scene;
  uint8_t arenaKind;
  bool askShown;
  int32_t askPrice;
  bool answerShown;
};
void PrintTo(const RestOfferCase& c, std::ostream* os) {
  *os << c.name;
}

class DispatchServicesRestOffers : public DispatchServices,
                                   public ::testing::WithParamInterface<RestOfferCase> {};

TEST_P(DispatchServicesRestOffers, AskThePriceOrAnswerThatNoRestIsNeeded) {
  const RestOfferCase& c = GetParam();
  Player->MapNo = c.scene;
  Player->PkMode = c.arenaKind;
  Receive(TBodyBuilder(31, 2).I32(c.price).U8(c.tired));
  EXPECT_EQ(INNAskForm->Visible, c.askShown);
  // Checked in each row, even where the window stays shut, as the price held there must then be 0.
  EXPECT_EQ(INNAskForm->Price, c.askPrice);
  EXPECT_EQ(INNAnsForm->Visible, c.answerShown);
  if (c.answerShown) {
    EXPECT_EQ(INNAnsForm->Memo.Text, cp874("นายท่านสมาธิอิ่มเอิบ,ไม่จำเป็นต้องพักผ่อน") + "\r");
  }
}

// A price other than 0 asks whether or not the player is tired. On the free maps, which include
// 54901 to 54904 but not 54905, and in an arena, 500 becomes 0 and a tired player is still asked.
// Price 0 with the tired flag 0 goes to the answer window instead. A negative price is passed on
// as it is.
INSTANTIATE_TEST_SUITE_P(
    Inn, DispatchServicesRestOffers,
    ::testing::Values(RestOfferCase{"priced", 500, 1, 10201, 0, true, 500, false},
                      RestOfferCase{"priced_though_rested", 500, 0, 10201, 0, true, 500, false},
                      RestOfferCase{"free_map_10991", 500, 1, 10991, 0, true, 0, false},
                      RestOfferCase{"free_map_49909", 500, 1, 49909, 0, true, 0, false},
                      RestOfferCase{"free_cross_server_first", 500, 1, 54901, 0, true, 0, false},
                      RestOfferCase{"free_cross_server_last", 500, 1, 54904, 0, true, 0, false},
                      RestOfferCase{"past_the_cross_servers", 500, 1, 54905, 0, true, 500, false},
                      RestOfferCase{"free_in_an_arena", 500, 1, 10201, 1, true, 0, false},
                      RestOfferCase{"nothing_to_pay_rested", 0, 0, 10201, 0, false, 0, true},
                      RestOfferCase{"nothing_to_pay_tired", 0, 1, 10201, 0, true, 0, false},
                      RestOfferCase{"negative_price_tired", -3, 1, 10201, 0, true, -3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchServices, ACutRestOfferReadsItsMissingFieldsAsZero) {
  // A leftover price that neither message sends, so both the 500 and the 0 below must have been
  // written.
  INNAskForm->Price = 77;
  Receive(TBodyBuilder(31, 2).I32(500));
  EXPECT_EQ(INNAskForm->Price, 500) << "without the tired flag the price still asks";
  EXPECT_TRUE(INNAskForm->Visible);
  // Shut again, as the first offer opened it and the second must be seen to leave it shut.
  INNAskForm->Hide();
  Receive(TBodyBuilder(31, 2));
  EXPECT_EQ(INNAskForm->Price, 0) << "without a price the rest costs nothing";
  EXPECT_FALSE(INNAskForm->Visible);
  ASSERT_TRUE(INNAnsForm->Visible) << "price 0 and tired flag 0: the keeper says no rest is needed";
  EXPECT_EQ(INNAnsForm->Memo.Text, cp874("นายท่านสมาธิอิ่มเอิบ,ไม่จำเป็นต้องพักผ่อน") + "\r");
}

TEST_F(DispatchServices, InnAnswersClearThePendingRequests) {
  // Raises all three requests before each answer, so the ones an answer must leave alone are
  // checked as well: 31/8 leaves the deposit, 31/9 the other two.
  const auto pend = [] {
    INNFNpcForm->TakePending = 1;
    INNFNpcForm->DepositPending = 1;
    InnManage->LastJoinedSlot = 1;
  };
  pend();
  Receive(TBodyBuilder(31, 8));
  EXPECT_EQ(INNFNpcForm->TakePending, 0);
  EXPECT_EQ(INNFNpcForm->DepositPending, 1);
  EXPECT_EQ(InnManage->LastJoinedSlot, 0);
  pend();
  Receive(TBodyBuilder(31, 9));
  EXPECT_EQ(INNFNpcForm->TakePending, 1);
  EXPECT_EQ(INNFNpcForm->DepositPending, 0);
  EXPECT_EQ(InnManage->LastJoinedSlot, 1);

  Receive(TBodyBuilder(31, 13));
  EXPECT_EQ(PanelText(), cp874("ที่โรงเตี๊ยมมีขุนพลเหมือนกันอยู่ 1 ท่านแล้ว"));
  // This notice leaves the queue running, unlike the inn rest, which sets a hold.
  EXPECT_EQ(FCtrl->DispatchHold, 0);
}

TEST_F(DispatchServices, AGeneralLeavingTheInnTurnsTheCharacterWindowsToTheChosenFollower) {
  Player->Followers[1]->Present = true;
  Player->Followers[2]->Present = true;
  // Kept only to compare addresses; the follower stays owned by the player's list.
  const THuman* second = Player->Followers[2].get();
  INNFNpcForm->TakePending = INNFNpcForm->DepositPending = InnManage->LastJoinedSlot = 1;
  Px_EquipForm2->ShownHuman = Player;
  Px_StatusInfoForm->ShownHuman = Player;

  Receive(TBodyBuilder(31, 12));
  EXPECT_EQ(INNFNpcForm->TakePending, 0);
  EXPECT_EQ(INNFNpcForm->DepositPending, 0);
  EXPECT_EQ(InnManage->LastJoinedSlot, 0);
  EXPECT_EQ(Px_EquipForm2->ShownHuman, Player) << "no follower chosen";
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, Player);

  // With follower 2 chosen, the window that shows the player turns to that follower. The other
  // window is emptied first to show that a null is not filled in.
  INNFNpcForm->SelectedFollower = 2;
  Px_StatusInfoForm->ShownHuman = nullptr;
  Receive(TBodyBuilder(31, 12));
  EXPECT_EQ(Px_EquipForm2->ShownHuman, second);
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, nullptr) << "a window that shows nobody stays so";

  // No follower set up here has this number, so the window has to keep the one it shows.
  INNFNpcForm->SelectedFollower = 200;
  Receive(TBodyBuilder(31, 12));
  EXPECT_EQ(Px_EquipForm2->ShownHuman, second);
  Player->Followers = {};
}

TEST_F(DispatchServices, InnRestHoldsTheQueueUntilItHasBeenPlayed) {
  TFakeClock clock;
  // 31/10 starts the rest and 26/3 only shows a text, which makes it easy to see when it is let
  // through. The length is spelled out so that the bodies are taken as two raw bytes.
  RevQueue->Add(std::string("\x1F\x0A", 2));
  RevQueue->Add(std::string("\x1A\x03", 2));
  // One pump takes the rest message and stops there: the hold is set and the second body stays
  // queued.
  Form1->Hx_DelRevQueue();
  EXPECT_EQ(FCtrl->DispatchHold, 6);
  EXPECT_EQ(RevQueue->Count(), 1);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  INNAnsForm->UpdateRest();
  EXPECT_EQ(INNAnsForm->Countdown, 7);
  EXPECT_EQ(Form1->TransKind, 1) << "the screen darkens";
  clock.Advance(6999);
  // Repeated updates at 6999 must not move the rest on; the step comes with the last millisecond,
  // at 7000.
  INNAnsForm->UpdateRest();
  INNAnsForm->UpdateRest();
  Form1->Hx_DelRevQueue();
  EXPECT_EQ(RevQueue->Count(), 1) << "the rest lasts seven seconds";
  clock.Advance(1);
  INNAnsForm->UpdateRest();
  EXPECT_EQ(INNAnsForm->RestStep, 3);
  INNAnsForm->UpdateRest();
  EXPECT_EQ(INNAnsForm->Resting, 0);
  EXPECT_EQ(Form1->TransKind, 2) << "the screen brightens";
  // The rest is over, so the pump takes the waiting body, and its text proves that it was held
  // back and not lost.
  Form1->Hx_DelRevQueue();
  EXPECT_EQ(RevQueue->Count(), 0);
  EXPECT_EQ(PanelText(), cp874("เงินทองเนื้อที่ไม่พอ.."));
}
}  // namespace
