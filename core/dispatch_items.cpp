// Items, equipment, bag, stalls, skills and item services.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/dispatch_cases.h"
#include "games/hole_game.h"
#include "games/point_card_form.h"
#include "games/roll_egg_ann_menu.h"
#include "hud/channel_form.h"
#include "hud/npc_skill_tree_form.h"
#include "hud/skill_form.h"
#include "items/buy_vender_menu.h"
#include "items/equip_form2.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "items/sale_menu.h"
#include "items/sale_net_menu.h"
#include "items/thing_account_form.h"
#include "items/thing_manage.h"
#include "items/vender_menu.h"
#include "items/ware_menu.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"
#include "world/sky/sky_fight.h"

namespace {

// Takes UTF-8 and converts it to code page 874 itself, so callers pass the plain literal. Text
// that has already been through cp874 must not come here, as it would be converted twice. The
// second argument is passed on to PanelMessage unchanged.
void Panel(const char* utf8, uint32_t ms) {
  PanelMessage(cp874(utf8), ms);
}

// Unlike Panel, this converts nothing: the text must already be in code page 874. That lets
// ItemReceived join converted literals with an item name taken as it is. Without the talk window
// the line is dropped.
void Chat(const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, 0);
}

// Shared by 23/15 and 23/36, which differ in nothing here, since the body is not read. The path is
// joined without a separator, so AppPath has to end in one.
void PlayDone(const std::string&) {
  PlayEffect(AppPath + "sound\\WA0014.wav", 0);
}

// 23/30: the own stall is open: its title, its sign and the bag slots
// offered with their prices, five bytes each up to the end of the body.
void RetiredItems(const std::string&) {
  // 23/42 works as a bare signal: no field of the body is read, so the player object alone settles
  // what is replaced.
  if (Player) Player->ReplaceRetiredItems();
}

// The whole offer is gathered first and handed over in one call, so the player gets a complete
// list. A body that ends after the sign gives an empty list, which is still passed on.
void RevOwnStall(const std::string& data) {
  if (!Player) return;
  TBodyReader in = BodyAt(data, 2);
  // The title has no fixed length, so the sign and the goods have no fixed offset; the reads must
  // stay in this order.
  const std::string title = in.LText();
  const uint8_t sign = in.U8();
  std::vector<std::pair<uint8_t, int32_t>> goods;
  while (!in.AtEnd()) {
    // The slot is read in its own statement because C++ does not fix the order in which arguments
    // are evaluated; two reads inside one call could swap slot and price. With ten bytes left, the
    // loop adds two pairs, each a one-byte slot and a four-byte price.
    const uint8_t slot = in.U8();
    goods.emplace_back(slot, in.I32());
  }
  Player->ReceiveOwnStall(title, sign, goods);
}

// 23/31: other players' stalls, an entry wherever one starts before the
// body's last byte.
void RevStalls(const std::string& data) {
  if (!Player) return;
  TBodyReader in = BodyAt(data, 2);
  // A single leftover byte ends the loop just as an empty rest does. Testing only for the end of
  // the body would try to read an id and a title out of that byte.
  while (in.Remaining() > 1) {
    const int32_t id = in.I32();
    const std::string title = in.LText();
    // Each stall is passed on as soon as it is read, not collected as in RevOwnStall. The sign is
    // the one read left inside the call, so the id and title before it are already settled.
    Player->ReceiveStalls(id, title, in.U8());
  }
}

// 23/37: a player restored a player's HP and SP; 23/40: the local player restored a follower's.
void RevRecovery(const std::string& data) {
  // The fields lie at fixed places: healer at offset 2, healed at 6, HP at 10 and SP at 12. HP is
  // read before the call so that SP, read within it, is sure to come second.
  TBodyReader in = BodyAt(data, 2);
  const int32_t healer = in.I32();
  const int32_t healed = in.I32();
  const uint16_t hp = in.U16();
  if (Player) Player->ReceiveRecovery(healer, healed, hp, in.U16());
}

// Here a one-byte slot stands where 23/37 has two player ids, so HP lies at offset 3 and SP at 5.
void RevFollowerRecovery(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t slot = in.U8();
  const uint16_t hp = in.U16();
  if (Player) Player->ReceiveFollowerRecovery(slot, hp, in.U16());
}

// 23/32: a stall was closed.
void RevStallClosed(const std::string& data) {
  if (Player) Player->ReceiveStallClosed(BodyAt(data, 2).I32());
}

// The wear is applied first and the headset looked for afterwards. WearsPublicLineItem gets
// nothing from this message, so any wear message opens the channel while its test holds, not just
// the one that brought the headset. Nothing here closes the channel again.
void RevWear(const std::string& data) {
  if (ThingManage) ThingManage->RevWear(data);
  // Wearing the headset opens the alliance channel too.
  if (WearsPublicLineItem() && Ym_ChannelForm)
    Ym_ChannelForm->EnableChannel(TYm_ChannelForm::Alliance);
}

// A follower's equipment changed: the skill windows that show skills redraw.
void RefreshSkillWindows() {
  // The skill window is redrawn only while it is visible and shows a TPlayer. The dynamic_cast
  // gives null for another kind of character and for no character at all, so both are passed over.
  if (Px_SkillForm && Px_SkillForm->Visible &&
      dynamic_cast<TPlayer*>(Px_SkillForm->ShownCharacter)) {
    Px_SkillForm->RefreshCurrent();
    Px_SkillForm->RefreshButtons();
  }
  // The skill tree window needs only to be visible; whom it shows is not checked.
  if (Px_NPCSkillTreeForm && Px_NPCSkillTreeForm->Visible) Px_NPCSkillTreeForm->RefreshCurrent();
}

// Wraps a handler for the table: each instantiation is a plain function with the same signature as
// the other rows. Owner is the address of the global pointer, which is a compile-time constant,
// while the object it points to need not exist yet.
template <auto Owner, auto Handler>
void ThenRefreshSkills(const std::string& data) {
  // The handler must run before the redraw, or the windows would show the skills as they were
  // before the equipment changed.
  To<Owner, Handler>(data);
  RefreshSkillWindows();
}

// 23/39: the automatic walk for the minutes at offset 2.
void RevAutoWalk(const std::string& data) {
  // The minutes come as one unsigned byte, so a walk can be started for 255 at most.
  if (Player) Player->StartAutoWalk(BodyAt(data, 2).U8());
}

void ItemNotTakable(const std::string&) {
  Panel("สิ่งของนี้ไม่สามารถเก็บขึ้นมาได้ชั่วคราว", 1200);
}

void RevHeld(const std::string& data) {
  const bool held = BodyAt(data, 2).Bool();
  if (Player) Player->Held = held;
}

void SaleCancelled(const std::string&) {
  Panel("ยกเลิกซื้อขาย", 2000);
}

// The web sale's request has been answered: the sale windows take requests again.
void SaleClosed(const std::string&) {
  if (!Player) return;
  // Both fields are reset together.
  Player->SaleOpen = 0;
  Player->WebSaleState = 0;
}

void LuckyEggAdded(const std::string&) {
  Chat(cp874("มอบไข่โชคเพิ่มให้อีก1ฟอง"));
}

void ItemReceived(const std::string& data) {
  const uint16_t itemId = BodyAt(data, 2).U16();
  // Without the item table the name stays empty and the line still appears, just without a name.
  const std::string name = FItem ? FItem->GetName(itemId) : std::string();
  // Only the literals pass through cp874; the name is joined as GetName returns it. The count is
  // always written as 1, because the message is read for an item id alone.
  Chat(cp874("ได้รับ ") + name + " 1" + cp874(" ชิ้น"));
}

// Each row pairs a code and sub code with a function taking the message. To<> rows hand it to one
// object's method; the functions above serve where fields must be decoded, several objects are
// involved or only a text or sound is due. 23/21 to 23/23 go through ThenRefreshSkills, so
// replacing it with To<> there would leave open skill windows stale.
constexpr TSubCodeCase ItemSubCodes[] = {
    {23, 2, To<&GdThingManage, &TGdThingManage::RevRemove>},
    {23, 3, To<&GdThingManage, &TGdThingManage::RevAdd>},
    {23, 4, To<&GdThingManage, &TGdThingManage::RevList>},
    {23, 5, To<&ThingManage, &TThingManage::RevBagList>},
    {23, 6, To<&ThingManage, &TThingManage::RevBagAdd>},
    {23, 7, To<&ThingManage, &TThingManage::RevBagRemove>},
    {23, 8, To<&ThingManage, &TThingManage::RevBagPut>},
    {23, 9, To<&ThingManage, &TThingManage::RevBagTake>},
    {23, 10, To<&ThingManage, &TThingManage::RevBagMove>},
    {23, 11, To<&EquipManage, &TEquipManage::RevWornList>},
    {23, 12, To<&EquipManage, &TEquipManage::RevWornRemoved>},
    {23, 13, To<&Px_EquipForm2, &TPx_EquipForm2::RevCompoundResult>},
    {23, 15, PlayDone},
    {23, 16, To<&EquipManage, &TEquipManage::RevTakenOff>},
    {23, 17, RevWear},
    {23, 18, To<&GdThingManage, &TGdThingManage::RevMoney>},
    {23, 19, To<&EquipManage, &TEquipManage::RevSlotCleared>},
    {23, 21, ThenRefreshSkills<&EquipManage, &TEquipManage::RevGeneralWornRemoved>},
    {23, 22, ThenRefreshSkills<&EquipManage, &TEquipManage::RevGeneralTakenOff>},
    {23, 23, ThenRefreshSkills<&ThingManage, &TThingManage::RevGeneralWear>},
    {23, 24, To<&Player, &TPlayer::ReceiveFollowerDress>},
    {23, 25, ItemNotTakable},
    {23, 26, To<&ThingManage, &TThingManage::RevDestroyed>},
    {23, 27, To<&ThingManage, &TThingManage::RevWearState>},
    {23, 28, To<&ThingManage, &TThingManage::RevGeneralWearState>},
    {23, 30, RevOwnStall},
    {23, 31, RevStalls},
    {23, 32, RevStallClosed},
    {23, 33, To<&Hx_BuyVenderMenu, &THx_BuyVenderMenu::RevStallGoods>},
    {23, 34, To<&Hx_VenderMenu, &THx_VenderMenu::RevSaleNotice>},
    {23, 35, To<&ThingManage, &TThingManage::RevWearOnWearer>},
    {23, 36, PlayDone},
    {23, 37, RevRecovery},
    {23, 38, To<&Player, &TPlayer::ShowUseLight>},
    {23, 39, RevAutoWalk},
    {23, 40, RevFollowerRecovery},
    {23, 41, RevHeld},
    {23, 42, RetiredItems},
    {23, 43, To<&ThingManage, &TThingManage::RevWarehouseList>},
    {23, 44, To<&ThingManage, &TThingManage::RevWarehouseAdd>},
    {23, 45, To<&ThingManage, &TThingManage::RevWarehouseClear>},
    {23, 46, ShowWindow<&Hx_WareMenu>},
    {23, 47, To<&ThingManage, &TThingManage::RevBackpackList>},
    {23, 48, To<&ThingManage, &TThingManage::RevBackpackAdd>},
    {23, 49, To<&ThingManage, &TThingManage::RevBackpackClear>},
    {23, 50, To<&Px_EquipForm2, &TPx_EquipForm2::RevPackMoved>},
    {23, 51, To<&ThingManage, &TThingManage::RevGeneralUnequip>},
    {23, 52, To<&ThingManage, &TThingManage::RevItemsUsed>},
    {23, 53, To<&HumManage, &THumManage::ReceiveLookChange>},
    {23, 54, To<&HumManage, &THumManage::ReceiveFireworks>},
    {23, 56, To<&Player, &TPlayer::ReceiveUseRefusal>},
    {23, 57, To<&Player, &TPlayer::ShowEventNotice>},
    {23, 59, SaleCancelled},
    {23, 60, To<&ThingManage, &TThingManage::RevSaleBoxAdd>},
    {23, 61, To<&ThingManage, &TThingManage::RevSaleBoxList>},
    {23, 62, To<&ThingManage, &TThingManage::RevSaleBoxClear>},
    {23, 63, To<&Hx_SaleNetMenu, &THx_SaleNetMenu::RevList>},
    {23, 64, ShowWindow<&Hx_SaleMenu>},
    {23, 65, SaleClosed},
    {23, 66, To<&Player, &TPlayer::ReceiveSkillLevel3>},
    {23, 67, To<&Hx_SaleMenu, &THx_SaleMenu::RevWebSale>},
    {23, 68, To<&Player, &TPlayer::StartMagicBean>},
    {23, 69, To<&WHumManage, &TWHumManage::SetLook>},
    {23, 70, To<&EffectManage, &TYm_EffectManage::ReceiveFirework>},
    {23, 71, To<&WHumManage, &TWHumManage::SetHeadNo>},
    {23, 72, To<&EffectManage, &TYm_EffectManage::ReceiveWaterBall>},
    {23, 73, To<&EquipManage, &TEquipManage::RevGrowthPoints>},
    {23, 74, To<&EquipManage, &TEquipManage::RevGrowthLevelUp>},
    {23, 75, To<&PointCardForm, &TPointCardForm::RevOpen>},  // the table: RevPoints
    {23, 76, To<&ThingManage, &TThingManage::RevPointExchange>},
    {23, 77, To<&Player, &TPlayer::ReceiveSkillTreeMarks>},
    {23, 78, To<&Player, &TPlayer::ReceiveSkillTreeNodes>},
    {23, 79, To<&Player, &TPlayer::ShowHeroTitle>},
    {23, 80, ShowWindow<&Hx_HoleGame>},
    {23, 81, To<&Player, &TPlayer::RevSlotValue>},
    {23, 82, To<&Player, &TPlayer::ClearSlotValue>},
    {23, 100, To<&ThingManage, &TThingManage::RevBagGifts>},
    {23, 101, To<&ThingManage, &TThingManage::RevGiftsDeferred>},
    {23, 102, To<&ThingManage, &TThingManage::RevBackpack2List>},
    {23, 103, To<&ThingManage, &TThingManage::RevBackpack2Add>},
    {23, 104, To<&ThingManage, &TThingManage::RevBackpack2Clear>},
    {23, 105, To<&ThingManage, &TThingManage::RevBagSlotPut>},
    {23, 106, To<&ThingManage, &TThingManage::RevEventNpcGift>},
    {23, 107, ShowWindow<&Hx_RollEggAnnMenu>},
    {23, 108, To<&ThingManage, &TThingManage::ShowRemainingPoints>},
    {23, 109, LuckyEggAdded},
    {23, 110, To<&ThingManage, &TThingManage::RevPointRefusal>},
    {23, 111, To<&ThingManage, &TThingManage::RevItemExpired>},
    {23, 112, To<&GdThingManage, &TGdThingManage::RevOwnedList>},
    {23, 113, To<&SkyFight, &TTq_SkyFight::AddPlayerLight>},
    {23, 114, ItemReceived},
    {23, 115, To<&ThingManage, &TThingManage::ShowPlayTimeNotice>},
    {23, 116, To<&Player, &TPlayer::ShowOnceItemRefusal>},
    {23, 117, To<&ThingAccountForm, &TThingAccountForm::AskBankChoice>},
};
}  // namespace

// The first member stays empty, as all rows here go by code and sub code. The table has static
// storage, so it outlives this call.
TDispatchCases ItemCases() {
  return {{}, ItemSubCodes};
}
