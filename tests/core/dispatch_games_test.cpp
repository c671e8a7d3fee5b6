/*
 * Feeds server message bodies to the dispatcher and checks what they did to the global game,
 * panel, talk and player objects. A body is its code, its sub-code and then its fields, so the
 * tests that cut a body short start at two bytes. Code 57 governs the rest: sub-code 1 makes a
 * game of the given kind, 2 ends it, and a game's own messages need that game running first.
 * Parameterized suites cover the kinds and the panel texts, while the plain tests cover sequences,
 * short bodies and absent owners.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "games/apparatus_menu.h"
#include "games/bi_da_xiao.h"
#include "games/gs_form.h"
#include "games/lotto_manager.h"
#include "games/machine_manager.h"
#include "games/sbd_manager.h"
#include "games/slot_form.h"
#include "games/sport_demo.h"
#include "games/sport_manage.h"
#include "games/zm_chess_main.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/demo_hum.h"
#include "world/player/player.h"

namespace {

// The mini-game manager, the mechanism box, the slot machine and the message panel, made fresh
// for each test.
class GameMessages : public DispatcherTest {
 protected:
  // The base step comes first because it puts up the application, queues, connection and player
  // that the dispatcher works with.
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(SportManage);
    Own(Tq_ApparatusMenu);
    Own(Nz_Slotform);
  }
  // Which game objects exist: big/small, three dice, chess-piece cards, lotto, lotto machine,
  // the demonstration scene.
  static std::vector<bool> Games() {
    // The order here is the order of every expected list below, so a game added in the middle
    // shifts the meaning of all of them. For example, only the fourth entry true means the lotto
    // alone is running.
    return {Oy_BiDaXiao != nullptr,  SBDManager != nullptr,     Oy_ZMChessMain != nullptr,
            LottoManager != nullptr, MachineManager != nullptr, SportDemo != nullptr};
  }

 private:
};

// One start message and the state it must leave. The games list follows the order of Games().
struct StartCase {
  const char* name;
  uint8_t kind;
  uint8_t tableClass;
  std::vector<bool> games;
  int32_t stake;  // of the chess-piece table, when it runs
};
// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name, so it
// must stay in the namespace of StartCase.
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class GameStarts : public GameMessages, public ::testing::WithParamInterface<StartCase> {};

// Each case begins with no game running, so a kind without a game must leave Kind at 0 rather than
// at the number sent. What such a kind does to a running game is checked separately in
// AnUnlistedKindLeavesTheRunningGameAsItWas.
TEST_P(GameStarts, MakeTheGameOfTheKindAndSetTheTableStake) {
  const StartCase& c = GetParam();
  Receive(TBodyBuilder(57, 1).U8(c.kind).U8(c.tableClass));
  EXPECT_EQ(Games(), c.games);
  EXPECT_EQ(SportManage->Kind, c.games == std::vector<bool>(6, false) ? 0 : c.kind);
  // The stake column is read only while the chess-piece table exists; the 0 in the other games'
  // rows is never compared.
  if (Oy_ZMChessMain) {
    EXPECT_EQ(Oy_ZMChessMain->Stake, c.stake);
  }
}

// Parentheses give six false entries, one for each game in Games(); braces would be taken as a
// list of elements.
const std::vector<bool> kNone(6, false);

// Table class 1 gives a stake of 100, class 2 gives 1000 and class 3 gives 0. The case names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GameStarts,
    ::testing::Values(
        StartCase{
            "big_small_ignores_the_class", 1, 2, {true, false, false, false, false, false}, 0},
        StartCase{"three_dice", 2, 1, {false, true, false, false, false, false}, 0},
        StartCase{"chess_small_table", 3, 1, {false, false, true, false, false, false}, 100},
        StartCase{"chess_big_table", 3, 2, {false, false, true, false, false, false}, 1000},
        StartCase{"chess_other_table", 3, 3, {false, false, true, false, false, false}, 0},
        StartCase{"lotto", 4, 0, {false, false, false, true, false, false}, 0},
        StartCase{"kind_5_has_no_game", 5, 1, kNone, 0},
        StartCase{"lotto_machine", 6, 1, {false, false, false, false, true, false}, 0},
        StartCase{"kind_7_has_no_game", 7, 1, kNone, 0}, StartCase{"kind_0", 0, 1, kNone, 0},
        StartCase{"demonstration_scene", 255, 1, {false, false, false, false, false, true}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The second start arrives with no end message between, so the dice game must go away by the start
// of the lotto itself. Kind has to follow the swap from 2 to 4 and fall back to 0 at the end.
TEST_F(GameMessages, OneGameRunsAtATimeAndEndsAtTheServersWord) {
  Receive(TBodyBuilder(57, 1).U8(2).U8(0));
  Receive(TBodyBuilder(57, 1).U8(4).U8(0));
  EXPECT_EQ(Games(), (std::vector<bool>{false, false, false, true, false, false}));
  EXPECT_EQ(SportManage->Kind, 4);
  Receive(TBodyBuilder(57, 2));
  EXPECT_EQ(Games(), kNone);
  EXPECT_EQ(SportManage->Kind, 0);
  Receive(TBodyBuilder(57, 2));
  EXPECT_EQ(Games(), kNone) << "a second end does nothing";
  EXPECT_EQ(SportManage->Kind, 0);
}

// The running table is of class 2, with stake 1000, while the unlisted kinds are sent with class
// 1. A table wrongly made anew would show 100, so the stake tells an untouched game from a
// replaced one.
TEST_F(GameMessages, AnUnlistedKindLeavesTheRunningGameAsItWas) {
  Receive(TBodyBuilder(57, 1).U8(3).U8(2));
  for (uint8_t kind : {0, 5, 7, 254}) {
    Receive(TBodyBuilder(57, 1).U8(kind).U8(1));
    EXPECT_EQ(Games(), (std::vector<bool>{false, false, true, false, false, false})) << int(kind);
    EXPECT_EQ(SportManage->Kind, 3);
    EXPECT_EQ(Oy_ZMChessMain->Stake, 1000) << "the same table";
  }
}

// The start carries no class byte, which this scene does not need. The two ASSERT lines stop the
// test before a null scene or figure is read.
TEST_F(GameMessages, TheDemonstrationSceneStandsItsFigureOnItsShadow) {
  Receive(TBodyBuilder(57, 1).U8(255));
  ASSERT_NE(SportDemo, nullptr);
  ASSERT_NE(SportDemo->Figure, nullptr);
  EXPECT_EQ(SportDemo->ShadowRect, (TRect{0, 0, 23, 11}));
  EXPECT_EQ(SportDemo->Figure->PickId, -1) << "never picked on the map";
  EXPECT_EQ(SportDemo->Figure->X, 300);
  EXPECT_EQ(SportDemo->Figure->Y, 300);
  EXPECT_EQ(SportDemo->Figure->TargetX, 300);
  EXPECT_EQ(SportDemo->Figure->TargetY, 300);
  Receive(TBodyBuilder(57, 2));
  EXPECT_EQ(SportDemo, nullptr);
}

// The missing class byte reads as 0, which is neither class 1 nor class 2, so the table opens with
// stake 0, just as it does for class 3.
TEST_F(GameMessages, GameStartWithoutItsTableClassStartsTheGameAtNoStake) {
  Receive(TBodyBuilder(57, 1).U8(3));
  EXPECT_EQ(Games(), (std::vector<bool>{false, false, true, false, false, false}));
  EXPECT_EQ(Oy_ZMChessMain->Stake, 0);
}

// Eight bytes of 1 follow the sub-code, so the handlers are given fields and not just an empty
// body. Sub-code 5 is not in the list: 61/5 can show a notice with no lotto running, as
// GamePanelTexts checks.
TEST_F(GameMessages, GameMessagesWithoutTheirGameAreDropped) {
  const std::string body(8, '\x01');
  for (uint8_t code : {58, 59, 60, 61})
    for (uint8_t sub : {1, 2, 3, 4, 7, 8, 9})
      EXPECT_NO_THROW(FConnect->Receive(code, std::string(1, char(sub)) + body));
  EXPECT_EQ(Games(), kNone);
}

// No game is started for these cases, so their notices must show without one. Texts that are
// checked with the lotto screen up belong in LottoAndBoxTexts.
class GamePanelTexts : public GameMessages, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(GamePanelTexts, ShowTheTextOfTheByteForItsTime) {
  Receive(GetParam().body);
  ExpectPanel(GetParam());
}

// A null text with time 0 marks a byte that must show nothing; such cases sit just past the known
// reasons, as 0 and 10 do for 61/5.
INSTANTIATE_TEST_SUITE_P(
    Notices, GamePanelTexts,
    ::testing::Values(
        PanelCase{"hall_closed", Sub(57, 3, 1), "ขณะนี้งดใช้ Function นี้", 1200},
        PanelCase{"hall_closed_to_player", Sub(57, 3, 2), "ผู้เล่นนี้ขณะนี้งดใช้ Function นี้", 1200},
        PanelCase{"hall_reason_3", Sub(57, 3, 3), nullptr, 0},
        PanelCase{"lotto_prize_hours", Sub(61, 5, 1),
                  "เวลาแลกรางวัลคือ 20:00 ของวันออกรางวัลถึงก่อน18:00 ของวันออกรางวัลงวดหน้า!", 2200},
        PanelCase{"lotto_too_much_money", Sub(61, 5, 2), "บนตัวท่านมีเงินมากเกินไปแล้ว", 1200},
        PanelCase{"lotto_not_drawn", Sub(61, 5, 4), " งวดนี้ยังไม่ออกรางวัลนะ", 1200},
        PanelCase{"lotto_maintenance", Sub(61, 5, 8),
                  " ขณะนี้กำลังบำรุงรักษาเครื่องออกสลากสุดสุขสันต์ โปรดรอสักครู่!", 1200},
        PanelCase{"lotto_bag_full", Sub(61, 5, 9), "เนื่องจากคอลัมน์สิ่งของเต็มแล้ว,จะให้เสริมในวันถัดไป",
                  1200},
        PanelCase{"lotto_reason_0", Sub(61, 5, 0), nullptr, 0},
        PanelCase{"lotto_reason_10", Sub(61, 5, 10), nullptr, 0},
        PanelCase{"hole_busy", Sub(66, 14, 1), "Serverกำลังยุ่ง โปรดรอสักครู่จึงทดลองใหม่", 1500},
        PanelCase{"hole_no_points", Sub(66, 14, 2), "คะแนนไม่พอ โปรดเพิ่มคะแนนของท่าน", 1500},
        PanelCase{"hole_reason_3", Sub(66, 14, 3), nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The three-dice game's messages after the ones that set the table up: who rolls is told with
// each roll that can be shown; nothing else of code 59 speaks.
struct ThreeDiceTextCase {
  // Bodies received in this order before the one under test, to set whose turn it is or to put a
  // roll on the table.
  std::vector<std::string> before;
  PanelCase shown;
};
void PrintTo(const ThreeDiceTextCase& c, std::ostream* os) {
  *os << c.shown.name;
}

class ThreeDicePanelTexts : public GameMessages,
                            public ::testing::WithParamInterface<ThreeDiceTextCase> {};

// The game must be running before any body of code 59 is sent. The panel is then hidden and its
// lines cleared after the setup bodies, because a setup roll speaks too: in the "outcome" case its
// text would otherwise be taken for an answer to 59/3.
TEST_P(ThreeDicePanelTexts, ShowWhoRollsForItsTime) {
  Receive(TBodyBuilder(57, 1).U8(2).U8(0));
  ASSERT_NE(SBDManager, nullptr);
  for (const std::string& body : GetParam().before) Receive(body);
  Px_MsgPanel->Hide();
  Px_MsgPanel->Lines.clear();
  Receive(GetParam().shown.body);
  ExpectPanel(GetParam().shown);
}

// Body of a roll: three dice, then the result code. The dice are shown only from 1 to 6, and the
// cases below have code 7 accepted and code 8 refused.
std::string ThreeDiceRoll(uint8_t a, uint8_t b, uint8_t c, uint8_t code) {
  return TBodyBuilder(59, 2).U8(a).U8(b).U8(c).U8(code);
}

// With no turn message the player rolls, and turn 1 hands the dice to the banker. Turn 3 after
// turn 1 must change nothing, so the banker's text still appears; a reset to the player would show
// the other text.
INSTANTIATE_TEST_SUITE_P(
    ThreeDice, ThreeDicePanelTexts,
    ::testing::Values(
        ThreeDiceTextCase{{}, {"player_rolls", ThreeDiceRoll(1, 1, 4, 4), "ผู้เล่นทอดลูกเต๋า!", 1200}},
        ThreeDiceTextCase{{Sub(59, 1, 1)},
                          {"banker_rolls", ThreeDiceRoll(6, 6, 6, 7), "คอมพิวเตอร์ทอดลูกเต๋า!", 1200}},
        ThreeDiceTextCase{
            {Sub(59, 1, 1), Sub(59, 1, 3)},
            {"turn_3_is_not_a_side", ThreeDiceRoll(2, 2, 5, 5), "คอมพิวเตอร์ทอดลูกเต๋า!", 1200}},
        ThreeDiceTextCase{{}, {"a_die_of_0", ThreeDiceRoll(0, 1, 1, 1), nullptr, 0}},
        ThreeDiceTextCase{{}, {"a_die_of_7", ThreeDiceRoll(1, 7, 1, 1), nullptr, 0}},
        ThreeDiceTextCase{{}, {"result_code_8", ThreeDiceRoll(1, 1, 2, 8), nullptr, 0}},
        ThreeDiceTextCase{{}, {"turn", Sub(59, 1, 1), nullptr, 0}},
        ThreeDiceTextCase{{ThreeDiceRoll(3, 3, 1, 1)}, {"outcome", Sub(59, 3, 2), nullptr, 0}},
        ThreeDiceTextCase{{}, {"sub_code_4", Sub(59, 4, 1), nullptr, 0}}),
    [](const auto& info) { return std::string(info.param.shown.name); });

// The lotto's answers and notices and the mechanism box's refusals, with the betting screen up.
class LottoAndBoxTexts : public GameMessages, public ::testing::WithParamInterface<PanelCase> {
 protected:
  // GoogleTest skips the test body after a fatal failure in SetUp, so no case runs without the
  // lotto. Hiding the panel last makes each case start with it down.
  void SetUp() override {
    GameMessages::SetUp();
    Receive(TBodyBuilder(57, 1).U8(4));
    ASSERT_NE(LottoManager, nullptr);
    Px_MsgPanel->Hide();
  }
};

TEST_P(LottoAndBoxTexts, ShowTheTextOfTheByteForItsTime) {
  Receive(GetParam().body);
  ExpectPanel(GetParam());
}

// Notices 3, 5, 6 and 7 of 61/5 are checked here with the lotto running; 1, 2, 4, 8 and 9 are in
// GamePanelTexts. Bet result 1 and notice 5 share one text.
INSTANTIATE_TEST_SUITE_P(
    Answers, LottoAndBoxTexts,
    ::testing::Values(
        PanelCase{"bet_closed", Sub(61, 3, 1), "ปิดการรับแทงแล้ว โปรดมาอุดหนุนใหม่งวดหน้า!", 1200},
        PanelCase{"bet_failed", Sub(61, 3, 2), "การรับแทงล้มเหลว!", 1200},
        PanelCase{"bet_taken", Sub(61, 3, 3), "การรับแทงสำเร็จ ขอให้ถูกรางวัลใหญ่!", 1200},
        PanelCase{"bet_result_4", Sub(61, 3, 4), nullptr, 0},
        PanelCase{"bet_result_0", Sub(61, 3, 0), nullptr, 0},
        PanelCase{"notice_no_prize", Sub(61, 5, 3), "สลากสุดสุขสันต์งวดนี้ท่านไม่ถูกรางวัล", 1200},
        PanelCase{"notice_closed", Sub(61, 5, 5), "ปิดการรับแทงแล้ว โปรดมาอุดหนุนใหม่งวดหน้า!", 1200},
        PanelCase{"notice_none_left", Sub(61, 5, 6), "ไม่มีสลากที่จะแลกรางวัลแล้ว โปรดรอการออกสลากงวดหน้า",
                  1200},
        PanelCase{"notice_claim_first", Sub(61, 5, 7), "โปรดแลกรางวัลของงวดก่อนแล้วจึงค่อยแทงใหม่", 1200},
        PanelCase{"box_stone_full", Sub(65, 7, 1),
                  "ระดับแข็งแกร่งของหินผลึกนี้ถึงระดับสูงสุดแล้ว ไม่สามารถเพิ่มความแข็งแกร่งได้อีก", 1200},
        PanelCase{"box_needs_time", Sub(65, 7, 2), "กล่องกลไกจำเป็นต้องมีจำนวนเวลาจึงจะใช้ได้", 1200},
        PanelCase{"box_reason_3", Sub(65, 7, 3), nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Server bodies of every length, with numbers outside 1..42: what the tables hold stays inside
// them and only numbers of the board are kept.
TEST_F(GameMessages, LottoBodiesCutAtEveryLengthStayInTheirTables) {
  Receive(TBodyBuilder(57, 1).U8(6));
  ASSERT_NE(MachineManager, nullptr);
  // The whole body comes last and decides the result. Numbers 43 and 255 lie outside 1..42 and
  // become 0 in their own places, so 7, 42 and 1 keep positions 4 to 6.
  const std::string drawn = TBodyBuilder(61, 9).U8(0).U8(43).U8(255).U8(7).U8(42).U8(1).Bytes();
  for (size_t n = 2; n <= drawn.size(); ++n) Receive(drawn.substr(0, n));
  const std::array<uint8_t, 6> want{0, 0, 0, 7, 42, 1};
  EXPECT_EQ(MachineManager->Drawn, want);
  EXPECT_EQ(MachineManager->EffectState, 1) << "the ball starts";

  // The body has 8 bytes, so lengths 2 to 8 give 7 records a round and 28 in all: even a body cut
  // after its sub-code counts as a record. Unlike the drawn numbers, 200 and 255 are stored as
  // sent.
  const std::string record = TBodyBuilder(61, 7).U8(1).U8(200).U8(2).U8(3).U8(4).U8(255).Bytes();
  for (int32_t round = 0; round < 4; ++round)
    for (size_t n = 2; n <= record.size(); ++n) Receive(record.substr(0, n));
  EXPECT_EQ(MachineManager->BetCount, 4 * (record.size() - 1));
  // Records 14 and 20 are the whole body and the body cut before its last byte.
  EXPECT_EQ(MachineManager->Bets[13], (TLottoBet{200, 2, 3, 4, 255}));
  EXPECT_EQ(MachineManager->Bets[19], (TLottoBet{200, 2, 3, 4, 0}));
  EXPECT_EQ(MachineManager->Bets[0], TLottoBet{}) << "the first, cut after its sub-code";

  // Fields are the prize class, the number of winners and the amount. At 8 bytes only the amount's
  // low byte is there: 900 is 0x384, so 0x84, or 132, is added. At 9 and 10 bytes the amount
  // already reads 900, since its missing high bytes are zero.
  const std::string prize = TBodyBuilder(61, 8).U8(5).I32(3).I32(900).Bytes();
  for (size_t n = 2; n <= prize.size(); ++n) Receive(prize.substr(0, n));
  for (uint8_t k : {0, 6, 255}) Receive(TBodyBuilder(61, 8).U8(k).I32(1).I32(100000));
  // Class 5 is stored at index 4, and its share is the amount divided by the winners: 900 / 3 =
  // 300.
  EXPECT_EQ(MachineManager->Prizes[4].Share, 300);
  // The amount's low byte alone (132), then three whole bodies; the other classes add nothing.
  EXPECT_EQ(MachineManager->PrizeTotal, 132 + 3 * 900);
  // Dividing the lowest 32-bit number by -1 would overflow, so a count of winners that is not
  // above 0 must give share 0 without any division.
  Receive(TBodyBuilder(61, 8).U8(1).I32(-1).I32(int32_t(0x80000000u)));
  EXPECT_EQ(MachineManager->Prizes[0].Share, 0) << "no winners above 0";

  Receive(TBodyBuilder(57, 2));
  Receive(TBodyBuilder(57, 1).U8(4));
  ASSERT_NE(LottoManager, nullptr);
  // The first field, 2, is the one PrizeState must take; the other five are the numbers. As above,
  // 7 lengths in 4 rounds make 28 records.
  const std::string bet = TBodyBuilder(61, 1).U8(2).U8(9).U8(8).U8(7).U8(6).U8(5).Bytes();
  for (int32_t round = 0; round < 4; ++round)
    for (size_t n = 2; n <= bet.size(); ++n) Receive(bet.substr(0, n));
  EXPECT_EQ(LottoManager->BetCount, 4 * (bet.size() - 1));
  EXPECT_EQ(LottoManager->PrizeState, 2) << "from the last stored record";
  // The amount is replaced by each message, not added to: at 5 bytes it reads as the positive
  // 0x00FFFFF9, and only the full 6 bytes give -7. A running sum would not end at -7.
  for (size_t n = 2; n <= 6; ++n) Receive(TBodyBuilder(61, 2).I32(-7).Bytes().substr(0, n));
  EXPECT_EQ(LottoManager->PoolAmount, -7);
}

// The stop message must both clear Running and leave the box closed, which lets the next message,
// 65/5, show that it opens the box by itself.
TEST_F(GameMessages, MechanismBoxStartsStopsAndOpens) {
  Receive(TBodyBuilder(65, 1));
  EXPECT_TRUE(Tq_ApparatusMenu->Running);
  Receive(TBodyBuilder(65, 2));
  EXPECT_FALSE(Tq_ApparatusMenu->Running);
  EXPECT_FALSE(Tq_ApparatusMenu->Visible);
  Receive(TBodyBuilder(65, 5));
  EXPECT_TRUE(Tq_ApparatusMenu->Visible);
  Receive(TBodyBuilder(65, 5));
  EXPECT_TRUE(Tq_ApparatusMenu->Visible) << "a second word leaves it open";
}

// The 9 after each value would turn up if the read were one byte too far. The last message checks
// that a short body overwrites the earlier 5 with 0 instead of leaving it.
TEST_F(GameMessages, PlayerBytesOfTheRaceAndTheChildComeFromOffsetTwo) {
  Receive(TBodyBuilder(70, 8).U8(5).U8(9));
  EXPECT_EQ(Player->DragonBoatState, 5);
  Receive(TBodyBuilder(69, 11).U8(3).U8(9));
  EXPECT_EQ(Player->ChildState, 3);
  Receive(TBodyBuilder(70, 8));
  EXPECT_EQ(Player->DragonBoatState, 0) << "a missing byte reads as 0";
}

TEST_F(GameMessages, SlotMachineOpensWithoutABody) {
  Receive(TBodyBuilder(72, 4));
  EXPECT_TRUE(Nz_Slotform->Visible);
}

// Derives from the base fixture directly, so the panel, the game manager, the mechanism box and
// the slot machine that GameMessages sets up are absent here.
class GamesWithoutOwners : public DispatcherTest {};

// Without any of the owners every case still reads only what is there and changes nothing else.
TEST_F(GamesWithoutOwners, EveryCaseDoesNoHarm) {
  const std::string zeros(40, '\0');
  // Thirteen codes with 256 sub-codes each make 3328 messages. The sub-code counter is an int
  // because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (uint8_t code : {57, 58, 59, 60, 61, 62, 63, 65, 66, 67, 69, 70, 72})
    for (int sub = 0; sub < 256; ++sub)
      EXPECT_NO_THROW(FConnect->Receive(code, std::string(1, char(sub)) + zeros))
          << int(code) << "/" << sub;
  // An empty send queue shows that none of these messages made the client answer the server.
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(GameMessages, ItemsBoughtWithPointsAreToldWithTheServersText) {
  Own(TalkMsgForm);
  Own(Ub_GSForm);
  Own(FItem);
  // The table must hold item 0x0102 before the message arrives, since the told line contains the
  // item's name. It is the only item, which makes 0x0103 below an unknown one.
  FItem->ReadRecords(
      table_rows::ItemFile().Add(table_rows::Item(0x0102).Name(cp874("ดาบ"))).Bytes());
  const std::string news = cp874("ยินดีด้วย ");
  Receive(TBodyBuilder(66, 24).U8(1).U16(0x0102).U8(3).Text(news));
  // Stops the test here if nothing was told, as the next lines read the first message.
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].SpeakerId, 0);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Channel, 0);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), news + cp874("ได้รับดาบ3อัน"));
  // Not told: another flag, an item the table lacks, no text after the count.
  Receive(TBodyBuilder(66, 24).U8(2).U16(0x0102).U8(3).Text(news));
  Receive(TBodyBuilder(66, 24).U8(1).U16(0x0103).U8(3).Text(news));
  Receive(TBodyBuilder(66, 24).U8(1).U16(0x0102).U8(3));
  EXPECT_EQ(TalkMsgForm->List->Messages.size(), 1u);
}

// The box's bodies cut at every length: a crystal record read past the end holds zeros, a
// remaining time cut short reads its missing bytes as 0, and no slot outside 1..3 is written.
TEST_F(GameMessages, MechanismBoxBodiesCutAtEveryLengthStayInsideTheBox) {
  // Records are five bytes: slot, item id, then a second 16-bit number. The ids differ by slot, so
  // a record written to the wrong place shows: slot 1 has 46151 and slot 3 has 46153. Slots 0, 4
  // and 255 stand between and after the valid ones to check that a refused record does not stop
  // those behind it.
  TBodyBuilder crystals(65, 6);
  for (uint8_t slot : {uint8_t(1), uint8_t(0), uint8_t(4), uint8_t(3), uint8_t(255)})
    crystals.U8(slot).U16(uint16_t(46150 + slot)).U16(uint16_t(slot + 1));
  const std::string crystalBody = crystals;
  const std::string timeBody = TBodyBuilder(11, 11).Double(1.5);
  TTq_ApparatusMenu& box = *Tq_ApparatusMenu;
  for (size_t n = 2; n <= crystalBody.size(); ++n) {
    SCOPED_TRACE(n);
    // Cleared for each length, so that a crystal left by the previous body cannot pass for one
    // read from this body.
    box.Crystals = {};
    Receive(crystalBody.substr(0, n));
    // Only whole records count after the two leading bytes. At length 5 slot 1's id is complete,
    // but (5 - 2) / 5 is 0 and nothing may appear; length 7 gives the first record. Slot 3 is the
    // fourth record, so it appears from length 22.
    const size_t records = n < 2 ? 0 : (n - 2) / 5;
    EXPECT_EQ(box.Crystals[0].ItemId, 0) << "slot 0 is no slot";
    EXPECT_EQ(box.Crystals[1].ItemId, records >= 1 ? 46151 : 0);
    EXPECT_EQ(box.Crystals[3].ItemId, records >= 4 ? 46153 : 0);
  }
  for (size_t n = 2; n <= timeBody.size(); ++n) {
    SCOPED_TRACE(n);
    // -1 is neither expected value, so a message that fails to write the time is caught. The
    // tolerance is needed at 9 bytes, where the 0xF8 byte of 1.5 has arrived without the top 0x3F
    // and the double is about 5e-304 instead of exactly 0.
    box.RemainingTime = -1;
    Receive(timeBody.substr(0, n));
    // The double's low bytes come first: cut short, only its high bytes read as 0.
    EXPECT_NEAR(box.RemainingTime, n == timeBody.size() ? 1.5 : 0.0, 1e-300);
  }
  // Sends the refusal without its reason byte and then with it; this only checks that both are
  // handled to the end, while the text itself is covered by LottoAndBoxTexts.
  for (size_t n = 2; n <= 3; ++n) Receive(TBodyBuilder(65, 7).U8(1).Bytes().substr(0, n));
}

}  // namespace
