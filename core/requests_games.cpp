// The games' requests: the choices of the tactics and extractor windows,
// the ship skill fired at the water-war target, and the character services:
// the rename, the hair style, the dyes and the look change, the goods for
// points and the special skill.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/apparatus_menu.h"
#include "games/battle_form.h"
#include "games/battle_help.h"
#include "games/bi_da_xiao.h"
#include "games/body_set.h"
#include "games/chg_name.h"
#include "games/debug_get_item.h"
#include "games/gs_form.h"
#include "games/hair_dye_form1.h"
#include "games/hair_set.h"
#include "games/lotto_manager.h"
#include "games/me_extractor.h"
#include "games/point_card_form.h"
#include "games/sbd_manager.h"
#include "games/special_skill.h"
#include "games/tactics_form.h"
#include "games/water_battle_help.h"
#include "games/zm_chess_main.h"
#include "world/player/player.h"

namespace {
std::optional<std::string> TacticsChoice(uint8_t) {
  if (!Tq_TacticsForm) return std::nullopt;
  return MessageHead(41, 3) + char(Tq_TacticsForm->Chosen);
}

std::optional<std::string> ExtractorChoice(uint8_t) {
  if (!Tq_MEExtractor) return std::nullopt;
  return MessageHead(41, 4) + char(Tq_MEExtractor->Chosen);
}

// The debug get-item window's id and quantity; nothing while either editor holds no whole
// number.
std::optional<std::string> DebugGetItem(uint8_t) {
  if (!Hx_DebugGetItem) return std::nullopt;
  const std::optional<uint16_t> id = Hx_DebugGetItem->ItemId();
  const std::optional<uint16_t> count = Hx_DebugGetItem->Quantity();
  if (!id || !count) return std::nullopt;
  return MessageHead(23, 4) + TFConnect::WordToStr2(*id) + TFConnect::WordToStr2(*count);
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
  return std::string{char(58), char(Oy_BiDaXiao->Side)} +
         TFConnect::LongToStr4(uint32_t(Oy_BiDaXiao->Bet));
}

std::optional<std::string> ThreeDiceStake(uint8_t) {
  if (!SBDManager) return std::nullopt;
  return MessageHead(59, 1) + TFConnect::LongToStr4(uint32_t(SBDManager->Stake));
}

std::optional<std::string> ChessRequest(uint8_t) {
  if (!Oy_ZMChessMain) return std::nullopt;
  return MessageHead(60, 1) + Oy_ZMChessMain->Request;
}

std::optional<std::string> LottoNumbers(uint8_t) {
  if (!LottoManager) return std::nullopt;
  std::string body = MessageHead(61, 1);
  for (uint8_t n : LottoManager->Chosen) body += char(n);
  return body;
}

std::optional<std::string> BattleGift(uint8_t) {
  if (!Nz_Battleform) return std::nullopt;
  return MessageHead(63, 1) + TFConnect::WordToStr2(Nz_Battleform->SelectedItemId);
}

std::optional<std::string> BattleJoin(uint8_t) {
  if (!Nz_BattleHelp || !Player) return std::nullopt;
  return MessageHead(63, 2) + char(Nz_BattleHelp->BattleNo) +
         TFConnect::LongToStr4(uint32_t(Player->Id));
}

std::optional<std::string> LakeBattleJoin(uint8_t) {
  if (!Nz_WaterBattleHelp) return std::nullopt;
  return MessageHead(63, 3) + char(Nz_WaterBattleHelp->Group);
}

std::optional<std::string> AutoFightSettings(uint8_t) {
  if (!Tq_ApparatusMenu) return std::nullopt;
  std::string body = MessageHead(65, 1);
  const TTq_ApparatusMenu& box = *Tq_ApparatusMenu;
  for (uint8_t r = 1; r <= 2; ++r)
    body += {char(box.Rows[r].HpPercent), char(box.Rows[r].SpPercent)};
  for (uint8_t i = 1; i <= 4; ++i) body += char(box.ReturnFlags[i] ? 1 : 0);
  return body;
}

std::optional<std::string> PointShop(uint8_t subCode) {
  if (!Ub_GSForm) return std::nullopt;
  return MessageHead(66, subCode) + Ub_GSForm->RequestText;
}

// The rename window's request text goes behind the pair: 67/1 the item's slot and the name,
// 67/2 the name alone.
std::optional<std::string> Rename(uint8_t subCode) {
  if (!Ub_ChgName) return std::nullopt;
  return MessageHead(67, subCode) + Ub_ChgName->RequestText;
}

std::optional<std::string> HairStyleChoice(uint8_t) {
  if (!HairSet) return std::nullopt;
  return MessageHead(23, 47) + char(HairSet->BagSlot) + char(HairSet->ChosenStyle());
}

std::optional<std::string> DyeChoice(uint8_t) {
  if (!hairdye_Form1) return std::nullopt;
  std::string body = MessageHead(23, 38) + char(hairdye_Form1->BagSlot);
  for (const int32_t v : hairdye_Form1->SliderValues()) body += char(uint8_t(v));
  return body;
}

// 23/46 in the first mode; 23/54 in the second carries the server's extra value too.
std::optional<std::string> LookChoice(uint8_t subCode) {
  if (!Ep_BodySet) return std::nullopt;
  std::string body = MessageHead(23, subCode) + char(Ep_BodySet->ChosenStyle()) +
                     TFConnect::LongToStr4(Ep_BodySet->LookNumberA()) +
                     TFConnect::LongToStr4(Ep_BodySet->LookNumberB());
  if (subCode == 54) body += char(Ep_BodySet->Extra);
  return body;
}

// The goods entry chosen, its item and its 16-bit price as 32 bits.
std::optional<std::string> PointGoodsPurchase(uint8_t) {
  if (!PointCardForm) return std::nullopt;
  return MessageHead(23, 50) + char(PointCardForm->ChosenEntry) +
         TFConnect::WordToStr2(PointCardForm->ChosenItemId) +
         TFConnect::LongToStr4(PointCardForm->ChosenPrice());
}

std::optional<std::string> SpecialSkillChoice(uint8_t) {
  if (!SpecialSkill) return std::nullopt;
  return MessageHead(44, 2) + char(SpecialSkill->ChosenSlot);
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
    TRequestRow{23, 47, HairStyleChoice},
    TRequestRow{23, 38, DyeChoice},
    TRequestRow{23, 46, LookChoice},
    TRequestRow{23, 54, LookChoice},
    TRequestRow{23, 50, PointGoodsPurchase},
    TRequestRow{44, 2, SpecialSkillChoice},
    TRequestRow{23, 4, DebugGetItem},
    TRequestRow{23, 55, BarePair<23>},
    TRequestRow{23, 56, BarePair<23>},
};
}  // namespace

TRequestRows GameRequests() {
  return GameRows;
}
