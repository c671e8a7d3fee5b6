// The games' requests: the choices of the tactics and extractor windows,
// and the ship skill fired at the water-war target.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/apparatus_menu.h"
#include "games/battle_form.h"
#include "games/battle_help.h"
#include "games/bi_da_xiao.h"
#include "games/chg_name.h"
#include "games/gs_form.h"
#include "games/lotto_manager.h"
#include "games/me_extractor.h"
#include "games/sbd_manager.h"
#include "games/tactics_form.h"
#include "games/water_battle_help.h"
#include "games/zm_chess_main.h"
#include "world/player/player.h"

namespace {
std::optional<std::string> TacticsChoice(uint8_t) {
  if (!Tq_TacticsForm) return std::nullopt;
  return MessageHead(41, 3) + char(Tq_TacticsForm->Choice);
}

std::optional<std::string> ExtractorChoice(uint8_t) {
  if (!Tq_MEExtractor) return std::nullopt;
  return MessageHead(41, 4) + char(Tq_MEExtractor->Choice);
}

// A ship skill fired at the water-war target.
std::optional<std::string> ShipSkillShot(uint8_t) {
  if (!Player) return std::nullopt;
  const TPlayer::TShipSkillShot& s = Player->ShipSkillShot;
  return MessageHead(64, 1) + char(s.TargetKind) + TFConnect::LongToStr4(uint32_t(s.Target)) +
         TFConnect::WordToStr2(s.SkillId);
}

// Byte 1 of the big/small stake is its kind, whatever sub-code the caller gave.
std::optional<std::string> DiceStake(uint8_t) {
  if (!Oy_BiDaXiao) return std::nullopt;
  return std::string{char(58), char(Oy_BiDaXiao->BetKind)} +
         TFConnect::LongToStr4(uint32_t(Oy_BiDaXiao->BetAmount));
}

std::optional<std::string> ThreeDiceStake(uint8_t) {
  if (!SBDManager) return std::nullopt;
  return MessageHead(59, 1) + TFConnect::LongToStr4(uint32_t(SBDManager->BetAmount));
}

std::optional<std::string> ChessRequest(uint8_t) {
  if (!Oy_ZMChessMain) return std::nullopt;
  return MessageHead(60, 1) + Oy_ZMChessMain->RequestText;
}

std::optional<std::string> LottoNumbers(uint8_t) {
  if (!LottoManager) return std::nullopt;
  std::string body = MessageHead(61, 1);
  for (uint8_t n : LottoManager->Numbers) body += char(n);
  return body;
}

std::optional<std::string> BattleGift(uint8_t) {
  if (!Nz_Battleform) return std::nullopt;
  return MessageHead(63, 1) + TFConnect::WordToStr2(Nz_Battleform->Value);
}

std::optional<std::string> BattleJoin(uint8_t) {
  if (!Nz_BattleHelp || !Player) return std::nullopt;
  return MessageHead(63, 2) + char(Nz_BattleHelp->Choice) +
         TFConnect::LongToStr4(uint32_t(Player->Id));
}

std::optional<std::string> LakeBattleJoin(uint8_t) {
  if (!Nz_WaterBattleHelp) return std::nullopt;
  return MessageHead(63, 3) + char(Nz_WaterBattleHelp->Choice);
}

std::optional<std::string> AutoFightSettings(uint8_t) {
  if (!Tq_ApparatusMenu) return std::nullopt;
  std::string body = MessageHead(65, 1);
  for (uint8_t b : Tq_ApparatusMenu->Settings) body += char(b);
  for (bool on : Tq_ApparatusMenu->Switches) body += char(on ? 1 : 0);
  return body;
}

std::optional<std::string> PointShop(uint8_t subCode) {
  if (!Ub_GSForm) return std::nullopt;
  return MessageHead(66, subCode) + Ub_GSForm->RequestText;
}

std::optional<std::string> Rename(uint8_t subCode) {
  if (!Ub_ChgName) return std::nullopt;
  return MessageHead(67, subCode) + Ub_ChgName->NewName;
}

constexpr std::array GameRows{
    TRequestRow{41, 3, TacticsChoice},
    TRequestRow{41, 4, ExtractorChoice},
    TRequestRow{64, 1, ShipSkillShot},
    TRequestRow{64, 2, BarePair<64>},
    // The money window's point shop and slot game.
    TRequestRow{66, 3, BarePair<66>},
    TRequestRow{72, 5, BarePair<72>},
    TRequestRow{57, 1, BarePair<57>},
    TRequestRow{58, WholeCode, DiceStake},
    TRequestRow{59, 1, ThreeDiceStake},
    TRequestRow{60, 1, ChessRequest},
    TRequestRow{60, 2, BarePair<60>},
    TRequestRow{61, 1, LottoNumbers},
    TRequestRow{63, 1, BattleGift},
    TRequestRow{63, 2, BattleJoin},
    TRequestRow{63, 3, LakeBattleJoin},
    TRequestRow{65, 1, AutoFightSettings},
    TRequestRow{65, 2, BarePair<65>},
    TRequestRow{65, 3, BarePair<65>},
    TRequestRow{66, 1, PointShop},
    TRequestRow{66, 2, PointShop},
    TRequestRow{66, 31, BarePair<66>},
    TRequestRow{67, 1, Rename},
    TRequestRow{67, 2, Rename},
    TRequestRow{70, 1, BarePair<70>},
    TRequestRow{72, 1, BarePair<72>},
    TRequestRow{72, 2, BarePair<72>},
    TRequestRow{72, 3, BarePair<72>},
    TRequestRow{72, 4, BarePair<72>},
};
}  // namespace

TRequestRows GameRequests() {
  return GameRows;
}
