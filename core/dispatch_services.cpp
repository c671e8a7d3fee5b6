// Task items and marks, trade and delivery, money, shops, banks, inns, NPC windows, the shortcut
// bar, regression and rebirth.
#include <array>
#include <cstdint>
#include <string>

#include "core/cross_server.h"
#include "core/dispatch_cases.h"
#include "core/wire_transport.h"
#include "games/battle_form.h"
#include "games/body_set.h"
#include "games/dragon_boat_standing.h"
#include "games/galaxy_rank_form.h"
#include "games/me_extractor.h"
#include "games/special_skill.h"
#include "games/street_build_form.h"
#include "games/water_manage.h"
#include "games/water_war_bank_form.h"
#include "games/water_war_inn_ask_form.h"
#include "games/water_war_inn_form.h"
#include "games/water_war_mix_form.h"
#include "games/wb_manage_org_manage.h"
#include "hud/hot_key_form.h"
#include "hud/ship_skill_tree_form.h"
#include "hud/status_info_form.h"
#include "items/announce_form.h"
#include "items/attr_regress_form.h"
#include "items/bank_thing_manage.h"
#include "items/chart_order_form.h"
#include "items/equip_form2.h"
#include "items/inn_ans_form.h"
#include "items/inn_ask_form.h"
#include "items/inn_fnpc_form.h"
#include "items/inn_manage.h"
#include "items/leave_word_form.h"
#include "items/money_account_form.h"
#include "items/npc_service.h"
#include "items/npc_upgrade_form.h"
#include "items/skill_regress_form.h"
#include "items/thing_account_form.h"
#include "items/thing_sale_form.h"
#include "items/trade_fnpc_manage.h"
#include "items/trade_fnpc_menu.h"
#include "items/trade_manage.h"
#include "items/water_war_bank_manage.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/child_form.h"
#include "social/city_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"

namespace {
// Turns server messages with codes from 24 to 44 into changes of the player's state, notices and
// windows. ServiceCases hands out two tables: one picks a handler by message code and sub-code,
// the other adds a step that runs after message 24. A handler reads its fields from offset 2, just
// past the code and the sub-code, and passes them to shared global objects such as Player,
// InnManage or a form. Those globals can be null, so the handlers written here test them before
// use, and a message for an absent object changes nothing there. The inn messages also share
// pending flags and slots kept in INNFNpcForm and InnManage, which later messages clear.
void Panel(const std::string& text) {
  PanelMessage(text, 2000);
}

// A gain of the purse or of the water-war ship: its notice and its sound.
void ShowGain(int32_t amount, const char* unit) {
  // The unit follows the number without a space, so a gain of 50 with the unit for gold reads
  // "ได้รับ 50ทอง". The literals go through cp874 one by one, while the digits are plain ASCII and
  // need no conversion.
  Panel(cp874("ได้รับ ") + std::to_string(amount) + cp874(unit));
  PlayEffect(AppPath + "sound\\WA0014.wav", 0);
}

// The water war's effect of a gain starts where the player stands on the screen.
void AddGainEffect() {
  // Both pointers are needed: the effect belongs to WaterManage, but its starting point is read
  // from Player.
  if (WaterManage && Player) WaterManage->AddEffect(Player->ScreenX, Player->ScreenY);
}

// Message 24: task items and marks.
void RevTaskItemAdded(const std::string& data) {
  // The id takes the two bytes at offsets 2 and 3, so the count stands at offset 4. Being one
  // byte, it can name at most 255 items in one message.
  const uint16_t id = BodyAt(data, 2).U16();
  const uint8_t count = BodyAt(data, 4).U8();
  if (Player) Player->AddTaskItem(id, count);
}

void RevTaskItemRemoved(const std::string& data) {
  const uint16_t id = BodyAt(data, 2).U16();
  const uint8_t count = BodyAt(data, 4).U8();
  if (Player) Player->RemoveTaskItem(id, count);
}

void RevWalkingGeneral(const std::string& data) {
  // One reader is kept here because its position moves on: the id takes offsets 2 to 5, and the U8
  // in the call then reads offset 6. Reading the byte before the id would shift both values.
  TBodyReader in = BodyAt(data, 2);
  const int32_t id = in.I32();
  if (Player) Player->ReceiveWalkingGeneral(id, in.U8());
}

void TaskSpaceFull(const std::string&) {
  Panel(cp874("เนื้อที่ภารกิจเต็มแล้ว.."));
}

void RevTaskItemDeleted(const std::string& data) {
  const uint16_t id = BodyAt(data, 2).U16();
  // Unlike 24/2, this message carries no count; the id alone tells Player which task item to
  // clear.
  if (Player) Player->ClearTaskItem(id);
}

void RevMark(const std::string& data) {
  const uint16_t id = BodyAt(data, 2).U16();
  const uint8_t value = BodyAt(data, 4).U8();
  if (Player) Player->SetMark(id, value);
}

// After every message 24, whatever its sub-code: the map weather is applied
// again, since some weather follows the task items; a message cut short ends
// before that.
void ApplyMapWeather(const std::string&) {
  if (EffectManage && Player) EffectManage->SetMapWeather(Player->MapNo);
}

void AnswerCheck(const std::string&) {
  if (Player) Player->AnswerCheck();
}

// Message 26: the purse, the sale account and the water-war ship's stores.
void RevMoneyGained(const std::string& data) {
  const int32_t amount = BodyAt(data, 2).I32();
  // The order of the tests matters. AddMoney runs before the window check, so the purse changes
  // even while a money window is open, and only the notice, sound and effect are held back. A
  // false result from AddMoney also ends the handler silently.
  if (!Player || !Player->AddMoney(amount) || !Player->MoneyWindowsClosed()) return;
  ShowGain(amount, "ทอง");
  // The purse plays the water-war effect only in map mode 2, while soldiers and ship assets below
  // play it in whatever mode the map is.
  if (Player->MapMode == 2) AddGainEffect();
}

void RevMoneyLost(const std::string& data) {
  const int32_t amount = BodyAt(data, 2).I32();
  // As with a gain, the money is taken before the windows are checked, so an open window hides the
  // notice but not the loss. A loss has a panel only, with no sound and no effect.
  if (!Player || !Player->SpendMoney(amount) || !Player->MoneyWindowsClosed()) return;
  Panel(cp874("ลดน้อยลง ") + std::to_string(amount) + cp874("ทอง"));
}

void PurseFull(const std::string&) {
  Panel(cp874("เงินทองเนื้อที่ไม่พอ.."));
}

void RevSaleGoldAdded(const std::string& data) {
  const int32_t amount = BodyAt(data, 2).I32();
  if (Player) Player->AddSaleMoney(amount);
}

void RevSaleGoldTaken(const std::string& data) {
  const int32_t amount = BodyAt(data, 2).I32();
  if (Player) Player->TakeSaleMoney(amount);
}

void RevWaterSoldiers(const std::string& data) {
  const uint16_t count = BodyAt(data, 2).U16();
  // The stores of the ship don't ask MoneyWindowsClosed, so their notice appears even over an open
  // money window. A false result from AddWaterSoldiers stops both notice and effect.
  if (!Player || !Player->AddWaterSoldiers(count)) return;
  ShowGain(count, "ทหารน้ำ");
  AddGainEffect();
}

void RevShipAssets(const std::string& data) {
  const uint8_t count = BodyAt(data, 2).U8();
  if (!Player || !Player->AddShipAssets(count)) return;
  ShowGain(count, "ทรัพย์สิน");
  AddGainEffect();
}

void RevGunpowder(const std::string& data) {
  const uint16_t count = BodyAt(data, 2).U16();
  // Gunpowder has the notice and the sound of a gain but, unlike soldiers and ship assets, no
  // effect on the screen.
  if (!Player || !Player->AddGunpowder(count)) return;
  ShowGain(count, "ค่าดินปืน");
}

// Message 27: the result of buying from or selling to an NPC shop. Result
// 0 is success and says nothing; a result without a text shows an empty
// panel.
template <size_t N>
void ShowShopResult(const std::string& data, const std::array<const char*, N>& texts) {
  // The result is used directly as an index, so it is checked against the table's size first. With
  // the seven-entry tables below, 2 shows the third entry, 5 finds a null entry and 7 lies past
  // the end; both of the latter give the empty panel. The null test also keeps a null pointer from
  // reaching cp874.
  const uint8_t result = BodyAt(data, 2).U8();
  if (result == 0) return;
  const char* text = result < texts.size() ? texts[result] : nullptr;
  Panel(text ? cp874(text) : std::string());
}

// The position of a text is its result code, so a null entry has to stay to keep the later texts
// in place: without the one at 5, code 6 would find nothing. Entry 0 is not read, because
// ShowShopResult returns on success first.
constexpr std::array<const char*, 7> BuyResults = {
    nullptr,
    "ขออภัย เงินทองของท่านไม่พอแล้ว!",
    "ขออภัย คอลัมน์สิ่งของของท่านเต็มแล้ว!",
    "ขออภัย จำนวนสิ่งของที่ท่านซื้อใส่ลงในคอลัมน์สิ่งของไม่ได้แล้ว!",
    "ขออภัย ซื้อขายล้มเหลว",
    nullptr,
    "ระบบยุติซื้อขาย",
};
// Codes 1 to 3 have meanings of their own for a sale, while 4 and 6 repeat the texts of
// BuyResults. The two tables must therefore not be swapped or merged.
constexpr std::array<const char*, 7> SellResults = {
    nullptr,
    "ขออภัย เงินทองของท่านเต็มแล้ว!",
    "ขออภัย คอลัมน์สิ่งของของท่านไม่มีสิ่งของอย่างนี้นี่นา!",
    "ขออภัย สิ่งของทั้งหมดที่ท่านขายไม่มีมากอย่างนี้นี่นา!",
    "ขออภัย ซื้อขายล้มเหลว",
    nullptr,
    "ระบบยุติซื้อขาย",
};

void RevBuyResult(const std::string& data) {
  ShowShopResult(data, BuyResults);
}

void RevSellResult(const std::string& data) {
  ShowShopResult(data, SellResults);
}

// Message 29: the money bank.
void RevBankDeposit(const std::string& data) {
  const int32_t amount = BodyAt(data, 2).I32();
  if (Player) Player->AddBankMoney(amount);
}

void RevBankWithdrawal(const std::string& data) {
  const int32_t amount = BodyAt(data, 2).I32();
  if (Player) Player->TakeBankMoney(amount);
}

void BankFull(const std::string&) {
  Panel(cp874("ร้านแลกเงินเนื้อที่ไม่พอ.."));
}

void ClearBankMarker1(const std::string&) {
  if (MoneyAccountForm) MoneyAccountForm->Marker1 = 0;
}

void ClearBankMarker2(const std::string&) {
  if (MoneyAccountForm) MoneyAccountForm->Marker2 = 0;
}

// Message 31: the inn and the warship dock.
void ShowKeeperAnswer(const char* text) {
  // The memo is emptied before a line is added, so it holds one answer at a time. A null text just
  // leaves it empty. This only fills the memo; a caller that wants the window opened does so
  // itself.
  if (!INNAnsForm) return;
  INNAnsForm->Memo.Clear();
  if (text) INNAnsForm->Memo.AddLine(cp874(text));
}

// Shared by 31/1 answer 2 and by 31/2 when there is neither a price nor tiredness, so the keeper
// says the same in both cases.
constexpr const char* RestedEnough = "นายท่านสมาธิอิ่มเอิบ,ไม่จำเป็นต้องพักผ่อน";

// 31/1: the inn keeper's answer.
void RevInnAnswer(const std::string& data) {
  const uint8_t answer = BodyAt(data, 2).U8();
  // Only answer 1 opens the answer window here; 0, 2 and unknown values change its text and leave
  // its visibility alone. Answer 2 also ends the NPC service, as there is nothing to rest for.
  switch (answer) {
    case 0:
      ShowKeeperAnswer("นายท่านมีเวลาว่างมาบ่อยๆนะ!");
      break;
    case 1:
      ShowKeeperAnswer("เงินทองบนตัวท่านไม่พอแล้ว!");
      ShowWindow<&INNAnsForm>(data);
      break;
    case 2:
      ShowKeeperAnswer(RestedEnough);
      EndNpcService();
      break;
    default:
      ShowKeeperAnswer(nullptr);
      break;
  }
}

// Rest is free in a siege city that is at state 3, on two maps of their
// own, on the cross-servers and in the arenas.
bool RestIsFree() {
  // Without a player there is no map to judge by, so the rest counts as not free and the server's
  // price stands.
  if (!Player) return false;
  const uint16_t scene = Player->MapNo;
  if (CityManage) {
    const uint8_t city = CityManage->FindCity(scene, 6);
    // FindCity's 0 is taken as no city and must be ruled out before the level is asked for. A city
    // at another level doesn't settle the matter: the checks below can still make the rest free.
    if (city != 0 && CityManage->GetCityLevel(city) == 3) return true;
  }
  return scene == 10991 || scene == 49909 || IsCrossServerScene(scene) || Player->PkMode != 0;
}

void RevRestOffer(const std::string& data) {
  const int32_t price = BodyAt(data, 2).I32();
  const uint8_t tired = BodyAt(data, 6).U8();
  // The server's price is stored first and then set to 0 where rest is free. An offer of 500 on
  // map 10991 thus opens the asking window with a price of 0. The branch tests the local price,
  // not the stored one, so free rest still asks the player.
  if (INNAskForm) INNAskForm->Price = price;
  if (price > 0) {
    if (INNAskForm && RestIsFree()) INNAskForm->Price = 0;
    ShowWindow<&INNAskForm>(data);
  } else if (tired == 0) {
    // Reached with a price of 0 or below. If the tired byte is 0, the keeper's refusal is written
    // before its window opens; if it is 1, the asking window opens with the price as sent.
    ShowKeeperAnswer(RestedEnough);
    ShowWindow<&INNAnsForm>(data);
  } else {
    ShowWindow<&INNAskForm>(data);
  }
}

// Used by 31/8 and 31/12. The two fields live in different objects, and each is cleared even if
// the other object is missing.
void ClearInnPending() {
  if (INNFNpcForm) INNFNpcForm->TakePending = 0;
  if (InnManage) InnManage->LastJoinedSlot = 0;
}

// The general left the inn: the windows that show a character turn to the
// follower chosen in the inn window.
void RevGeneralLeft(const std::string&) {
  // The pending state is cleared before the early returns, so it is released even when no follower
  // is chosen or the windows have nothing to show.
  ClearInnPending();
  if (!INNFNpcForm) return;
  INNFNpcForm->DepositPending = 0;
  const uint8_t slot = INNFNpcForm->SelectedFollower;
  // Slot 0 stands for no choice, and the size check keeps the index inside Followers: with five
  // entries, slots 1 to 4 pass. An entry that passes can still be null or not present, hence the
  // further test below.
  if (slot == 0 || !Player || slot >= Player->Followers.size()) return;
  THuman* follower = Player->Followers[slot].get();
  if (!follower || !follower->Present) return;
  // Only a window that already shows a character is switched. One with no ShownHuman is left as it
  // is, so this message doesn't fill an idle window.
  if (Px_EquipForm2 && Px_EquipForm2->ShownHuman) Px_EquipForm2->ShowHuman(follower);
  if (Px_StatusInfoForm && Px_StatusInfoForm->ShownHuman) Px_StatusInfoForm->ShowHuman(follower);
}

void RevGeneralPut(const std::string& data) {
  const uint8_t innSlot = BodyAt(data, 2).U8();
  // The inn slot comes first and the follower slot second, here and in 31/5. Both are single
  // bytes, so swapping them would compile and silently move the wrong general.
  const uint8_t followerSlot = BodyAt(data, 3).U8();
  if (InnManage) InnManage->PutGeneral(innSlot, followerSlot);
}

void RevGeneralCleared(const std::string& data) {
  const uint8_t innSlot = BodyAt(data, 2).U8();
  if (InnManage) InnManage->ClearGeneral(innSlot);
}

void RevGeneralTaken(const std::string& data) {
  const uint8_t innSlot = BodyAt(data, 2).U8();
  const uint8_t followerSlot = BodyAt(data, 3).U8();
  if (InnManage) InnManage->TakeGeneral(innSlot, followerSlot);
}

void RevInnPendingCleared(const std::string&) {
  ClearInnPending();
}

void RevInnSecondPendingCleared(const std::string&) {
  // Clears the deposit flag alone; TakePending and LastJoinedSlot stay as they are, since 31/8
  // releases those.
  if (INNFNpcForm) INNFNpcForm->DepositPending = 0;
}

// 31/10: the rest starts and holds the receive queue until it has been
// played. Without the inn window nothing would ever end the rest, so nothing
// holds.
void StartRest(const std::string&) {
  if (INNAnsForm) INNAnsForm->StartRest();
}

void RevGeneralRestored(const std::string& data) {
  const uint8_t followerSlot = BodyAt(data, 2).U8();
  // The message names only the follower's slot. What is put there comes from InnManage's own
  // TakenRecord, so the outcome depends on what that field holds when the message arrives.
  if (InnManage) InnManage->RestoreGeneral(InnManage->TakenRecord, followerSlot);
}

void InnHasSameGeneral(const std::string&) {
  Panel(cp874("ที่โรงเตี๊ยมมีขุนพลเหมือนกันอยู่ 1 ท่านแล้ว"));
}

// Message 36: the windows an NPC's dialogue opens.
void RevAnnounceText(const std::string& data) {
  std::string text = BodyAt(data, 2).Text();
  if (!Qe_AnnounceForm) return;
  // The new text replaces the stored one and the list is emptied with it. The window isn't opened
  // here; that is the task of 36/1.
  Qe_AnnounceForm->AnnounceText = std::move(text);
  Qe_AnnounceForm->ClearList();
}

void RevLeaveWordAnswer(const std::string& data) {
  const uint8_t kind = BodyAt(data, 2).U8();
  const uint8_t reason = BodyAt(data, 3).U8();
  // Waiting is reset for every kind and reason, so an answer without a notice still ends the wait.
  // Only kind 1 with reason 7 shows the panel.
  if (Qe_LeaveWordForm) Qe_LeaveWordForm->Waiting = 0;
  if (kind == 1 && reason == 7) Panel(cp874("กำลังถูกห้ามสนทนา"));
}

void ShowBodyChoice(const std::string&) {
  // Opens the same choice as 36/14, but with mode 1 and value 0 fixed, because this message's body
  // isn't read.
  if (Ep_BodySet) Ep_BodySet->RevOpen(1, 0);
}

void ShowBodyChoiceWithMode(const std::string& data) {
  const uint8_t mode = BodyAt(data, 2).U8();
  const uint8_t value = BodyAt(data, 3).U8();
  if (Ep_BodySet) Ep_BodySet->RevOpen(mode, value);
}

void AskRestoreCost(const std::string& data) {
  const uint8_t kind = BodyAt(data, 2).U8();
  // The value follows the one-byte kind directly and so takes offsets 3 to 6; it is read by
  // offset, with no padding between the fields.
  const int32_t value = BodyAt(data, 3).I32();
  if (WaterWarInnAskForm) WaterWarInnAskForm->Ask(kind, value);
}

// Message 44: rebirth of generals.
template <uint8_t Mode>
void ShowUpgrade(const std::string&) {
  // The mode is a template argument because a table entry is a plain function that receives only
  // the message data. 44/2 therefore uses the instance for mode 1 and 44/3 the one for mode 2.
  if (Px_NPCUpgradeForm) Px_NPCUpgradeForm->ShowWithMode(Mode);
}

// Each row gives the message code, the sub-code and the handler. To and ShowWindow are given the
// address of a global pointer, not the object, so the table can be a compile-time constant
// although the windows and managers are created later. A new handler needs the same signature,
// taking the data even if it ignores it, and a code and sub-code pair that isn't in use yet.
constexpr TSubCodeCase ServiceSubCodes[] = {
    {24, 1, RevTaskItemAdded},
    {24, 2, RevTaskItemRemoved},
    {24, 3, TaskSpaceFull},
    {24, 4, RevTaskItemDeleted},
    {24, 5, RevMark},
    {24, 6, To<&Player, &TPlayer::ReceiveTaskItems>},
    {24, 7, To<&Player, &TPlayer::ReceiveMarkBytes>},
    {24, 8, To<&WHumManage, &TWHumManage::SetLuck>},
    {25, 1, To<&TradeManage, &TTradeManage::RevTradeStart>},
    {25, 2, To<&TradeManage, &TTradeManage::RevTrade>},
    {25, 3, To<&TradeManage, &TTradeManage::RevOffer>},
    {25, 10, To<&TradeFNpcManage, &TTradeFNpcManage::RevTradeStart>},
    {25, 11, To<&TradeFNpcManage, &TTradeFNpcManage::RevTrade>},
    {25, 12, To<&Hx_TradeFNpcMenu, &THx_TradeFNpcMenu::RevOffer>},
    {25, 20, To<&Px_EquipForm2, &TPx_EquipForm2::RevDeliverState>},
    {25, 21, RevWalkingGeneral},
    {25, 22, To<&Px_EquipForm2, &TPx_EquipForm2::RevDeliverResult>},
    {25, 23, To<&Px_EquipForm2, &TPx_EquipForm2::RevDeliverDone>},
    {25, 24, To<&Px_EquipForm2, &TPx_EquipForm2::RevDeliverStep>},
    {25, 31, To<&Player, &TPlayer::ShowFlowerResult>},
    {25, 32, To<&Player, &TPlayer::ShowValentineGift>},
    {25, 33, To<&Player, &TPlayer::ReceiveVisitor>},
    {25, 34, To<&HumManage, &THumManage::ReceiveModelWords>},
    {25, 41, AnswerCheck},
    {26, 1, RevMoneyGained},
    {26, 2, RevMoneyLost},
    {26, 3, PurseFull},
    {26, 4, To<&Player, &TPlayer::ReceiveMoney>},
    {26, 5, RevSaleGoldAdded},
    {26, 6, RevSaleGoldTaken},
    {26, 7, To<&Player, &TPlayer::ReceiveStallFailure>},
    {26, 8, RevWaterSoldiers},
    {26, 9, RevShipAssets},
    {26, 10, RevGunpowder},
    {27, 1, RevBuyResult},
    {27, 2, RevSellResult},
    {27, 3, ShowWindow<&ThingSaleForm>},
    {29, 1, RevBankDeposit},
    {29, 2, RevBankWithdrawal},
    {29, 3, BankFull},
    {29, 4, To<&Player, &TPlayer::ReceiveBankMoney>},
    {29, 5, ShowWindow<&MoneyAccountForm>},
    {29, 6, ShowWindow<&ThingAccountForm>},
    {29, 7, ClearBankMarker1},
    {29, 8, ClearBankMarker2},
    {29, 9, To<&Player, &TPlayer::ReceiveBankLevel>},
    {30, 1, To<&BankThingManage, &TBankThingManage::RevBankList>},
    {30, 2, To<&BankThingManage, &TBankThingManage::RevBankAdd>},
    {30, 3, To<&BankThingManage, &TBankThingManage::RevBankTake>},
    {30, 4, To<&BankThingManage, &TBankThingManage::RevBankPut>},
    {30, 5, To<&BankThingManage, &TBankThingManage::RevBankRemove>},
    {30, 8, To<&BankThingManage, &TBankThingManage::RevBankEmpty>},
    {30, 9, To<&BankThingManage, &TBankThingManage::RevBank2List>},
    {30, 10, To<&BankThingManage, &TBankThingManage::RevBank2Add>},
    {30, 11, To<&BankThingManage, &TBankThingManage::RevBank2Remove>},
    {30, 12, To<&WaterWarBankManage, &TWaterWarBankManage::RevBankItem>},
    {30, 13, To<&WaterWarBankManage, &TWaterWarBankManage::RevBankItemRemove>},
    {31, 1, RevInnAnswer},
    {31, 2, RevRestOffer},
    {31, 3, RevGeneralPut},
    {31, 4, RevGeneralCleared},
    {31, 5, RevGeneralTaken},
    {31, 6, To<&InnManage, &TINNManage::RevInnList>},
    {31, 7, ShowWindow<&INNFNpcForm>},
    {31, 8, RevInnPendingCleared},
    {31, 9, RevInnSecondPendingCleared},
    {31, 10, StartRest},
    {31, 11, RevGeneralRestored},
    {31, 12, RevGeneralLeft},
    {31, 13, InnHasSameGeneral},
    {31, 14, To<&WaterWarBankManage, &TWaterWarBankManage::RevDockData>},
    {36, 1, ShowWindow<&Qe_AnnounceForm>},
    {36, 2, RevAnnounceText},
    {36, 3, ShowWindow<&Qe_LeaveWordForm>},
    {36, 4, To<&Qe_LeaveWordForm, &TQe_LeaveWordForm::RevAllLeaveWord>},
    {36, 5, To<&Qe_LeaveWordForm, &TQe_LeaveWordForm::RevLeaveWord>},
    {36, 6, To<&Qe_LeaveWordForm, &TQe_LeaveWordForm::RevClearLeaveWord>},
    {36, 7, RevLeaveWordAnswer},
    {36, 8, To<&Qe_ChartOrderForm, &TQe_ChartOrderForm::RevAllChartOrder>},
    // The message table calls 36/9 RevList and 36/12 RevSkills.
    {36, 9, To<&Oy_GalaxyRankForm, &TOy_GalaxyRankForm::RevRankList>},
    {36, 10, ShowWindow<&Oy_GalaxyRankForm>},
    {36, 11, ShowBodyChoice},
    {36, 12, To<&SpecialSkill, &TSpecialSkill::RevOpen>},
    {36, 13, ShowWindow<&Nz_Battleform>},
    {36, 14, ShowBodyChoiceWithMode},
    {36, 15, ShowWindow<&Nz_WBManageOrgManage>},
    {36, 16, ShowWindow<&WaterWarMixForm>},
    {36, 17, ShowWindow<&WaterWarBankForm>},
    {36, 18, ShowWindow<&WaterWarInnForm>},
    {36, 19, AskRestoreCost},
    {36, 20, ShowWindow<&ShipSkillTreeForm>},
    {36, 21, ShowWindow<&Nz_StreetBuildForm>},
    {36, 22, ShowWindow<&Tq_MEExtractor>},
    {36, 23, ShowWindow<&Px_ChildForm>},
    {36, 24, ShowWindow<&Tq_DragonBoatStanding>},
    {40, 1, To<&Px_HotKeyForm, &TPx_HotKeyForm::LoadFromServer>},
    {42, 1, To<&Qe_SkillRegressForm, &TQe_SkillRegressForm::RevRegress>},
    {42, 2, To<&Qe_AttrRegressForm, &TQe_AttrRegressForm::RevRegress>},
    {42, 3, To<&HumManage, &THumManage::ReceiveAttributeItemNotice>},
    {42, 4, To<&HumManage, &THumManage::ReceiveInsightNotice>},
    {44, 1, To<&Px_NPCUpgradeForm, &TPx_NPCUpgradeForm::RevResult>},
    {44, 2, ShowUpgrade<1>},
    {44, 3, ShowUpgrade<2>},
};
// The hook is tied to the message code alone, so it needs no row per sub-code. The null leaves the
// other hook of message 24 unset, and ApplyMapWeather takes the place that runs after the handler.
// This lets the weather see the task items as the message has just left them.
constexpr TCodeHook ServiceHooks[] = {
    {24, nullptr, ApplyMapWeather},
};
}  // namespace

TDispatchCases ServiceCases() {
  // The first field stays empty, as this code supplies only sub-code cases and hooks. Both tables
  // are constants at namespace scope and live as long as the program, so the result may refer to
  // them after this function returns.
  return {{}, ServiceSubCodes, ServiceHooks};
}
