// Mini-games, arena, battle events, the mechanism box, the point shop, renaming, second-generation
// warriors, the dragon-boat race, the slot machine.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/dispatch_cases.h"
#include "games/apparatus_menu.h"
#include "games/batter_manage.h"
#include "games/battle_help.h"
#include "games/bi_da_xiao.h"
#include "games/chg_name.h"
#include "games/dragon_boat.h"
#include "games/dragon_boat_standing.h"
#include "games/gs_form.h"
#include "games/lotto_manager.h"
#include "games/machine_manager.h"
#include "games/rev_message.h"
#include "games/sbd_manager.h"
#include "games/slot_form.h"
#include "games/sport_manage.h"
#include "games/water_battle_help.h"
#include "games/water_battle_manage.h"
#include "games/wb_manage_org_manage.h"
#include "games/zm_chess_main.h"
#include "items/child_skill_del_form.h"
#include "items/item_table.h"
#include "items/life_manage.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"

namespace {
void GameStarts(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t kind = r.U8();
  const uint8_t tableClass = r.U8();
  if (!SportManage) return;
  SportManage->StartGame(kind);
  if (kind != 3 || !Oy_ZMChessMain) return;
  if (tableClass == 1)
    Oy_ZMChessMain->Stake = 100;
  else if (tableClass == 2)
    Oy_ZMChessMain->Stake = 1000;
}

void GameEnds(const std::string&) {
  if (SportManage) SportManage->FreeGame();
}

void GameHallRefusal(const std::string& data) {
  const uint8_t reason = BodyAt(data, 2).U8();
  if (reason == 1)
    PanelMessage(cp874("ขณะนี้งดใช้ Function นี้"), 1200);
  else if (reason == 2)
    PanelMessage(cp874("ผู้เล่นนี้ขณะนี้งดใช้ Function นี้"), 1200);
}

void LottoNotice(const std::string& data) {
  static constexpr std::array<const char*, 9> texts = {
      "เวลาแลกรางวัลคือ 20:00 ของวันออกรางวัลถึงก่อน18:00 ของวันออกรางวัลงวดหน้า!",
      "บนตัวท่านมีเงินมากเกินไปแล้ว",
      "สลากสุดสุขสันต์งวดนี้ท่านไม่ถูกรางวัล",
      " งวดนี้ยังไม่ออกรางวัลนะ",
      "ปิดการรับแทงแล้ว โปรดมาอุดหนุนใหม่งวดหน้า!",
      "ไม่มีสลากที่จะแลกรางวัลแล้ว โปรดรอการออกสลากงวดหน้า",
      "โปรดแลกรางวัลของงวดก่อนแล้วจึงค่อยแทงใหม่",
      " ขณะนี้กำลังบำรุงรักษาเครื่องออกสลากสุดสุขสันต์ โปรดรอสักครู่!",
      "เนื่องจากคอลัมน์สิ่งของเต็มแล้ว,จะให้เสริมในวันถัดไป",
  };
  const uint8_t reason = BodyAt(data, 2).U8();
  // The prize hours are a longer read than the other notices.
  if (reason >= 1 && reason <= texts.size())
    PanelMessage(cp874(texts[reason - 1]), reason == 1 ? 2200 : 1200);
}

// 65/3: a player's companion switched on or off.
void RevCompanion(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  const bool on = in.Bool();
  if (Player) Player->ReceiveCompanion(id, on);
}

// 65/4: records of a player id and its switch, no more than the players on the map, nor 600.
constexpr int32_t MaxCompanionSwitches = 600;
void RevCompanions(const std::string& data) {
  if (!HumManage) return;
  TBodyReader in = BodyAt(data, 2);
  const int32_t cap = std::min(HumManage->PlayerCount, MaxCompanionSwitches);
  std::vector<std::pair<int32_t, bool>> switches;
  while (!in.AtEnd() && int32_t(switches.size()) < cap) {
    const int32_t id = in.I32();
    const bool on = in.Bool();
    switches.emplace_back(id, on);
  }
  HumManage->ReceiveCompanions(switches);
}

void HoleGameRefusal(const std::string& data) {
  const uint8_t reason = BodyAt(data, 2).U8();
  if (reason == 1)
    PanelMessage(cp874("Serverกำลังยุ่ง โปรดรอสักครู่จึงทดลองใหม่"), 1500);
  else if (reason == 2)
    PanelMessage(cp874("คะแนนไม่พอ โปรดเพิ่มคะแนนของท่าน"), 1500);
}

void DragonBoatState(const std::string& data) {
  const uint8_t state = BodyAt(data, 2).U8();
  if (Player) Player->DragonBoatState = state;
}

void ShowSlotMachine(const std::string&) {
  if (Nz_Slotform) Nz_Slotform->Show();
}

// The battle event's bonus flags and numbers of the local player.
template <uint8_t TPlayer::*Field>
void RevBonusFlag(const std::string& data) {
  const uint8_t value = BodyAt(data, 2).U8();
  if (Player) Player->*Field = value;
}
template <int32_t TPlayer::*Field>
void RevBonusNumber(const std::string& data) {
  const int32_t value = BodyAt(data, 2).I32();
  if (Player) Player->*Field = value;
}

void RevEventNpcHp(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t index = r.U8();
  const uint16_t hp = r.U16();
  if (HumManage) HumManage->SetEventNpcHp(index, hp);
}

constexpr TSubCodeCase GameSubCodes[] = {
    {57, 1, GameStarts},
    {57, 2, GameEnds},
    {57, 3, GameHallRefusal},
    {58, 1, To<&Oy_BiDaXiao, &TOy_BiDaXiao::RevDice>},
    // The message table calls 59/1 RevSide and 59/3 RevPhase.
    {59, 1, To<&SBDManager, &TSBDManager::RevTurn>},
    {59, 2, To<&SBDManager, &TSBDManager::RevDice>},
    {59, 3, To<&SBDManager, &TSBDManager::RevOutcome>},
    // The message table calls 60/1 RevPlayers.
    {60, 1, To<&Oy_ZMChessMain, &TOy_ZMChessMain::RevMyMove>},
    {60, 2, To<&Oy_ZMChessMain, &TOy_ZMChessMain::RevSeat>},
    {60, 3, To<&Oy_ZMChessMain, &TOy_ZMChessMain::RevGame>},
    {60, 4, To<&Oy_ZMChessMain, &TOy_ZMChessMain::RevRegister>},
    // The message table calls 61/1 and 61/7 RevTicket, 61/2 RevPrize, 61/9 RevDraw, and gives 61/3
    // to the betting window; the lotto's own handlers on the game object are these. 61/4, 61/10
    // and 61/11 are the local player's, which the table reaches through the world's manager.
    {61, 1, To<&LottoManager, &TLottoManager::RevBetRecord>},
    {61, 2, To<&LottoManager, &TLottoManager::RevPoolAmount>},
    {61, 3, To<&LottoManager, &TLottoManager::RevBetResult>},
    {61, 4, To<&Player, &TPlayer::ShowLotteryNumbers>},
    {61, 5, LottoNotice},
    {61, 7, To<&MachineManager, &TMachineManager::RevBetRecord>},
    {61, 8, To<&MachineManager, &TMachineManager::RevPrize>},
    {61, 9, To<&MachineManager, &TMachineManager::RevDrawnNumbers>},
    {61, 10, To<&Player, &TPlayer::ShowLotteryWinners>},
    {61, 11, To<&Player, &TPlayer::ShowBridgeWinner>},
    {62, 1, To<&LifeManage, &TLifeManage::RevArena>},
    {62, 2, To<&LifeManage, &TLifeManage::ReadNumber>},
    {63, 1, To<&NzBatterManage, &TNzBatterManage::RevBattleState>},
    {63, 2, To<&NzBatterManage, &TNzBatterManage::RevResult>},
    // 63/3 to 63/7 and 63/10: the message table gives them to the humans manager (RevBattleByte1,
    // RevBattlePoints1, 3 and 2, RevBattleValue, RevBattleByte2); the lake battle's own reading,
    // which holds, sets the local player's battle fields: the land-battle number, the team
    // bonus, the battle points, the personal bonus, an event NPC's HP and the lake group.
    {63, 3, RevBonusFlag<&TPlayer::ExpBonusA>},
    {63, 4, RevBonusNumber<&TPlayer::ExpBonusTimeA>},
    {63, 5, RevBonusNumber<&TPlayer::BattlePoints>},
    {63, 6, RevBonusNumber<&TPlayer::ExpBonusTimeB>},
    {63, 7, RevEventNpcHp},
    // The message table calls 63/8 and 63/22 ShowPage, 63/20 RevRanking and 63/21 RevInfo.
    {63, 8, To<&Nz_BattleHelp, &TNz_BattleHelp::RevJoinQuestion>},
    {63, 10, RevBonusFlag<&TPlayer::ExpBonusB>},
    {63, 11, To<&Nz_WaterBattleManage, &TNz_WaterBattleManage::RevBattleState>},
    {63, 12, To<&Nz_WaterBattleManage, &TNz_WaterBattleManage::RevRefusal>},
    {63, 13, To<&Nz_WBManageOrgManage, &TNz_WBManageOrgManage::RevNoArmy>},
    {63, 20, To<&Nz_WBManageOrgManage, &TNz_WBManageOrgManage::RevRankRow>},
    {63, 21, To<&Nz_WaterBattleHelp, &TNz_WaterBattleHelp::RevGroupCount>},
    {63, 22, To<&Nz_WaterBattleHelp, &TNz_WaterBattleHelp::RevJoinQuestion>},
    // The message table calls 65/1 StartAuto, 65/2 StopAuto, 65/5 ShowUnlessBusy, and gives 65/3
    // and 65/4 to the humans manager as RevApparatusFigure(s); the companion handlers are the
    // local player's (one player) and the humans manager's (many).
    {65, 1, To<&Tq_ApparatusMenu, &TTq_ApparatusMenu::RevStarted>},
    {65, 2, To<&Tq_ApparatusMenu, &TTq_ApparatusMenu::RevStopped>},
    {65, 3, RevCompanion},
    {65, 4, RevCompanions},
    {65, 5, To<&Tq_ApparatusMenu, &TTq_ApparatusMenu::RevShow>},
    {65, 6, To<&Tq_ApparatusMenu, &TTq_ApparatusMenu::RevCrystals>},
    {65, 7, To<&Tq_ApparatusMenu, &TTq_ApparatusMenu::RevCrystalFull>},
    {66, 1, To<&Ub_GSForm, &TUb_GSForm::RevBuy>},
    {66, 2, To<&Ub_GSForm, &TUb_GSForm::RevBuy>},
    {66, 3, To<&Ub_GSForm, &TUb_GSForm::RevBuy>},
    {66, 4, To<&Ub_GSForm, &TUb_GSForm::RevBuy>},
    // 66/11 and 66/12 (the second hole-game window's state and win) and 66/21 to 66/23 (the point
    // sale's list, failure and busy answer) would keep state in windows this client does not
    // have: nothing opens either window, so those five replies have no row and change nothing.
    // 66/14 (RevHoleGameRefusal) only shows a text and works without the window.
    {66, 14, HoleGameRefusal},
    // The message table calls 66/24 RevPointSaleItem; the point shop's handler writes the line.
    {66, 24, To<&Ub_GSForm, &TUb_GSForm::RevItemsReceived>},
    {66, 31, To<&Tq_RevMessage, &TTq_RevMessage::RevLevelInfo>},
    {66, 32, To<&Tq_RevMessage, &TTq_RevMessage::RevRefusal>},
    {67, 1, To<&Ub_ChgName, &TUb_ChgName::RevResult>},
    // The message table calls 69/1 to 69/8 RevChildResult, RevChildGain, RevChildDied,
    // RevChildValue, RevChildValue2, RevChildSkill, RevChildLost and RevChildState3, and 69/9
    // RevFollowerByte; the warrior's and the followers' own names are these.
    {69, 1, To<&Player, &TPlayer::ReceiveChildResult>},
    {69, 2, To<&Player, &TPlayer::ReceiveChildGains>},
    {69, 3, To<&Player, &TPlayer::ReceiveChildGrowth>},
    {69, 4, To<&Player, &TPlayer::ReceiveChildWord>},
    {69, 5, To<&Player, &TPlayer::ReceiveChildStat>},
    {69, 6, To<&Player, &TPlayer::ReceiveChildSkill>},
    {69, 7, To<&Player, &TPlayer::ReceiveChildRecord>},
    {69, 8, To<&Player, &TPlayer::ReceiveChildAge>},
    {69, 9, To<&FNpcManage, &TFNpcManage::RevDetail>},
    {69, 10, To<&Tq_ChildSkillDelForm, &TTq_ChildSkillDelForm::RevResult>},
    // 69/11: the child's state comes in the first field byte, offset 2, as the other child
    // messages place their fields.
    {69, 11, To<&Player, &TPlayer::ReceiveChildState>},
    // The message table calls 70/3 RevBoatMove and 70/5 RevBoatFinish.
    {70, 1, To<&Tq_DragonBoat, &TTq_DragonBoat::RevAnnounce>},
    {70, 2, To<&Tq_DragonBoat, &TTq_DragonBoat::RevArenaOpen>},
    {70, 3, To<&Tq_DragonBoat, &TTq_DragonBoat::RevBoatMoves>},
    {70, 4, To<&Tq_DragonBoat, &TTq_DragonBoat::PlayStyle>},
    {70, 5, To<&Tq_DragonBoat, &TTq_DragonBoat::RevRaceEnd>},
    {70, 6, To<&Tq_DragonBoatStanding, &TTq_DragonBoatStanding::RevStandings>},
    {70, 7, To<&Tq_DragonBoat, &TTq_DragonBoat::RevRaceStart>},
    {70, 8, DragonBoatState},
    // The message table calls 72/1 RevSpin and 72/6 RevCredit.
    {72, 1, To<&Nz_Slotform, &TNz_Slotform::RevPrizeSet>},
    {72, 2, To<&Nz_Slotform, &TNz_Slotform::RevWin>},
    {72, 3, To<&Nz_Slotform, &TNz_Slotform::RevExchangeLimit>},
    {72, 4, ShowSlotMachine},
    {72, 5, To<&Nz_Slotform, &TNz_Slotform::RevJackpot>},
    {72, 6, To<&Nz_Slotform, &TNz_Slotform::RevCoins>},
};
}  // namespace

TDispatchCases GameCases() {
  return {{}, GameSubCodes};
}
