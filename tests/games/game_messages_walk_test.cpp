// Every row of the mini-game, battle-event and special-service messages (codes 57 to 72) as the
// scripted server sends them over the socket to the program's own owners: each body reaches its
// owner and shows what the owner shows, its texts for their display times; the sub-codes no
// row lists and the game messages without their game change nothing the player can see.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/dispatch_cases.h"
#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "games/apparatus_menu.h"
#include "games/battle_help.h"
#include "games/bi_da_xiao.h"
#include "games/chg_name.h"
#include "games/dragon_boat.h"
#include "games/dragon_boat_standing.h"
#include "games/gs_form.h"
#include "games/lotto_bets.h"
#include "games/lotto_manager.h"
#include "games/machine_manager.h"
#include "games/sbd_manager.h"
#include "games/slot_form.h"
#include "games/sport_manage.h"
#include "games/water_battle_help.h"
#include "games/wb_manage_org_manage.h"
#include "games/zm_chess_main.h"
#include "items/life_manage.h"
#include "platform/codepage.h"
#include "tests/games/services_fixture.h"
#include "tests/kit/demo_script.h"
#include "tests/kit/message_text.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/record_file_writer.h"
#include "tools/sty_writer.h"
#include "ui/gr_basic.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/pet_npc.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace game_messages_walk_test {
namespace {
constexpr int32_t WalkOwnId = 7351, WalkOtherId = 7352, WalkJackpotId = 7353;

// One row of the table: what the server sends first (a game started, a racer moving), what the
// test arranges that no message of the table sets, the row's own body, and what the player then
// sees: the owner's state, the panel's text for its time, or a chat line.
struct TWalkRow {
  const char* name;
  std::vector<std::string> before;
  std::string body;
  std::function<bool()> effect;
  const char* panel = nullptr;  // UTF-8; the panel's whole text, spaces and breaks aside
  uint32_t ms = 0;
  const char* chat = nullptr;  // UTF-8; what the newest chat line contains
  std::function<void()> arrange = nullptr;
};

std::string WalkChildRecord(uint8_t state) {
  std::string record(93, '\0');
  record[0] = char(state);
  return record;
}

// The event NPC of slot 1 that a row places, freed when its test ends.
TMapNpc* gameWalkEventNpc = nullptr;

class GameMessagesWalk : public ServicesTest {
 protected:
  GameMessagesWalk() : ServicesTest(WalkOwnId) {}
  void Prepare() override {
    ServicesTest::Prepare();
    // A race scene of a few frames for 70/4.
    StyScene race;
    for (int32_t f = 0; f <= 4; ++f) race.frames.push_back({100});
    const std::vector<uint8_t> sty = EncodeSty(race);
    folder_.Write("sty/31.sty", std::string(sty.begin(), sty.end()));
    // One goods of the point shop, in stock 5; the goods table is read from the working folder.
    TRecordFileWriter goods(11);
    goods.Add(table_rows::ShopGoods(1, 1, 1, services_fixture::FirstGoods, 10, 1, 5));
    folder_.Write("Data/GS.Dat", goods.Bytes());
    working_.emplace(folder_.Path());
  }
  void SetUp() override {
    ServicesTest::SetUp();
    if (HasFatalFailure()) return;
    // Open ground all over, so that a racer rows straight to where the server sends it.
    Map->GridColumns = MapMaxCells;
    Map->GridRows = MapMaxCells;
    for (auto& column : Map->Cells) column.fill(0);
  }
  void TearDown() override {
    // The event NPC a row placed is the test's own: the map's table only points at it.
    if (gameWalkEventNpc && MapNpcs[1] == gameWalkEventNpc) {
      delete gameWalkEventNpc;
      MapNpcs[1] = nullptr;
    }
    gameWalkEventNpc = nullptr;
    ServicesTest::TearDown();
    working_.reset();
  }

  // The server's messages, then frames until it has nothing more to send and all is played.
  void Deliver(const std::vector<std::string>& bodies) {
    for (const std::string& b : bodies) server_->Reply(b);
    server_->Reply(TBodyBuilder(11, 9));
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes() && RevQueue->Count() == 0; }));
    Frame();
  }
  // Back to the state between rows: no game, no panel, no question.
  void Quiet() {
    if (SportManage->Kind != 0) Deliver({TBodyBuilder(57, 2)});
    Px_MsgPanel->Hide();
    Px_MsgPanel->Lines.clear();
    Px_AskPanel->Hide();
  }
  static size_t ChatCount() { return TalkMsgForm->List->Messages.size(); }
  static std::string LastChat() {
    const auto& lines = TalkMsgForm->List->Messages;
    return lines.empty() ? std::string() : lines.back().Text;
  }
  // The panel shows its text until its time has run, and rolls shut then.
  void ExpectPanelFor(const char* text, uint32_t ms) {
    ASSERT_TRUE(Px_MsgPanel->Visible) << "no panel";
    EXPECT_EQ(Squeezed(ShownText(*Px_MsgPanel)), Squeezed(cp874(text)));
    const uint32_t shown = uint32_t(Px_MsgPanel->ShownAt);
    while (uint32_t(FrameTime - shown) + 30 < ms) Frame();
    EXPECT_TRUE(Px_MsgPanel->Visible && Px_MsgPanel->Opened)
        << "shut after " << FrameTime - shown << " ms of " << ms;
    while (uint32_t(FrameTime - shown) < ms + 60) Frame();
    EXPECT_FALSE(Px_MsgPanel->Opened) << "still open after " << FrameTime - shown << " ms";
  }

  // What the player can see of everything codes 57 to 72 reach, in one line.
  static std::string Seen() {
    std::ostringstream s;
    const auto shown = [&](const char* name, const TPx_GrBasic* w) {
      s << name << "=" << (w && w->Visible) << " ";
    };
    s << "kind=" << int(SportManage->Kind) << " games=" << (Oy_BiDaXiao != nullptr)
      << (SBDManager != nullptr) << (Oy_ZMChessMain != nullptr) << (LottoManager != nullptr)
      << (MachineManager != nullptr) << " chat=" << ChatCount() << " ";
    shown("panel", Px_MsgPanel);
    shown("ask", Px_AskPanel);
    shown("slot", Nz_Slotform);
    shown("box", Tq_ApparatusMenu);
    shown("rules", Nz_BattleHelp);
    shown("lakeRules", Nz_WaterBattleHelp);
    shown("shop", Ub_GSForm);
    shown("rename", Ub_ChgName);
    shown("standings", Tq_DragonBoatStanding);
    shown("ranking", Nz_WBManageOrgManage);
    const TPlayer& p = *Player;
    s << "battle=" << int(p.ExpBonusA) << "," << int(p.ExpBonusB) << "," << p.ExpBonusTimeA << ","
      << p.ExpBonusTimeB << "," << p.BattlePoints << " boat=" << int(p.DragonBoatState)
      << " child=" << int(p.ChildKind) << "," << int(p.ChildState) << "," << p.ChildGrowth << ","
      << p.ChildWord << "," << p.ChildAge << "," << p.ChildStats[1] << " points=" << p.ShopPoints
      << " companion=" << (p.Companion != nullptr) << " target=" << p.TargetX << "," << p.TargetY;
    s << " race=" << Tq_DragonBoat->ArenaOpen << "," << Tq_DragonBoat->Countdown
      << " standings=" << Tq_DragonBoatStanding->Entries[1].Name;
    s << " slot=" << Nz_Slotform->Coins << "," << Nz_Slotform->ItemNoticeOff << ","
      << Nz_Slotform->Cells[1].ItemId << "," << Nz_Slotform->Spinning;
    s << " box=" << Tq_ApparatusMenu->Running << "," << Tq_ApparatusMenu->Crystals[1].ItemId;
    s << " arena=" << LifeManage->AliveCount << " pending=" << Ub_GSForm->PendingMessage
      << " rank=" << Nz_WBManageOrgManage->Rows[1].size()
      << " groups=" << int(Nz_WaterBattleHelp->GroupCounts[1]);
    if (SBDManager) s << " dice=" << int(SBDManager->Turn) << "," << int(SBDManager->Result);
    if (Oy_ZMChessMain)
      s << " chess=" << int(Oy_ZMChessMain->State) << "," << int(Oy_ZMChessMain->DiscardCount);
    if (LottoManager)
      s << " lotto=" << int(LottoManager->BetCount) << "," << LottoManager->PoolAmount;
    if (MachineManager)
      s << " machine=" << int(MachineManager->BetCount) << "," << MachineManager->PrizeTotal << ","
        << int(MachineManager->Drawn[0]);
    return s.str();
  }

  // Another player on the map, for the companions' list.
  void EnterOther() {
    TLookMessage other;
    other.Id = WalkOtherId;
    other.Name = "Other";
    other.MapNo = 1;
    other.X = 500;
    other.Y = 300;
    server_->Reply(OtherEnterMessage(other));
    ASSERT_TRUE(Settled([] { return HumManage->IndexOfId(WalkOtherId) != 0; }));
  }

  std::vector<TWalkRow> Rows();
  std::optional<ScopedWorkingFolder> working_;
};

std::string WalkGame(uint8_t kind) {
  return TBodyBuilder(57, 1).U8(kind).U8(1);
}

std::vector<TWalkRow> GameMessagesWalk::Rows() {
  using B = TBodyBuilder;
  const std::string chess = WalkGame(3), lotto = WalkGame(4), machine = WalkGame(6),
                    dice = WalkGame(2), bigSmall = WalkGame(1);
  const uint16_t goods = services_fixture::FirstGoods;
  return {
      {"57_1_chess_big_table",
       {},
       B(57, 1).U8(3).U8(2),
       [] { return SportManage->Kind == 3 && Oy_ZMChessMain && Oy_ZMChessMain->Stake == 1000; }},
      {"57_1_chess_small_table",
       {},
       B(57, 1).U8(3).U8(1),
       [] { return Oy_ZMChessMain && Oy_ZMChessMain->Stake == 100; }},
      {"57_1_big_small_ignores_the_class",
       {},
       B(57, 1).U8(1).U8(2),
       [] { return SportManage->Kind == 1 && Oy_BiDaXiao && !Oy_ZMChessMain; }},
      {"57_2_ends_the_game",
       {lotto},
       B(57, 2),
       [] { return SportManage->Kind == 0 && !LottoManager; }},
      {"57_3_hall_closed", {}, B(57, 3).U8(1), [] { return true; }, "ขณะนี้งดใช้ Function นี้", 1200},
      {"57_3_hall_closed_to_player",
       {},
       B(57, 3).U8(2),
       [] { return true; },
       "ผู้เล่นนี้ขณะนี้งดใช้ Function นี้",
       1200},
      {"58_1_dice_of_the_throw",
       {bigSmall},
       B(58, 1).U8(3).U8(5).U8(6).U8(1).I32(700),
       [] {
         return Oy_BiDaXiao->DiceValues == std::array<uint8_t, 4>{0, 3, 5, 6} &&
                Oy_BiDaXiao->Stage >= 5;
       },
       nullptr,
       0,
       nullptr,
       [] {
         Oy_BiDaXiao->Stage = 4;
         Oy_BiDaXiao->BetSent = 1;
       }},
      {"59_1_turn", {dice}, B(59, 1).U8(1), [] { return SBDManager->Turn == 1; }},
      {"59_2_dice",
       {dice},
       B(59, 2).U8(1).U8(1).U8(4).U8(4),
       [] { return true; },
       "ผู้เล่นทอดลูกเต๋า!",
       1200},
      {"59_3_outcome", {dice}, B(59, 3).U8(2), [] { return SBDManager->Result == 2; }},
      {"60_1_own_move",
       {chess},
       B(60, 1).U8(1).U8(7),
       [] { return Oy_ZMChessMain->DiscardCount == 7; }},
      {"60_2_other_players",
       {chess},
       B(60, 2).U8(1).U8(9),
       [] { return Oy_ZMChessMain->DiscardCount == 9; }},
      {"60_3_game_state", {chess}, B(60, 3).U8(2), [] { return Oy_ZMChessMain->State == 2; }},
      {"60_4_registration", {chess}, B(60, 4).U8(1), [] { return true; }, "การสมัครสำเร็จ", 1500},
      {"61_1_bet_record",
       {lotto},
       B(61, 1).U8(2).U8(1).U8(2).U8(3).U8(4).U8(5),
       [] { return LottoManager->BetCount == 1 && LottoManager->PrizeState == 2; }},
      {"61_2_pool",
       {lotto},
       B(61, 2).I32(123456),
       [] { return LottoManager->PoolAmount == 123456; }},
      {"61_3_bet_taken",
       {lotto},
       B(61, 3).U8(3),
       [] { return LottoManager->BetCount == 0; },
       "การรับแทงสำเร็จ ขอให้ถูกรางวัลใหญ่!",
       1200},
      {"61_4_lottery_numbers",
       {},
       B(61, 4).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6),
       [] { return true; },
       nullptr,
       0,
       "หมายเลขพิเศษ:6"},
      {"61_5_prize_hours",
       {},
       B(61, 5).U8(1),
       [] { return true; },
       "เวลาแลกรางวัลคือ 20:00 ของวันออกรางวัลถึงก่อน18:00 ของวันออกรางวัลงวดหน้า!",
       2200},
      {"61_5_too_much_money",
       {},
       B(61, 5).U8(2),
       [] { return true; },
       "บนตัวท่านมีเงินมากเกินไปแล้ว",
       1200},
      {"61_5_not_drawn", {}, B(61, 5).U8(4), [] { return true; }, " งวดนี้ยังไม่ออกรางวัลนะ", 1200},
      {"61_5_reason_10_shows_nothing", {}, B(61, 5).U8(10), [] { return !Px_MsgPanel->Visible; }},
      {"61_7_machine_bet_record",
       {machine},
       B(61, 7).U8(1).U8(7).U8(8).U8(9).U8(10).U8(11),
       [] { return MachineManager->BetCount == 1 && MachineManager->Bets[0][0] == 7; }},
      {"61_8_prize",
       {machine},
       B(61, 8).U8(1).I32(2).I32(900),
       [] { return MachineManager->PrizeTotal == 900 && MachineManager->Prizes[0].Share == 450; }},
      {"61_9_drawn_numbers",
       {machine},
       B(61, 9).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6),
       [] { return MachineManager->Drawn[5] == 6 && MachineManager->EffectState == 1; }},
      {"61_10_lottery_winners",
       {},
       B(61, 10).Text("Winner"),
       [] { return true; },
       nullptr,
       0,
       "Winner"},
      {"61_11_bridge_winner",
       {},
       B(61, 11).U8(1).U8(3).Text("Bridger"),
       [] { return true; },
       nullptr,
       0,
       "ได้เป็นผู้ชนะแห่งสะพานผ่านแดน!"},
      {"62_1_arena_announcement",
       {},
       B(62, 1).U8(2),
       [] { return true; },
       nullptr,
       0,
       "เวทีประลองไถ่ทัณฑ์ได้ยุติลงแล้ว"},
      {"62_2_arena_count", {}, B(62, 2).U16(17), [] { return LifeManage->AliveCount == 17; }},
      {"63_1_land_battle_state",
       {},
       B(63, 1).U8(1),
       [] { return true; },
       nullptr,
       0,
       "การรบเริ่มต้นขึ้นแล้ว"},
      {"63_2_land_battle_refusal", {}, B(63, 2).U8(1), [] { return true; }, "การรบยุติลงแล้ว!", 1200},
      {"63_3_land_battle_number", {}, B(63, 3).U8(2), [] { return Player->ExpBonusA == 2; }},
      {"63_4_team_bonus", {}, B(63, 4).I32(41), [] { return Player->ExpBonusTimeA == 41; }},
      {"63_5_battle_points", {}, B(63, 5).I32(42), [] { return Player->BattlePoints == 42; }},
      {"63_6_personal_bonus", {}, B(63, 6).I32(43), [] { return Player->ExpBonusTimeB == 43; }},
      {"63_7_event_npc_hp",
       {},
       B(63, 7).U8(1).U16(300),
       [] { return MapNpcs[1]->Hp == 300; },
       nullptr,
       0,
       nullptr,
       [] {
         // An event NPC of the map in slot 1, owned by the map's table as the event loader's are.
         delete MapNpcs[1];
         MapNpcs[1] = gameWalkEventNpc = new TMapNpc(801);
       }},
      {"63_8_join_question", {}, B(63, 8).U8(1), [] { return Nz_BattleHelp->Visible; }},
      {"63_10_lake_group", {}, B(63, 10).U8(3), [] { return Player->ExpBonusB == 3; }},
      {"63_11_lake_battle_state",
       {},
       B(63, 11).U8(3),
       [] { return true; },
       nullptr,
       0,
       "การรบทางน้ำยุติลงแล้ว"},
      {"63_12_lake_battle_refusal",
       {},
       B(63, 12).U8(5),
       [] { return true; },
       "สนามรบยังไม่เริ่ม",
       1200},
      {"63_13_ranking_refusal",
       {},
       B(63, 13).U8(2),
       [] { return true; },
       "ท่านไม่ได้สังกัดกองทัพเฟิ่งอี้!",
       1200},
      {"63_20_ranking_row",
       {},
       B(63, 20).U8(1).Text(std::string(23, 'r')),
       [] { return Nz_WBManageOrgManage->Rows[1] == std::string(23, 'r'); }},
      {"63_21_players_in_a_group",
       {},
       B(63, 21).U8(1).U8(12),
       [] { return Nz_WaterBattleHelp->GroupCounts[1] == 12; }},
      {"63_22_lake_join_question",
       {},
       B(63, 22).U8(1).U8(2),
       [] { return Nz_WaterBattleHelp->Visible; }},
      {"65_1_box_starts", {}, B(65, 1), [] { return Tq_ApparatusMenu->Running; }},
      {"65_2_box_stops", {B(65, 1)}, B(65, 2), [] { return !Tq_ApparatusMenu->Running; }},
      {"65_3_own_companion",
       {},
       B(65, 3).I32(WalkOwnId).U8(1),
       [] { return Player->Companion && Player->Companion->Visible; }},
      {"65_4_companions_of_players",
       {},
       B(65, 4).I32(WalkOtherId).U8(1),
       [] {
         const int32_t slot = HumManage->IndexOfId(WalkOtherId);
         return slot != 0 && Players[size_t(slot)]->Companion != nullptr;
       }},
      {"65_5_box_shows",
       {},
       B(65, 5),
       [] { return Tq_ApparatusMenu->Visible; },
       nullptr,
       0,
       nullptr,
       [this] { Give(TTq_ApparatusMenu::BoxItem); }},
      {"65_6_crystals",
       {},
       B(65, 6).U8(1).U16(46151).U16(3),
       [] { return Tq_ApparatusMenu->Crystals[1].ItemId == 46151; }},
      {"65_7_crystal_full",
       {},
       B(65, 7).U8(2),
       [] { return true; },
       "กล่องกลไกจำเป็นต้องมีจำนวนเวลาจึงจะใช้ได้",
       1200},
      {"66_1_stock_of_a_page",
       {},
       B(66, 1).U8(1).U8(1).U8(1).U8(3),
       [] { return GoodsIndex.At(1, 1, 1) && GoodsIndex.At(1, 1, 1)->Stock == 3; }},
      {"66_2_balance_opens_the_shop",
       {},
       B(66, 2).U32(5000),
       [] { return Player->ShopPoints == 5000 && Ub_GSForm->Visible; }},
      {"66_3_bought",
       {},
       B(66, 3).U16(goods).U32(4000).U8(1),
       [] { return Player->ShopPoints == 4000; }},
      {"66_3_purchase_failed",
       {},
       B(66, 3).U16(goods).U32(3900).U8(2),
       [] { return Player->ShopPoints == 3900; },
       "ซื้อไอเท็มจำลอง[goods1]ล้มเหลว! สาเหตุ:คะแนนที่มีอยู่ไม่พอ",
       1500},
      {"66_4_refused",
       {},
       B(66, 4).U8(2),
       [] { return true; },
       "Serverไอเท็มจำลองออฟไลน์ปรับปรุง",
       1500},
      {"66_14_hole_busy",
       {},
       B(66, 14).U8(1),
       [] { return true; },
       "Serverกำลังยุ่ง โปรดรอสักครู่จึงทดลองใหม่",
       1500},
      {"66_14_hole_no_points",
       {},
       B(66, 14).U8(2),
       [] { return true; },
       "คะแนนไม่พอ โปรดเพิ่มคะแนนของท่าน",
       1500},
      {"66_24_items_received",
       {},
       B(66, 24).U8(1).U16(goods).U8(3).Text("Gift "),
       [] { return true; },
       nullptr,
       0,
       "goods1"},
      {"66_31_level_offer", {}, B(66, 31).U8(2).U32(900), [] { return Px_AskPanel->Visible; }},
      {"66_32_level_refusal",
       {},
       B(66, 32).U8(2),
       [] { return true; },
       "เลยเลเวลขั้นสูงสุดที่กำหนดไปแล้ว",
       2000},
      {"67_1_rename_refused",
       {},
       B(67, 1).U8(1),
       [] { return true; },
       " ใช้ชื่อซ้ำซ้อน โปรดตั้งชื่อใหม่!",
       3000},
      {"69_1_child_result",
       {},
       B(69, 1).U8(1),
       [] { return true; },
       nullptr,
       0,
       "การขอรับเลี้ยงนักรบรุ่นที่สองสำเร็จ"},
      {"69_2_child_gains",
       {},
       B(69, 2).U8(1).U8(40).I32(100),
       [] { return true; },
       "ลูกของท่านได้รับ100ค่าประสบการณ์",
       4000},
      {"69_3_child_died",
       {},
       B(69, 3).U16(0),
       [] { return Player->ChildState == 2; },
       "ลูกของท่านตายแล้ว",
       2000},
      {"69_4_child_word", {}, B(69, 4).U16(321), [] { return Player->ChildWord == 321; }},
      {"69_5_child_stat",
       {},
       B(69, 5).U8(27).U8(4).U16(55),
       [] { return Player->ChildStats[1] == 55 && Player->ChildStatBytes[1] == 4; }},
      {"69_6_child_skill",
       {},
       B(69, 6).U8(2).U16(4321).U8(0),
       [] { return Player->Followers[1]->OwnSkills[2].Id == 4321; },
       nullptr,
       0,
       nullptr,
       [this] {
         Recruit(1);
         Deliver({B(69, 9).U8(1).U16(93).Text(WalkChildRecord(4))});
       }},
      {"69_7_child_record",
       {},
       B(69, 7).U16(93).Text(WalkChildRecord(2)),
       [] { return Player->ChildState == 2; },
       "ลูกของท่านตายแล้ว",
       2000},
      {"69_8_child_age", {}, B(69, 8).U16(400), [] { return Player->ChildState == 3; }},
      {"69_9_follower_detail",
       {},
       B(69, 9).U8(3).U16(93).Text(WalkChildRecord(1)),
       [] { return Player->ChildKind == 3 && Player->ChildState == 1; }},
      {"69_10_skill_removal_failed",
       {},
       B(69, 10).U8(1).U8(1),
       [] { return true; },
       "การลบทักษะของนักรบรุ่นที่สองล้มเหลว",
       1200},
      {"69_11_child_state_at_offset_2",
       {},
       B(69, 11).U8(5).U8(9),
       [] { return Player->ChildState == 5; }},
      {"70_1_announcement",
       {},
       B(70, 1).U8(1),
       [] { return true; },
       nullptr,
       0,
       "การแข่งขันเรือมังกรครั้งแรก"},
      {"70_2_arena_opens", {}, B(70, 2), [] { return Tq_DragonBoat->ArenaOpen; }},
      {"70_3_boats_move",
       {},
       B(70, 3).U8(1).I32(WalkOwnId).U16(700).U16(300).U8(9),
       [] { return Player->TargetX == 700 && Player->TargetY == 300; }},
      {"70_4_race_scene", {}, B(70, 4).U16(31), [] { return FCtrl->MovieMode == 3; }},
      {"70_5_boats_stop",
       {},
       B(70, 5).U8(1).I32(WalkOwnId),
       [this] {
         const int32_t x = Player->X;
         for (int32_t i = 0; i < 10; ++i) Frame();
         return Player->X == x && x > 440 && x < 700;
       },
       nullptr,
       0,
       nullptr,
       [this] {
         Player->PlaceAt(400, 300);
         Deliver({B(70, 3).U8(1).I32(WalkOwnId).U16(700).U16(300).U8(9)});
         ASSERT_TRUE(FramesUntil([] { return Player->X > 440; })) << "the boat rows";
       }},
      {"70_6_standings",
       {},
       B(70, 6).U8(1).LText("Rower").U8(4),
       [] {
         return Tq_DragonBoatStanding->Entries[1].Name == "Rower" &&
                Tq_DragonBoatStanding->Entries[1].Wins == 4;
       }},
      {"70_7_race_starts", {}, B(70, 7), [] { return Tq_DragonBoat->Countdown == 5; }},
      {"70_8_race_wins", {}, B(70, 8).U8(6), [] { return Player->DragonBoatState == 6; }},
      {"72_1_prize_set",
       {},
       B(72, 1).U16(goods).U8(2).U8(1),
       [] { return Nz_Slotform->Cells[1].ItemId == goods && Nz_Slotform->Cells[1].Count == 2; }},
      {"72_2_win_spins",
       {},
       B(72, 2).U8(1).U8(0).U8(0).U16(goods).U8(1),
       [] { return Nz_Slotform->Spinning; }},
      {"72_3_exchange_limit", {}, B(72, 3).U8(1), [] { return Nz_Slotform->ItemNoticeOff; }},
      {"72_4_opens_the_slot_machine", {}, B(72, 4), [] { return Nz_Slotform->Visible; }},
      {"72_5_jackpot_of_another",
       {},
       B(72, 5).I32(WalkJackpotId).U16(goods).U8(1),
       [] { return true; },
       nullptr,
       0,
       "ขอแสดงความยินดี"},
      {"72_6_coins", {}, B(72, 6).U16(12), [] { return Nz_Slotform->Coins == 12; }},
  };
}

TEST_F(GameMessagesWalk, EveryRowReachesItsOwnerAndShowsItsTextsForTheirTimes) {
  // The walk holds a body of every row the dispatcher has for these codes.
  std::set<std::pair<uint8_t, uint8_t>> walked;
  for (const TWalkRow& row : Rows()) walked.insert({uint8_t(row.body[0]), uint8_t(row.body[1])});
  for (const TSubCodeCase& c : GameCases().SubCodes)
    EXPECT_EQ(walked.count({c.Code, c.SubCode}), 1u) << int(c.Code) << "/" << int(c.SubCode);
  ASSERT_NO_FATAL_FAILURE(EnterOther());
  for (const TWalkRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    Quiet();
    if (row.arrange) {
      // Games the row needs come first; what the test arranges may live in them.
      Deliver(row.before);
      row.arrange();
      Deliver({row.body});
    } else {
      std::vector<std::string> bodies = row.before;
      bodies.push_back(row.body);
      const size_t chats = ChatCount();
      Deliver(bodies);
      if (row.chat) {
        EXPECT_GT(ChatCount(), chats);
        EXPECT_NE(LastChat().find(cp874(row.chat)), std::string::npos) << LastChat();
      }
    }
    if (HasFatalFailure()) return;
    EXPECT_TRUE(row.effect());
    if (row.panel) ExpectPanelFor(row.panel, row.ms);
    if (HasFatalFailure()) return;
  }
}

// The same handler takes the shop's four answers: a page's stock, the balance, a purchase and a
// refusal change the one shop window.
TEST_F(GameMessagesWalk, ThePointShopsFourAnswersReachOneWindow) {
  ASSERT_NE(GoodsIndex.At(1, 1, 1), nullptr);
  EXPECT_EQ(GoodsIndex.At(1, 1, 1)->Stock, 5);
  Deliver({TBodyBuilder(66, 1).U8(1).U8(1).U8(1).U8(2)});
  EXPECT_EQ(GoodsIndex.At(1, 1, 1)->Stock, 2);
  Deliver({TBodyBuilder(66, 2).U32(700)});
  EXPECT_TRUE(Ub_GSForm->Visible);
  Deliver({TBodyBuilder(66, 3).U16(services_fixture::FirstGoods).U32(650).U8(1)});
  EXPECT_EQ(Player->ShopPoints, 650);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "a purchase that went through says nothing";
  Deliver({TBodyBuilder(66, 4).U8(1)});
  ExpectPanelFor("Server ยังไม่ว่าง โปรดทดลองใหม่ภายหลัง", 1500);
}

// Sub-codes no row lists, of every code of the table: the first, the gaps and the last; the
// second hole-game window's and the point sale's answers among them, which this client has no
// window for.
TEST_F(GameMessagesWalk, UnlistedSubCodesChangeNothing) {
  const std::vector<std::pair<uint8_t, std::vector<uint8_t>>> unlisted = {
      {57, {0, 4, 255}},
      {58, {0, 2, 255}},
      {59, {0, 4, 255}},
      {60, {0, 5, 255}},
      {61, {0, 6, 12, 255}},
      {62, {0, 3, 255}},
      {63, {0, 9, 14, 19, 23, 255}},
      {65, {0, 8, 255}},
      {66, {0, 5, 10, 11, 12, 13, 15, 20, 21, 22, 23, 25, 30, 33, 255}},
      {67, {0, 2, 255}},
      {69, {0, 12, 255}},
      {70, {0, 9, 255}},
      {72, {0, 7, 255}},
  };
  // With each game running in turn, so that a gap of its code has something to change.
  for (uint8_t kind : {0, 1, 2, 3, 4, 6}) {
    SCOPED_TRACE(int(kind));
    Quiet();
    if (kind != 0) Deliver({WalkGame(kind)});
    const std::string before = Seen();
    for (const auto& [code, subs] : unlisted)
      for (uint8_t sub : subs) {
        std::vector<std::string> bodies;
        bodies.push_back(TBodyBuilder(code, sub).U8(1).U8(2).U32(WalkOwnId).Text("xyz"));
        Deliver(bodies);
      }
    EXPECT_EQ(Seen(), before);
  }
}

// The messages of a game while no game runs, or another: dropped, the game globals stay empty.
TEST_F(GameMessagesWalk, GameMessagesWithoutTheirGameAreDropped) {
  const std::vector<std::string> games = {
      TBodyBuilder(58, 1).U8(3).U8(5).U8(6).U8(1).I32(700),
      TBodyBuilder(59, 1).U8(1),
      TBodyBuilder(59, 2).U8(1).U8(1).U8(4).U8(4),
      TBodyBuilder(59, 3).U8(2),
      TBodyBuilder(60, 1).U8(1).U8(7),
      TBodyBuilder(60, 2).U8(9).U8(1).U32(WalkOwnId).U32(100),
      TBodyBuilder(60, 3).U8(2),
      TBodyBuilder(60, 4).U8(1),
      TBodyBuilder(61, 1).U8(2).U8(1).U8(2).U8(3).U8(4).U8(5),
      TBodyBuilder(61, 2).I32(99),
      TBodyBuilder(61, 3).U8(3),
      TBodyBuilder(61, 7).U8(1).U8(7).U8(8).U8(9).U8(10).U8(11),
      TBodyBuilder(61, 8).U8(1).I32(2).I32(900),
      TBodyBuilder(61, 9).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6),
  };
  for (uint8_t running : {0, 255}) {
    SCOPED_TRACE(int(running));
    Quiet();
    // The demonstration scene is a game of none of these codes.
    if (running != 0) Deliver({WalkGame(running)});
    const std::string before = Seen();
    Deliver(games);
    EXPECT_EQ(Seen(), before);
    EXPECT_EQ(SportManage->Kind, running);
  }
  // Each game hears only its own code: a message of another game's code leaves it as it was.
  Quiet();
  Deliver({WalkGame(2)});
  const std::string dice = Seen();
  std::vector<std::string> others;
  for (const std::string& b : games)
    if (uint8_t(b[0]) != 59) others.push_back(b);
  Deliver(others);
  EXPECT_EQ(Seen(), dice);
}

// Every row's body cut at every length after its sub-code, and the bodies whose counts promise
// more than they hold: each reads only the bytes it was given (the sanitizers see to it), and the
// client runs on.
TEST_F(GameMessagesWalk, CutBodiesAndLyingCountsReadOnlyWhatCame) {
  ASSERT_NO_FATAL_FAILURE(EnterOther());
  for (const TWalkRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    Quiet();
    Deliver(row.before);
    if (row.arrange) row.arrange();
    std::vector<std::string> cuts;
    for (size_t n = 2; n <= row.body.size(); ++n) cuts.push_back(row.body.substr(0, n));
    Deliver(cuts);
    if (HasFatalFailure()) return;
  }
  Quiet();
  using B = TBodyBuilder;
  // 65/4: more records than players on the map and than 600, the last one cut.
  B companions(65, 4);
  for (int32_t k = 0; k < 700; ++k) companions.I32(k % 2 ? WalkOtherId : WalkOwnId + 100 + k).U8(1);
  const std::string many = companions.Bytes();
  std::vector<std::string> lying{many, many.substr(0, many.size() - 3)};
  for (size_t n = 2; n <= 13; ++n) lying.push_back(many.substr(0, n));
  // 70/3: 255 moves promised, two sent, the second cut at every length.
  const std::string moves = B(70, 3)
                                .U8(255)
                                .I32(WalkOtherId)
                                .U16(600)
                                .U16(300)
                                .U8(4)
                                .I32(WalkOwnId)
                                .U16(450)
                                .U16(300)
                                .U8(4)
                                .Bytes();
  for (size_t n = 2; n <= moves.size(); ++n) lying.push_back(moves.substr(0, n));
  // 70/5 and 70/6: counts past their records; 69/2: gains past its one record; 65/6: crystal
  // records cut.
  lying.push_back(B(70, 5).U8(200).I32(WalkOwnId));
  lying.push_back(B(70, 6).U8(255).LText("Rower").U8(4).U8(40));
  lying.push_back(B(69, 2).U8(255).U8(27).I32(5));
  lying.push_back(B(65, 6).U8(1).U16(46151).U16(3).U8(2).U16(46152));
  // 72/1: a prize set of two records of sixteen; 63/20: a row record cut short.
  lying.push_back(B(72, 1).U16(services_fixture::FirstGoods).U8(1).U8(3).U16(1));
  lying.push_back(B(63, 20).U8(6).Text("short"));
  Deliver(lying);
  EXPECT_NE(Players[size_t(HumManage->IndexOfId(WalkOtherId))]->Companion, nullptr);
  EXPECT_EQ(Tq_DragonBoatStanding->Entries[1].Name, "Rower");
  EXPECT_EQ(Tq_DragonBoatStanding->Entries[2].Name, "") << "the second record is not there";
  // 61/9: numbers outside the board's 1..42 keep their slots; the rest are drawn.
  Deliver({WalkGame(6)});
  const std::string drawn = B(61, 9).U8(0).U8(43).U8(255).U8(7).U8(42).U8(1);
  std::vector<std::string> cutDraws;
  for (size_t n = 2; n <= drawn.size(); ++n) cutDraws.push_back(drawn.substr(0, n));
  Deliver(cutDraws);
  EXPECT_EQ(MachineManager->Drawn, (std::array<uint8_t, 6>{0, 0, 0, 7, 42, 1}));
}

// The demo's block of these notices, played as the demo server plays it for its chat lines: the
// chat gets the lottery's three lines, the arena's opening, the adoption and the jackpot;
// the panel the notices for their times; the level offer asks, and its OK goes to the server.
TEST_F(GameMessagesWalk, TheDemosNoticesShowWhatTheDemoTells) {
  const std::vector<std::string> replies = DemoScriptBodies(
      "# ---- The game hall's notices (begin)", "# ---- The game hall's notices (end)");
  ASSERT_EQ(replies.size(), 11u);
  const auto chatAfter = [this](const std::vector<std::string>& bodies) {
    const size_t before = ChatCount();
    Deliver(bodies);
    std::vector<std::string> said;
    for (size_t k = before; k < ChatCount(); ++k)
      said.push_back(TalkMsgForm->List->Messages[k].Text);
    return said;
  };
  const std::vector<std::string> lottery =
      chatAfter({replies[0], replies[1], replies[2], replies[3]});
  ASSERT_EQ(lottery.size(), 3u);
  EXPECT_NE(lottery[0].find(cp874("หมายเลขสลากสุดสุขสันต์งวดนี้:") + "4  9  10  13  32  " +
                            cp874("หมายเลขพิเศษ:") + "37"),
            std::string::npos)
      << lottery[0];
  EXPECT_NE(lottery[1].find("Walker"), std::string::npos);
  EXPECT_NE(lottery[2].find("Stander" + cp874("ได้ลำดับ") + "1"), std::string::npos);
  ExpectPanelFor("เวลาแลกรางวัลคือ 20:00 ของวันออกรางวัลถึงก่อน18:00 ของวันออกรางวัลงวดหน้า!", 2200);
  Deliver({replies[4]});
  ExpectPanelFor("ขณะนี้งดใช้ Function นี้", 1200);
  const std::vector<std::string> arena = chatAfter({replies[5]});
  ASSERT_EQ(arena.size(), 1u);
  EXPECT_NE(arena[0].find(cp874("เวทีประลองไถ่ทัณฑ์อันตื่นเต้นเร้าใจได้เริ่มต้นขึ้นแล้ว")), std::string::npos);
  Deliver({replies[6]});
  ASSERT_TRUE(Px_AskPanel->Visible) << "the level offer asks";
  MarkRequests();
  Answer(true);
  EXPECT_EQ(SentSinceMark(66), (std::vector<std::string>{TBodyBuilder(66, 31)}));
  Deliver({replies[7]});
  ExpectPanelFor("เลยเลเวลขั้นสูงสุดที่กำหนดไปแล้ว", 2000);
  const std::vector<std::string> child = chatAfter({replies[8], replies[9]});
  ASSERT_EQ(child.size(), 1u);
  EXPECT_NE(child[0].find(cp874("การขอรับเลี้ยงนักรบรุ่นที่สองสำเร็จ")), std::string::npos);
  ExpectPanelFor("ลูกของท่านได้รับ100ค่าประสบการณ์", 4000);
  const std::vector<std::string> jackpot = chatAfter({replies[10]});
  ASSERT_EQ(jackpot.size(), 1u);
  EXPECT_NE(jackpot[0].find(cp874("ขอแสดงความยินดี")), std::string::npos);
}

}  // namespace
}  // namespace game_messages_walk_test
