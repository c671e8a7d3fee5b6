/*
 * Asks a clicked player for a trade and routes the server's answers to the trade window.
 * RequestTrade runs the shared refusals, which leave the asked player's id in PartnerId, before it
 * sends 25/1. The start reply opens Hx_TradeMenu, offers are passed on to it, and a result shows
 * its text and hides it. The check and the result text are free functions because the trade of
 * generals shares them.
 */
#include "items/trade_manage.h"

#include <array>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "items/trade_menu.h"
#include "platform/codepage.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"
#include "world/rights.h"

TTradeManage* TradeManage = nullptr;

namespace {
void TradePanel(const char* utf8, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), ms);
}

// Indexed directly by the result byte, 0..8, so the order of the entries must follow the server's
// numbering.
constexpr std::array<const char*, 9> TradeResultTexts{
    "ระบบกำลังยุ่ง,โปรดรอการซื้อขายสักครู่",
    "ฝ่ายตรงข้ามตัดสาย,ซื้อขายไม่ได้",
    "ฝ่ายตรงข้ามกำลังยุ่ง,ซื้อขายไม่ได้",
    "ฝ่ายตรงข้ามยกเลิกการซื้อขาย",
    "ทั้งสองฝ่ายซื้อขายสำเร็จ",
    "ทั้งสองฝ่ายอยู่คนละฉาก,ซื้อขายไม่ได้",
    "ฝ่ายใดฝ่ายหนึ่งเงินทองไม่พอ,ยกเลิกการซื้อขาย",
    "ฝ่ายใดฝ่ายหนึ่งสิ่งของเก็บวางมากเกินไป,ยกเลิกการซื้อขาย",
    "ในระหว่างการต่อสู้ซื้อขายไม่ได้",
};
// The general trade's own texts of results 9..14.
constexpr std::array<const char*, 6> GeneralResultTexts{
    " ข้อมูลขุนพลผิดปกติ,ยกเลิกการซื้อขาย",
    "บนตัวมีได้เพียงขุนพล 4 คน,ยกเลิกการซื้อขาย",
    "ตนเองหรือฝ่ายตรงข้ามมีขุนพลซ้ำอยู่ในโรงเตี๊ยม,ยกเลิกการซื้อขาย",
    "ขุนพลความซื่อสัตย์เป็นศูนย์,ไม่สามารถซื้อขาย",
    "ตัวเองหรือฝ่ายตรงข้ามมีขุนพลซ้ำซ้อนอยู่บนรถม้า ยกเลิกการซื้อขาย",
    "บนตัวขุนพลมีสิ่งของที่มอบต่อไม่ได้",
};
constexpr uint32_t TradeResultMs = 3000, TradeEndedMs = 1000;
}  // namespace

bool MayAskForTrade(int32_t& PartnerId, const char* placeText) {
  const TPlayers* partner = HumManage ? Players[size_t(HumManage->ClickIndex)] : nullptr;
  if (!partner || !Player) return false;
  if (partner->FightState == 4) {
    TradePanel("ฝ่ายตรงข้ามอยู่ระหว่างชมการต่อสู้,ไม่สามารถซื้อขาย", 1500);
    return false;
  }
  // Written before the remaining checks, so a refusal further down still leaves the new id in the
  // caller's variable.
  PartnerId = partner->Id;
  const uint8_t rights = RightClassOfId(PartnerId);
  if (rights >= 5 && rights <= 8) {
    TradePanel("ไม่สามารถซื้อขายกับเทพสวรรค์", 1200);
    return false;
  }
  // These conditions concern the player's own place and mode, not the partner's. The caller
  // supplies the text because it names the kind of trade that is refused.
  if (Player->MapNo == 10991 || Player->MapNo == 49909 || IsCrossServerNumber(ServerNo) ||
      Player->PkMode != 0) {
    TradePanel(placeText, 1200);
    return false;
  }
  return true;
}

void ShowTradeResult(uint8_t result, bool generals) {
  const char* text = nullptr;
  // Tested before the shared table, which has an entry 7 of its own with another meaning. Results
  // from 9 on are shifted: 12 in a trade of generals gives 12 - 9 = 3, the fourth general text.
  if (generals && result == 7)
    text = "ตนเองหรือฝ่ายตรงข้ามบนตัวมีขุนพลซ้ำ,ยกเลิกการซื้อขาย";
  else if (result < TradeResultTexts.size())
    text = TradeResultTexts[result];
  else if (generals && result - 9u < GeneralResultTexts.size())
    text = GeneralResultTexts[result - 9u];
  // A result without a text, such as 9 in an item trade or 15 in either, still tells the player
  // that the trade ended, for one second instead of three.
  if (text)
    TradePanel(text, TradeResultMs);
  else
    TradePanel("ระบบยุติซื้อขาย", TradeEndedMs);
}

void TTradeManage::RequestTrade() {
  if (MouseMode != 9) return;
  if (!MayAskForTrade(PartnerId, "สถานที่นี้ห้ามซื้อขายแบบปลอดภัย")) return;
  if (FConnect) FConnect->Send(25, 1);
}

void TTradeManage::RevTradeStart(const std::string& data) {
  // Reading starts at offset 2 because the reply is handed over whole, with two bytes in front of
  // its fields.
  if (Hx_TradeMenu) Hx_TradeMenu->Open(BodyAt(data, 2).I32());
}

void TTradeManage::RevTrade(const std::string& data) {
  ShowTradeResult(BodyAt(data, 2).U8(), false);
  if (Hx_TradeMenu) Hx_TradeMenu->Hide();
}

void TTradeManage::RevOffer(const std::string& data) {
  if (Hx_TradeMenu) Hx_TradeMenu->RevOffer(data);
}
