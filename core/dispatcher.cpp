#include <array>
#include <string>

#include "core/body_reader.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "games/managers.h"
#include "hud/managers.h"
#include "hud/will_close_form.h"
#include "items/inn_forms.h"
#include "items/managers.h"
#include "platform/codepage.h"
#include "social/managers.h"
#include "social/windows.h"
#include "world/effects.h"
#include "world/events.h"
#include "world/humans.h"
#include "world/map_frame.h"
#include "world/player.h"
#include "world/sky.h"

namespace {
// A handler of another subsystem that takes the whole body, reached through
// its owner's global; while the owner does not exist the message has no one
// to reach.
template <auto Owner, auto Handler>
void To(const std::string& data) {
  if (*Owner) ((*Owner)->*Handler)(data);
}

void ClearNpcs(const std::string&) {
  if (HumManage) HumManage->ClearNpcs();
}

void ClearBank(const std::string&) {
  if (BankThingManage) BankThingManage->ClearBank();
}

// 20/53: the byte after the sub-code starts or ends the local player's
// action facing a point.
void RevPlayAction(const std::string& data) {
  TBodyReader in(data, 2);
  const uint8_t step = in.U8();
  if (!Player) return;
  if (step == 1)
    Player->RevPlayAction(data);
  else if (step == 2)
    Player->EndPlayAction();
}

// 20/56: the same for the second kind of action, which has two ways to start.
void RevPlayAction2(const std::string& data) {
  TBodyReader in(data, 2);
  const uint8_t step = in.U8();
  if (!Player) return;
  if (step == 1)
    Player->RevPlayAction2(data);
  else if (step == 2)
    Player->RevPlayAction3(data);
  else if (step == 3)
    Player->EndPlayAction2();
}

struct TSubCodeEntry {
  uint8_t Code;
  uint8_t SubCode;
  void (*Handler)(const std::string& data);
};

enum TDisconnectButtons : uint8_t { dbEnd, dbBackExit, dbFixExit };

struct TDisconnectReason {
  const char* Text;  // UTF-8; null: the reason has no text of its own
  bool Everybody;    // the text is shown to every player
  TDisconnectButtons Buttons;
};

constexpr uint8_t LostReason = 255;

// By reason number 0..56.
constexpr std::array<TDisconnectReason, 57> DisconnectReasons = {{
    {nullptr, true, dbEnd},
    {"ข้อมูล packet มากเกินไปตัดสาย", false, dbEnd},
    {"ตอบคำถามผิด  3  ครั้งตัดสาย", false, dbBackExit},
    {"Login  ผิด  3  ครั้ง", true, dbEnd},
    {"ถูกตัดโดย Server", false, dbBackExit},
    {"พบการทำผิดระเบียบ ตัดสาย1", false, dbBackExit},
    {"พบการทำผิดระเบียบ ตัดสาย2", false, dbBackExit},
    {"ตรวจไม่พบเรื่องที่สามารถทำได้,ตัดสาย", false, dbBackExit},
    {"กระทำล่วงหน้าก่อนเวลาไม่ได้ ,ตัดสาย", false, dbBackExit},
    {"เวอร์ชั่นของไฟล์ภารกิจไม่สอดคล้อง", false, dbBackExit},
    {"ตรวจสอบตารางผิดพลาด ตัดสาย", false, dbBackExit},
    {"มาถึงจุดอุปสรรค ตัดสาย", false, dbBackExit},
    {"กดกับระเบิดไม่ถูกระเบียบ", false, dbBackExit},
    {"เพราะส่งโปรโตคอลต่อเนื่อง ตัดสาย", false, dbBackExit},
    {"เคลื่อนไหวเกินระยะทาง ตัดสาย", false, dbBackExit},
    {"ลบสำเร็จโปรดเข้าเกมใหม่", true, dbBackExit},
    {"IP ที่ใช้ล๊อคอินไม่ถูก ระเบียบตัดสาย", false, dbEnd},
    {"เวอร์ชั่นไม่ถูกต้อง,โปรดแก้ไขไฟล์ใหม่", true, dbFixExit},
    {"แก้ไขข้อมูล ตัดสาย", false, dbEnd},
    {"ล็อคอินซ้ำซ้อน ตัดสาย", true, dbBackExit},
    {"Server ผิดปกติ ตัดสาย", false, dbEnd},
    {"Save ข้อมูลไฟล์ ผิดปกติ ตัดสาย", false, dbEnd},
    {"รูปแบบ packet ไม่ถูกต้อง ตัดสาย", false, dbEnd},
    {"เปลี่ยนชื่อ ตัดสาย", false, dbEnd},
    {"ความยาวของรหัสผ่านสั้นเกินไป ตัดสาย", false, dbEnd},
    {"ชื่อซ้ำซ้อน ตัดสาย(ใช้ชั่วคราว)", false, dbBackExit},
    {"รับภารกิจ ผิดระเบียบ ตัดสาย", false, dbEnd},
    {"ล็อคอินผิดพลาด ตัดสาย", false, dbEnd},
    {"การป้องกัน ตัดสาย", false, dbEnd},
    {"ข้อมูลสะสมมากเกินไป ", false, dbEnd},
    {"ล็อคหมายเลขแอ็คเคาท์ ตัดสาย", false, dbEnd},
    {"ID ที่ล็อคอินยังไม่เปิดใช้ตัดสาย", true, dbEnd},
    {"ต่อสู้ข้ามฉาก", false, dbEnd},
    {"ฉากกับสัญลักษณ์ไม่ถูกต้องตัดสาย", false, dbEnd},
    {"ล็อคอินข้าม Server ซ้ำซ้อน", false, dbEnd},
    {"ล็อคอินส่งโปรโตคอลต่อเนื่อง", false, dbEnd},
    {"ขอบเขตของ ID ไม่ถูกต้อง", false, dbEnd},
    {"คนละฉากตัดสาย", false, dbBackExit},
    {"ฉากเป้าหมายไม่ถูกต้อง ตัดสาย", false, dbBackExit},
    {nullptr, true, dbEnd},
    {"แก้ไข packet รวม ตัดสาย", false, dbEnd},
    {nullptr, true, dbEnd},
    {"แก้ไข packet ต่อสู้", false, dbEnd},
    {"สภาพการต่อสู้ของผู้เล่นผิดพลาด 0", false, dbBackExit},
    {"ภารกิจที่รับกับฉากไม่สอดคล้องกัน", false, dbBackExit},
    {"หมายเลขแอ็คเคาท์ถูกยุติเพราะทำผิดระเบียบ", true, dbEnd},
    {"โกงในการตอบปัญหาสู้รบ", false, dbEnd},
    {"ยุติเองก่อนที่ภารกิจต่อสู้จะยุติ", false, dbBackExit},
    {"ไม่สามารถใช้ skill ร้องเรียก", false, dbBackExit},
    {"อายุไม่ถึง18ห้ามเข้าหลังสี่ทุ่ม", false, dbEnd},
    {"ล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbBackExit},
    {"ไม่สามารถล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbEnd},
    {"ไม่สามารถล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbEnd},
    {"ล๊อคอินเข้าสู่Serverที่ยังไม่เปิด", true, dbBackExit},
    {"กิจกรรมเวทีประลองยุติ", true, dbBackExit},
    {":กำลังบันทึกข้อมูลการโยกย้ายลงใน Server เป้าหมาย ", true, dbBackExit},
    {"Serverกำลังยุ่งโปรดรอสักครู่", true, dbBackExit},
}};

// Message 0: the server says why it closes the connection.
void RevDisconnect(TBodyReader& in) {
  uint8_t reason = in.U8();
  const TDisconnectReason* r =
      reason < DisconnectReasons.size() ? &DisconnectReasons[reason] : nullptr;
  if (r == nullptr || r->Text == nullptr) {
    reason = LostReason;
    r = nullptr;
  }
  const std::string& text = cp874(r ? r->Text : "สายหลุดจาก Server");
  const bool everybody = r ? r->Everybody : true;
  const bool staff = Player && Player->Id >= 5 && Player->Id <= 16;
  std::string shown;
  if (staff || everybody)
    shown = std::to_string(reason) + ":" + text;
  else
    shown = cp874("ตัดสาย:") + std::to_string(reason);
  if (FCtrl) FCtrl->DisconnectText = shown;

  if (WillCloseForm) {
    TKo_WillCloseForm1& w = *WillCloseForm;
    w.TextEditor.SetText(shown);
    const TDisconnectButtons buttons = r ? r->Buttons : dbEnd;
    if (buttons == dbBackExit) {
      w.BackButton.Show();
      w.ExitButton.Show();
      w.FixButton.Hide();
    } else if (buttons == dbFixExit) {
      w.BackButton.Hide();
      w.FixButton.Show();
      w.ExitButton.Show();
      w.EndButton.Hide();
    } else {
      w.BackButton.Hide();
      w.ExitButton.Hide();
      w.EndButton.Show();
      w.FixButton.Hide();
    }
    w.Show();
  }
  if (FConnect) FConnect->Send(0, 0);
  if (Form1) Form1->StartTransition(1);
}

// Message 31: the inn and the warship dock. 31/10 starts the rest, which
// holds the receive queue until it has been played.
void RevInn(uint8_t subCode) {
  if (subCode != 10) return;
  // Without the inn window nothing would ever end the rest, so nothing holds.
  if (!INNAnsForm || !FCtrl) return;
  INNAnsForm->RestStarted = 1;
  INNAnsForm->Resting = 1;
  FCtrl->DispatchHold = 6;
}

// The handlers of other subsystems by (code, sub-code), each handed the
// whole body; the sub-codes of a code not listed here do nothing.
constexpr TSubCodeEntry SubCodeTable[] = {
    {5, 0, To<&HumManage, &THumManage::RevHumanLook>},
    {5, 1, To<&WHumManage, &TWHumManage::RevEntryDetails>},
    {5, 2, To<&WHumManage, &TWHumManage::RevEntryDetails>},
    {5, 3, To<&Player, &TPlayer::RevFullState>},
    {5, 5, To<&HumManage, &THumManage::RevCreateHuman>},
    {5, 8, To<&WHumManage, &TWHumManage::RevEntryValue>},
    {5, 9, To<&HumManage, &THumManage::RevHumanName>},
    {5, 10, To<&HumManage, &THumManage::RevLevelUp>},
    {8, 4, To<&HumManage, &THumManage::RevCityValue>},
    {8, 5, To<&Player, &TPlayer::RevShipSlots>},
    {8, 6, To<&Player, &TPlayer::RevShipValue>},
    {8, 7, To<&Player, &TPlayer::RevShipStats>},
    {8, 8, To<&HumManage, &THumManage::RevItemEffect>},
    {9, 4, To<&HumManage, &THumManage::RevServerTime>},
    {9, 5, To<&HumManage, &THumManage::RevFatigueNotice>},
    {11, 0, To<&FightManage, &TFightManage::RevFightEnd>},
    {11, 1, To<&FightManage, &TFightManage::RevStatusReset>},
    {11, 3, To<&FightManage, &TFightManage::RevJoinRefused>},
    {11, 4, To<&FightManage, &TFightManage::RevFightStates>},
    {11, 5, To<&FightManage, &TFightManage::SupportRoleInfo>},
    {11, 6, To<&HumManage, &THumManage::RevEmotion>},
    {11, 10, To<&FightManage, &TFightManage::RevFightType>},
    {11, 250, To<&FightManage, &TFightManage::StartFight>},
    {13, 5, To<&TeamManage, &THx_TeamManage::RevMemberJoined>},
    {13, 6, To<&TeamManage, &THx_TeamManage::RevTeamList>},
    {13, 10, To<&TeamManage, &THx_TeamManage::RevMemberInfo>},
    {13, 11, To<&TeamManage, &THx_TeamManage::RevMemberState>},
    {13, 12, To<&TeamManage, &THx_TeamManage::RevMemberUpdate>},
    {13, 13, To<&TeamManage, &THx_TeamManage::RevRefusal>},
    {14, 5, To<&Vu_ICQList, &TVu_ICQList::RevFriendList>},
    {14, 7, To<&HumManage, &THumManage::ShowEventFull>},
    {15, 1, To<&FNpcManage, &TFNpcManage::RevFollowerAdded>},
    {15, 2, To<&FNpcManage, &TFNpcManage::RevFollowerLost>},
    {15, 4, To<&FNpcManage, &TFNpcManage::RevFollowerList>},
    {15, 5, To<&FNpcManage, &TFNpcManage::RevFollowerValues>},
    {15, 6, To<&FNpcManage, &TFNpcManage::RevFollowerRemoved>},
    {15, 7, To<&FNpcManage, &TFNpcManage::RevFollowerName>},
    {15, 8, To<&FNpcManage, &TFNpcManage::RevInitFNpc>},
    {15, 9, To<&FNpcManage, &TFNpcManage::RevFollowerByte>},
    {15, 12, To<&Player, &TPlayer::RevCompanion>},
    {15, 16, To<&HumManage, &THumManage::RevFollowerLook>},
    {15, 17, To<&HumManage, &THumManage::RevFollowerState>},
    {15, 18, To<&Player, &TPlayer::RevFollowerFlags>},
    {15, 20, To<&FNpcManage, &TFNpcManage::RevFollowerStats2>},
    {15, 21, To<&FNpcManage, &TFNpcManage::RevFollowerStats>},
    {16, 3, To<&GmManage, &TGmManage::ShowMuteState>},
    {16, 4, To<&GmManage, &TGmManage::ShowPlayerPosition>},
    {16, 6, To<&GmManage, &TGmManage::ShowIdNameList>},
    {16, 7, To<&Player, &TPlayer::ShowMuteNotice>},
    {16, 9, To<&GmManage, &TGmManage::RevInfoLines>},
    {16, 10, To<&GmManage, &TGmManage::ShowMuteDetails>},
    {16, 11, To<&GmManage, &TGmManage::ShowMuteRemaining>},
    {16, 12, To<&GmManage, &TGmManage::ShowMuteNotice>},
    {16, 14, To<&GmManage, &TGmManage::ShowNameLookup>},
    {16, 15, To<&GmManage, &TGmManage::ShowNameLookup2>},
    {16, 18, To<&GmManage, &TGmManage::RevGmNotice>},
    {16, 25, To<&Lv_Day55QuestManage, &TLv_Day55QuestManage::RevWrongAnswer>},
    {19, 1, To<&FNpcManage, &TFNpcManage::RevFollowerJoin>},
    {19, 4, To<&TeamManage, &THx_TeamManage::RevFollowerState>},
    {19, 6, To<&FNpcManage, &TFNpcManage::RevFollowerFlag>},
    {20, 42, To<&EventManage, &TEventManage::ShowSignUpReply>},
    {20, 44, To<&HumManage, &THumManage::RevCharacterMark>},
    {20, 49, To<&HumManage, &THumManage::RevSkillLearned>},
    {20, 50, To<&HumManage, &THumManage::RevFestivalNotice>},
    {20, 51, To<&HumManage, &THumManage::RevEventEndNotice>},
    {20, 53, RevPlayAction},
    {20, 54, To<&Player, &TPlayer::RevTaskTimeLimit>},
    {20, 56, RevPlayAction2},
    {22, 1, To<&TeamManage, &THx_TeamManage::RevTeamNotice>},
    {22, 7, To<&HumManage, &THumManage::RevNpcEmotion>},
    {22, 8, To<&HumManage, &THumManage::RevNpcAction>},
    {22, 9, To<&HumManage, &THumManage::RevNpcActionTurn>},
    {22, 10, To<&HumManage, &THumManage::RevNpcValue>},
    {23, 2, To<&GdThingManage, &TGdThingManage::RevItemRemoved>},
    {23, 3, To<&GdThingManage, &TGdThingManage::RevItemPlaced>},
    {23, 4, To<&GdThingManage, &TGdThingManage::RevItemDropped>},
    {23, 5, To<&ThingManage, &TThingManage::RevItemValue>},
    {23, 6, To<&ThingManage, &TThingManage::RevItemGained>},
    {23, 7, To<&ThingManage, &TThingManage::RevItemsRemoved>},
    {23, 8, To<&ThingManage, &TThingManage::RevItemGained2>},
    {23, 9, To<&ThingManage, &TThingManage::RevSlotTaken>},
    {23, 10, To<&ThingManage, &TThingManage::RevBagRefresh>},
    {23, 11, To<&EquipManage, &TEquipManage::RevWear>},
    {23, 12, To<&EquipManage, &TEquipManage::RevTakeOff>},
    {23, 16, To<&EquipManage, &TEquipManage::RevTakeOff2>},
    {23, 17, To<&ThingManage, &TThingManage::RevStatusRefresh>},
    {23, 18, To<&GdThingManage, &TGdThingManage::RevItemInfo>},
    {23, 19, To<&EquipManage, &TEquipManage::RevSlotCleared>},
    {23, 21, To<&EquipManage, &TEquipManage::RevFollowerTakeOff>},
    {23, 22, To<&EquipManage, &TEquipManage::RevFollowerTakeOff2>},
    {23, 23, To<&ThingManage, &TThingManage::RevFollowerWear>},
    {23, 24, To<&Player, &TPlayer::RevFollowerItem>},
    {23, 26, To<&ThingManage, &TThingManage::RevItemDestroyed>},
    {23, 27, To<&ThingManage, &TThingManage::RevItemWorn>},
    {23, 28, To<&ThingManage, &TThingManage::RevItemBroken>},
    {23, 30, To<&Player, &TPlayer::RevStallGoods>},
    {23, 31, To<&HumManage, &THumManage::RevStallName>},
    {23, 32, To<&HumManage, &THumManage::RevStallClosed>},
    {23, 35, To<&ThingManage, &TThingManage::RevFollowerEquip>},
    {23, 37, To<&Player, &TPlayer::RevRestore>},
    {23, 38, To<&Player, &TPlayer::ShowUseLight>},
    {23, 39, To<&Player, &TPlayer::RevAutoWalk>},
    {23, 40, To<&Player, &TPlayer::RevFollowerRestore>},
    {23, 42, To<&Player, &TPlayer::RevItemMerge>},
    {23, 43, To<&ThingManage, &TThingManage::RevItemList1>},
    {23, 44, To<&ThingManage, &TThingManage::RevItemRecord1>},
    {23, 45, To<&ThingManage, &TThingManage::ResetItemSlot1>},
    {23, 47, To<&ThingManage, &TThingManage::RevItemList2>},
    {23, 48, To<&ThingManage, &TThingManage::RevItemRecord2>},
    {23, 49, To<&ThingManage, &TThingManage::ResetItemSlot2>},
    {23, 51, To<&ThingManage, &TThingManage::RevSlotPair>},
    {23, 52, To<&ThingManage, &TThingManage::RevFollowerItemGained>},
    {23, 53, To<&HumManage, &THumManage::RevLookChange>},
    {23, 54, To<&HumManage, &THumManage::RevLights>},
    {23, 56, To<&Player, &TPlayer::ShowItemRefusal>},
    {23, 57, To<&Player, &TPlayer::ShowEventNotice>},
    {23, 60, To<&ThingManage, &TThingManage::RevItemRecord3>},
    {23, 61, To<&ThingManage, &TThingManage::RevItemList3>},
    {23, 62, To<&ThingManage, &TThingManage::ResetItemSlot3>},
    {23, 66, To<&Player, &TPlayer::RevFollowerByte>},
    {23, 68, To<&Player, &TPlayer::ShowMagicBean>},
    {23, 69, To<&WHumManage, &TWHumManage::RevMemberLook>},
    {23, 70, To<&EffectManage, &TYm_EffectManage::ReceiveFirework>},
    {23, 71, To<&WHumManage, &TWHumManage::RevMemberState>},
    {23, 72, To<&EffectManage, &TYm_EffectManage::ReceiveWaterBall>},
    {23, 73, To<&EquipManage, &TEquipManage::RevExperience>},
    {23, 74, To<&EquipManage, &TEquipManage::RevItemLevelUp>},
    {23, 76, To<&ThingManage, &TThingManage::RevPointExchange>},
    {23, 77, To<&Player, &TPlayer::RevFlagList>},
    {23, 78, To<&Player, &TPlayer::RevSkillIcon>},
    {23, 79, To<&Player, &TPlayer::ShowHeroTitle>},
    {23, 81, To<&Player, &TPlayer::RevSlotValue>},
    {23, 82, To<&Player, &TPlayer::ClearSlotValue>},
    {23, 100, To<&ThingManage, &TThingManage::RevGift>},
    {23, 101, To<&ThingManage, &TThingManage::RevGiftDelayed>},
    {23, 102, To<&ThingManage, &TThingManage::RevItemList4>},
    {23, 103, To<&ThingManage, &TThingManage::RevItemRecord4>},
    {23, 104, To<&ThingManage, &TThingManage::ResetItemSlot4>},
    {23, 105, To<&ThingManage, &TThingManage::RevFollowerValue>},
    {23, 106, To<&ThingManage, &TThingManage::RevFollowerValue2>},
    {23, 108, To<&ThingManage, &TThingManage::ShowRemainingPoints>},
    {23, 110, To<&ThingManage, &TThingManage::ShowServiceRequirement>},
    {23, 111, To<&ThingManage, &TThingManage::RevItemExpired>},
    {23, 112, To<&GdThingManage, &TGdThingManage::RevItemList>},
    {23, 113, To<&SkyFight, &TTq_SkyFight::RevPlayerLight>},
    {23, 115, To<&ThingManage, &TThingManage::ShowPlayTimeNotice>},
    {23, 116, To<&Player, &TPlayer::ShowOnceItemRefusal>},
    {24, 6, To<&Player, &TPlayer::RevTaskItems>},
    {24, 7, To<&Player, &TPlayer::RevMarks>},
    {25, 1, To<&TradeManage, &TTradeManage::RevTradeStart>},
    {25, 2, To<&TradeManage, &TTradeManage::RevTrade>},
    {25, 3, To<&TradeManage, &TTradeManage::RevOffer>},
    {25, 10, To<&TradeFNpcManage, &TTradeFNpcManage::RevTradeStart>},
    {25, 11, To<&TradeFNpcManage, &TTradeFNpcManage::RevTrade>},
    {25, 21, To<&Player, &TPlayer::RevCourier>},
    {25, 33, To<&Player, &TPlayer::RevFlowerCourier>},
    {25, 34, To<&HumManage, &THumManage::RevFlowerState>},
    {26, 4, To<&Player, &TPlayer::RevMoney>},
    {26, 7, To<&Player, &TPlayer::RevStallFailure>},
    {29, 4, To<&Player, &TPlayer::RevBankMoney>},
    {30, 1, To<&BankThingManage, &TBankThingManage::RevBankList>},
    {30, 2, To<&BankThingManage, &TBankThingManage::RevExchangeItemAdd>},
    {30, 3, To<&BankThingManage, &TBankThingManage::RevExchangeItemRemove>},
    {30, 4, To<&BankThingManage, &TBankThingManage::RevBankItemAdd>},
    {30, 5, To<&BankThingManage, &TBankThingManage::RevBankItemRemove>},
    {30, 8, ClearBank},
    {30, 9, To<&BankThingManage, &TBankThingManage::RevSecondBankList>},
    {30, 10, To<&BankThingManage, &TBankThingManage::RevSecondBankItemAdd>},
    {30, 11, To<&BankThingManage, &TBankThingManage::RevSecondBankItemRemove>},
    {30, 12, To<&WaterWarBankManage, &TWaterWarBankManage::RevBankItem>},
    {30, 13, To<&WaterWarBankManage, &TWaterWarBankManage::RevBankItemRemove>},
    {32, 1, To<&HumManage, &THumManage::RevEmotion>},
    {32, 2, To<&HumManage, &THumManage::RevAction>},
    {37, 1, To<&WHumManage, &TWHumManage::RevPlayerTag>},
    {37, 2, To<&WHumManage, &TWHumManage::RevPlayerTagLevel>},
    {37, 3, To<&Player, &TPlayer::ShowArenaNotice>},
    {37, 4, To<&WHumManage, &TWHumManage::RevArenaNone>},
    {37, 5, To<&WHumManage, &TWHumManage::ShowArenaRanks>},
    {37, 6, To<&WHumManage, &TWHumManage::RevPlayerTagKind>},
    {38, 1, To<&Player, &TPlayer::RevCultivation>},
    {39, 1, To<&OrganManage, &THx_OrganManage::ReceiveCreateResult>},
    {39, 3, To<&OrganManage, &THx_OrganManage::ShowInvitation>},
    {39, 4, To<&OrganManage, &THx_OrganManage::ReceiveInviteResult>},
    {39, 7, To<&OrganManage, &THx_OrganManage::ReceiveLeaveResult>},
    {39, 9, To<&OrganManage, &THx_OrganManage::RevArmyEntry>},
    {39, 10, To<&OrganManage, &THx_OrganManage::ReceiveDissolveResult>},
    {39, 15, To<&OrganManage, &THx_OrganManage::ShowResultMessage>},
    {39, 17, To<&OrganManage, &THx_OrganManage::ShowRulesHelp>},
    {39, 18, To<&OrganManage, &THx_OrganManage::AskDeputyOffer>},
    {39, 19, To<&OrganManage, &THx_OrganManage::AskLeaderOffer>},
    {39, 21, To<&OrganManage, &THx_OrganManage::RevTableValue1>},
    {39, 22, To<&OrganManage, &THx_OrganManage::ReceiveDonateResult>},
    {39, 24, To<&OrganManage, &THx_OrganManage::RevCommandRights>},
    {39, 25, To<&OrganManage, &THx_OrganManage::RevPostAccepted>},
    {39, 28, To<&OrganManage, &THx_OrganManage::ReceiveAllianceSwitch>},
    {39, 30, To<&OrganManage, &THx_OrganManage::ReceiveEmblemUpdate>},
    {39, 31, To<&OrganManage, &THx_OrganManage::RevEmblemList>},
    {39, 32, To<&OrganManage, &THx_OrganManage::RevEmblemData>},
    {39, 33, To<&OrganManage, &THx_OrganManage::RevArmyTitle>},
    {39, 34, To<&OrganManage, &THx_OrganManage::ForceEmblemChange>},
    {39, 50, To<&OrganManage, &THx_OrganManage::RevResourceValue1>},
    {39, 51, To<&OrganManage, &THx_OrganManage::RevResourceEvent1>},
    {39, 54, To<&OrganManage, &THx_OrganManage::RevResourceValue2>},
    {39, 55, To<&OrganManage, &THx_OrganManage::RevResourceEvent2>},
    {39, 57, To<&OrganManage, &THx_OrganManage::RevResourceValue3>},
    {39, 58, To<&OrganManage, &THx_OrganManage::RevResourceEvent3>},
    {41, 1, To<&HumManage, &THumManage::RevGarrison>},
    {41, 2, To<&HumManage, &THumManage::RevGarrisonTarget>},
    {41, 3, To<&HumManage, &THumManage::RevGarrisonRemove>},
    {41, 7, To<&HumManage, &THumManage::ClearGarrison>},
    {41, 8, ClearNpcs},
    {41, 13, To<&HumManage, &THumManage::RevSiegeMove>},
    {41, 20, To<&HumManage, &THumManage::RevForeignNpcs>},
    {41, 21, To<&HumManage, &THumManage::RevForeignNpcMove>},
    {41, 22, To<&HumManage, &THumManage::ClearForeignNpcs>},
    {42, 3, To<&HumManage, &THumManage::RevAttributeItem>},
    {42, 4, To<&HumManage, &THumManage::RevInsightItem>},
    {43, 1, To<&OrganManage, &THx_OrganManage::AskAllianceOffer>},
    {43, 2, To<&OrganManage, &THx_OrganManage::ReceiveAllianceAnswer>},
    {43, 4, To<&OrganManage, &THx_OrganManage::RevAllyAdded>},
    {43, 5, To<&OrganManage, &THx_OrganManage::RevAllyRemoved>},
    {45, 11, To<&Player, &TPlayer::RevWeddingNotice>},
    {45, 14, To<&HumManage, &THumManage::RevWeddingState>},
    {45, 15, To<&Player, &TPlayer::RevWeddingCeremony>},
    {50, 1, To<&FightManage, &TFightManage::RevAttackSkill>},
    {50, 2, To<&FightManage, &TFightManage::RevAttackSkill2>},
    {51, 1, To<&FightManage, &TFightManage::RevAttributes>},
    {53, 1, To<&FightManage, &TFightManage::RevStatusList>},
    {53, 3, To<&FightManage, &TFightManage::RevSetFighterState>},
    {53, 4, To<&FightManage, &TFightManage::RevFighterList>},
    {53, 5, To<&FightManage, &TFightManage::RevFighterMark>},
    {53, 6, To<&FightManage, &TFightManage::RevTaunt>},
    {53, 7, To<&FightManage, &TFightManage::RevFighterExit>},
    {53, 8, To<&FightManage, &TFightManage::RevPlayerValue>},
    {53, 9, To<&FightManage, &TFightManage::RevPlayerValues>},
    {53, 10, To<&HumManage, &THumManage::RevFightValue>},
    {53, 11, To<&LifeManage, &TLifeManage::ShowArenaTop3>},
    {53, 12, To<&FightManage, &TFightManage::RevFighterMark2>},
    {53, 13, To<&ThingManage, &TThingManage::RevFightItemUse>},
    {53, 14, To<&FightManage, &TFightManage::RevTransform>},
    {53, 15, To<&FightManage, &TFightManage::RevFighterStat>},
    {62, 1, To<&LifeManage, &TLifeManage::RevArena>},
    {62, 2, To<&LifeManage, &TLifeManage::ReadNumber>},
    {63, 1, To<&NzBatterManage, &TNzBatterManage::RevBattleState>},
    {63, 2, To<&NzBatterManage, &TNzBatterManage::RevResult>},
    {63, 3, To<&HumManage, &THumManage::RevBattleByte1>},
    {63, 4, To<&HumManage, &THumManage::RevBattlePoints1>},
    {63, 5, To<&HumManage, &THumManage::RevBattlePoints3>},
    {63, 6, To<&HumManage, &THumManage::RevBattlePoints2>},
    {63, 7, To<&HumManage, &THumManage::RevBattleValue>},
    {63, 10, To<&HumManage, &THumManage::RevBattleByte2>},
    {63, 11, To<&Nz_WaterBattleManage, &TNz_WaterBattleManage::RevBattleState>},
    {63, 12, To<&Nz_WaterBattleManage, &TNz_WaterBattleManage::RevRefusal>},
    {64, 1, To<&WaterManage, &TWaterManage::RevWaterWar>},
    {64, 2, To<&px_MapFrame, &Tpx_MapFrame::RevMapValue>},
    {64, 3, To<&HumManage, &THumManage::RevWaterWarValue>},
    {65, 3, To<&HumManage, &THumManage::RevApparatusFigure>},
    {65, 4, To<&HumManage, &THumManage::RevApparatusFigures>},
    {66, 31, To<&Tq_RevMessage, &TTq_RevMessage::RevLevelInfo>},
    {66, 32, To<&Tq_RevMessage, &TTq_RevMessage::RevRefusal>},
    {69, 1, To<&Player, &TPlayer::RevChildResult>},
    {69, 2, To<&Player, &TPlayer::RevChildGain>},
    {69, 3, To<&Player, &TPlayer::RevChildDied>},
    {69, 4, To<&Player, &TPlayer::RevChildValue>},
    {69, 5, To<&Player, &TPlayer::RevChildValue2>},
    {69, 6, To<&Player, &TPlayer::RevChildSkill>},
    {69, 7, To<&Player, &TPlayer::RevChildLost>},
    {69, 8, To<&Player, &TPlayer::RevChildState3>},
    {69, 9, To<&FNpcManage, &TFNpcManage::RevFollowerByte>},
    {70, 1, To<&Tq_DragonBoat, &TTq_DragonBoat::RevAnnounce>},
    {70, 2, To<&Tq_DragonBoat, &TTq_DragonBoat::RevArenaOpen>},
    {70, 3, To<&Tq_DragonBoat, &TTq_DragonBoat::RevBoatMove>},
    {70, 4, To<&Tq_DragonBoat, &TTq_DragonBoat::PlayStyle>},
    {70, 5, To<&Tq_DragonBoat, &TTq_DragonBoat::RevBoatFinish>},
    {70, 7, To<&Tq_DragonBoat, &TTq_DragonBoat::RevRaceStart>},
    {199, 4, To<&GmManage, &TGmManage::RevPrivateMessage>},
    {199, 6, To<&GmManage, &TGmManage::RevPublicMessage>},
};

// Codes that begin with a sub-code, whether their handlers are wired or not: each reads
// it, so a message with nothing after its code fails there.
bool HasSubCodeCase(uint8_t code) {
  switch (code) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 8:
    case 9:
    case 11:
    case 13:
    case 14:
    case 15:
    case 16:
    case 19:
    case 20:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 29:
    case 30:
    case 32:
    case 33:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 69:
    case 70:
    case 71:
    case 72:
    case 199:
      return true;
    default:
      return false;
  }
}
}  // namespace

// Server messages by code. Every field is taken through the body reader: a
// message shorter than its fields raises at the first missing byte, so the
// pump drops it with its one diagnostic line, and nothing is read past the
// body. Codes without a case (10, 17, 18, 21, 28, 34, 47-49, 68, 73-198 and
// anything above 199) and sub-codes without an entry do nothing.
void TFConnect::Receive(uint8_t code, const std::string& data) {
  TBodyReader in(data);
  switch (code) {
    case 0:
      return RevDisconnect(in);
    case 31:
      return RevInn(in.U8());
    // No sub-code: offset 1 is the first byte of a field.
    case 3:
    case 4:
    case 7:
    case 12:
      in.U8();
      return;
    default:
      break;
  }
  if (!HasSubCodeCase(code)) return;
  const uint8_t subCode = in.U8();
  for (const TSubCodeEntry& e : SubCodeTable)
    if (e.Code == code && e.SubCode == subCode) return e.Handler(data);
}
