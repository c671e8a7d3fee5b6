// Using an item of the bag: the place, state and target rules tested in order before the use
// request (23/15) goes out; the first rule that applies ends the use, with its text, its window
// or silently.
#include <cstdint>

#include "core/cross_server.h"
#include "core/protocol.h"
#include "fight/skill_table.h"
#include "games/apparatus_menu.h"
#include "games/bliss_bag_list.h"
#include "games/chg_name.h"
#include "games/hair_dye_form1.h"
#include "games/hair_set.h"
#include "games/sky_warp_menu.h"
#include "games/tactics_form.h"
#include "hud/mp3_player_form.h"
#include "items/attr_regress_form.h"
#include "items/bliss_bag_table.h"
#include "items/child_skill_del_form.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "items/mark_table.h"
#include "items/scene_set_table.h"
#include "items/skill_regress_form.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/events/event_manage.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
// What the use needs to know of the item and its target.
struct TUse {
  uint8_t Slot = 0;
  uint16_t Id = 0;
  uint8_t Category = 0;
  uint8_t UseKind = 0;
  uint8_t Level = 0;
  uint8_t Flags = 0;
  uint8_t Rebirth = 0;
  uint16_t Link = 0;
  uint16_t Task = 0;
  // The wearer number as the caller gave it. For a general who is not in the party this stays 1 to
  // 4 while Wearer falls to 0, so the two can differ.
  uint8_t WearerKind = 0;
  uint8_t Wearer = 0;  // follower slot 0..4
  // Null when Wearer is 0. Borrowed from Player->Followers for the length of one use, not owned.
  TFollowNpc* General = nullptr;
};

// Positions in the item record; the task number takes two bytes, 106 and 107, low byte first.
constexpr size_t UseRebirthAt = 105, UseTaskAt = 106;
// Bits of Flags: 0x80 bars the player, 0x40 bars generals.
constexpr uint8_t GeneralsOnly = 0x80, NotForGenerals = 0x40;
constexpr uint8_t WarriorState = 4;
constexpr uint8_t SiegeMapKind = 10, SiegeCityKind = 3;

// Ends the use with the text in the message panel; true, so that a rule can return it.
bool RefuseUse(const char* utf8, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), ms);
  return true;
}

// For text already in code page 874, such as a converted phrase joined to a task name; it is shown
// as it stands, while the overload above converts.
bool RefuseUse(const std::string& text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ms);
  return true;
}

bool UseKindWithin(uint8_t v, uint8_t lo, uint8_t hi) {
  return v >= lo && v <= hi;
}

template <size_t N>
bool AmongUses(uint32_t v, const uint32_t (&list)[N]) {
  for (uint32_t x : list)
    if (x == v) return true;
  return false;
}

bool InDemonForm() {
  return Player->DemonForm != 0;
}

bool MechanismBoxRuns() {
  return Tq_ApparatusMenu && Tq_ApparatusMenu->WalkActive;
}

bool OnSiegeMap(uint8_t kind) {
  return CityManage && CityManage->FindCity(Player->MapNo, kind) != 0;
}

bool PartyMember() {
  return Player->TeamState == 2;
}

void ShowUseForm(TPx_Form* form) {
  if (form) form->Show();
}

bool SceneForbids(uint8_t mask) {
  return FSceneSet && FSceneSet->IsActionBlocked(Player->MapNo, mask);
}

// Steps 3 and 4: the target's level, rebirth and restriction flags, and the warrior's items.
bool TargetRefuses(const TUse& u) {
  // Wearer, not WearerKind, picks the branch, so an item meant for an absent general is measured
  // against the player's own level and rebirth.
  if (u.Wearer == 0) {
    if (u.Flags & GeneralsOnly) return RefuseUse("คนผู้นี้ไม่สามารถใช้!", 1200);
    if (u.Level > Player->Level) return RefuseUse("ระดับไม่พอ,ไม่สามารถใช้", 1500);
    if (u.Rebirth > Player->RebirthStage()) return RefuseUse("เงื่อนไขจุติใหม่ไม่สอดคล้อง", 1500);
  } else {
    if (u.Flags & NotForGenerals) return RefuseUse("ขุนพลไม่สามารถใช้", 1200);
    if (u.General->Level < u.Level) return RefuseUse("ระดับไม่พอ,ไม่สามารถใช้", 1500);
  }
  if (u.Category == 65 && (u.UseKind == 72 || u.UseKind == 73)) {
    constexpr uint16_t WarriorCall = 65167;
    // ChildKind has to equal the follower slot the item is used on: with ChildKind 2, slot 2
    // passes and slot 3 is refused. Use on the player passes only when ChildKind is 0, and then
    // only for the calling item below.
    if (Player->ChildKind != u.Wearer) return RefuseUse("นักรบรุ่นที่สองจึงจะสามารถใช้อุปกรณ์นี้ได้", 1500);
    if (u.Wearer == 0) {
      if (u.Id != WarriorCall) return RefuseUse("นักรบรุ่นที่สองจึงจะสามารถใช้อุปกรณ์นี้ได้", 1500);
      if (Player->ChildState == 0 || Player->ChildState == 4)
        return RefuseUse("ยังไม่ได้รับเลี้ยงนักรบรุ่นที่สอง หรือนักรบรุ่นที่สองเป็นขุนนางไปแล้ว", 1500);
    }
  }
  return false;
}

// Step 5: a task item of a task already taken or done.
bool TaskRefuses(const TUse& u) {
  // Two tests on two numbers: Task tells whether the task is taken now, Link leads through the
  // mark table to the mark that is set once it is done. A link with no record, or a record with
  // mark number 0, leaves the item usable.
  if (u.Category != 66 || !FMark) return false;
  if (Player->IndexOfTaskItem(u.Task) != 0)
    return RefuseUse(cp874("รับภารกิจนี้แล้ว  ") + FMark->GetNameById(u.Task), 1500);
  const uint16_t record = FMark->FindById(u.Link);
  const uint16_t markNo = record ? FMark->GetMarkNo(record) : 0;
  if (markNo != 0 && Player->GetMark(markNo))
    return RefuseUse(cp874("ทำภารกิจนี้สำเร็จ  ") + FMark->GetNameByMarkNo(markNo), 1500);
  return false;
}

// Step 6: transformation dolls.
bool DollRefuses(const TUse& u) {
  if (u.Category != 48) return false;
  constexpr uint16_t BattlefieldDoll = 48071;
  if (Player->RidingHorse) return RefuseUse("เวลาขี่ม้าไม่สามารถใช้!", 1200);
  if (InDemonForm()) return RefuseUse("กำลังใช้ปาโต้มาร", 1200);
  if (u.Id != BattlefieldDoll && UseKindWithin(Player->Battlefield, 1, 2))
    return RefuseUse("สนามรบเพื่อความอยู่รอดไม่สามารถใช้", 1200);
  if (Player->TransformBar != 0) return RefuseUse("สภาวะปัจจุบันไม่สามารถใช้ตุ๊กตาแปลงกาย", 1500);
  // Comes after the doll refusals, since it changes the player's action; a later rule can still
  // end the use.
  if (Player->ActionBusy) Player->SetAction(8);
  return false;
}

void OpenRename(uint8_t bagSlot, uint8_t warriorSlot) {
  if (Ub_ChgName) Ub_ChgName->OpenForItem(bagSlot, warriorSlot);
}

// Step 7: items with a window of their own.
bool OwnWindow(const TUse& u) {
  // True means the item is dealt with: its window opened or closed, or there was no window to
  // open, and no use request follows.
  switch (u.Id) {
    case 46012:
      if (Px_Mp3PlayerForm) {
        if (Px_Mp3PlayerForm->Visible)
          Px_Mp3PlayerForm->Hide();
        else
          Px_Mp3PlayerForm->Show();
      }
      return true;
    case 46180:
      OpenRename(u.Slot, 0);
      return true;
    case 65170:
      if (Player->ChildKind == 0) return RefuseUse("นักรบรุ่นที่สองไม่อยู่ในขบวน", 3000);
      OpenRename(u.Slot, Player->ChildKind);
      return true;
    default:
      return false;
  }
}

// Step 9: the rules of category 38 by use kind.
bool Category38Refuses(const TUse& u) {
  const uint8_t k = u.UseKind;
  // These kinds ask only about the demon form and return at once; those of them that are carpets
  // meet their map rule later, in UseKindRefuses.
  if (k == 2 || UseKindWithin(k, 16, 24) || UseKindWithin(k, 35, 39) || UseKindWithin(k, 76, 80) ||
      UseKindWithin(k, 124, 127))
    return InDemonForm() && RefuseUse("กำลังใช้ปาโต้มาร", 1200);
  switch (k) {
    case 6:
      if (InDemonForm()) return RefuseUse("กำลังใช้ปาโต้มาร", 1200);
      if (Ub_SkyWarpMenu) Ub_SkyWarpMenu->BagSlot = u.Slot;
      ShowUseForm(Ub_SkyWarpMenu);
      return true;
    case 11:
      return IsCrossServerNumber(ServerNo) && RefuseUse("ที่นี่ห้ามใช้", 1200);
    case 13:
    case 15:
    case 52:
      if (MechanismBoxRuns()) return RefuseUse("ขณะที่ใช้กล่องกลไก ห้ามใช้ไอเท็มนี้", 1200);
      if (!TTq_ApparatusMenu::AllowedHere()) return RefuseUse("สิ่งของนี้ห้ามใช้ที่นี่", 1200);
      // Kind 15 clashes with potion kind 1, kinds 13 and 52 with potion kind 2: while potion kind
      // 1 works, 13 passes and 15 is refused.
      if (Player->AttackPotionKind == (k == 15 ? 1 : 2))
        return RefuseUse("ไม่สามารถใช้ร่วมกับยาโจมตีประเภทอื่น", 1200);
      // Kind 52 stops from a count of 254, the other two at 255.
      if (k == 52 ? Player->AttackPotionCount > 253 : Player->AttackPotionCount == 255)
        return RefuseUse("ถึงขีดจำกัดสูงสุดแล้ว", 1200);
      return false;
    case 27:
      if (MechanismBoxRuns()) return RefuseUse("ขณะที่ใช้กล่องกลไก ห้ามใช้ไอเท็มนี้", 1200);
      return PartyMember() && RefuseUse("สมาชิกกลุ่มไม่สามารถใช้สิ่งของนี้", 1200);
    case 30:
      if (Qe_AttrRegressForm) {
        Qe_AttrRegressForm->ItemSlot = u.Slot;
        Qe_AttrRegressForm->Show();
      }
      return true;
    case 31:
      if (Qe_SkillRegressForm) {
        Qe_SkillRegressForm->ItemSlot = u.Slot;
        // The slot is kept for each item of this kind, but only these three ids open the window,
        // 46203 in mode 1 and the others in mode 0. Other ids end the use silently.
        if (u.Id == 46035 || u.Id == 46166 || u.Id == 46203) {
          Qe_SkillRegressForm->Mode = u.Id == 46203 ? 1 : 0;
          Qe_SkillRegressForm->Show();
        }
      }
      return true;
    case 51:
      if (MechanismBoxRuns()) return RefuseUse("ขณะที่ใช้กล่องกลไก ห้ามใช้ไอเท็มนี้", 1200);
      return Player->ThirdPotionCount == 255 && RefuseUse("ถึงขีดจำกัดสูงสุดแล้ว", 1200);
    case 56:
    case 57:
      // The dye is for the player only: on a general the use ends with neither window nor text.
      if (u.Wearer == 0 && hairdye_Form1) {
        hairdye_Form1->SetDye(k, u.Slot);
        hairdye_Form1->Show();
      }
      return true;
    case 61:
      // A counter of 5 is cleared and lets the use go on; another value but 0 ends it without a
      // text.
      if (Player->SideLightCounters[1] == 5) {
        Player->ClearSideLights();
        Player->SideLightCounters[1] = 0;
      }
      return Player->SideLightCounters[1] != 0;
    case 63:
      if (Player->SideLightCounters[3] == 5) {
        Player->ClearSideLights();
        Player->SideLightCounters = {};
      }
      return Player->SideLightCounters[3] != 0;
    case 65:
      return u.Wearer == 0 && RefuseUse("ใช้ได้กับขุนพลเท่านั้น", 1200);
    case 82:
      if (EventManage && EventManage->EventRunning) return true;
      return (Player->MapNo == 10991 || Player->MapNo == 49909 || IsCrossServerNumber(ServerNo)) &&
             RefuseUse("ที่นี่ห้ามใช้", 1200);
    case 91:
      if (InDemonForm()) return RefuseUse("กำลังใช้ปาโต้มาร", 1200);
      if (Player->DemonBar != 0 || Player->RidingHorse)
        return RefuseUse("สภาวะนี้ไม่สามารถใช้ปาโต้มาร", 1200);
      // Integer division: maps 59000 to 59999 all give 59.
      return (Player->MapNo / 1000 == 59 || OnSiegeMap(SiegeMapKind)) && RefuseUse("ที่นี่ห้ามใช้", 1200);
    case 129:
      if (u.Wearer == 0 && HairSet) {
        HairSet->BagSlot = u.Slot;
        HairSet->Show();
      }
      return true;
    default:
      return false;
  }
}

// The row of three skill slots of a warrior's skill book, by the rebirth count it needs; 0 when
// it names none.
uint16_t SkillRow(uint8_t rebirth) {
  // Three slots to a row: rebirth 0 gives 1, 1 gives 4 and 2 gives 7; 3 and up have no row.
  return rebirth <= 2 ? uint16_t(1 + 3 * rebirth) : 0;
}

// Step 10: the items of generals and second-generation warriors.
bool Category65Refuses(const TUse& u) {
  if (u.Category != 65) return false;
  const TFollowNpc* g = u.General;
  if (u.UseKind == 74) {
    if (!g || g->SkillSource != WarriorState) return true;
    if (Tq_ChildSkillDelForm) Tq_ChildSkillDelForm->ItemSlot = u.Slot;
    Player->CheckChildSkillItem(u.Id);
    return true;
  }
  if (u.UseKind != 75) return false;
  if (!g || g->SkillSource != WarriorState) return RefuseUse("สภาพนี้ไม่สามารถใช้ได้", 1200);
  // The rebirth has to match exactly, unlike the player's rule, where a higher stage also passes.
  if (g->OwnRebirthStage != u.Rebirth) return RefuseUse("เงื่อนไขจุติใหม่ไม่สอดคล้อง", 1500);
  if (g->Level < u.Level) return RefuseUse("ระดับไม่พอ,ไม่สามารถใช้", 1500);
  if (!FSkill || FSkill->IndexOf(u.Link) == 0) return true;
  const uint8_t element = FSkill->GetElement(u.Link);
  // An element of 5 skips the match, so such a skill fits each warrior.
  if (element != 5 && element != g->Element) return RefuseUse("ธาตุไม่สอดคล้อง ไม่สามารถใช้", 1500);
  const uint16_t first = SkillRow(u.Rebirth);
  if (first == 0) return true;
  uint16_t slot = 0;
  // The known skill is looked for before an empty slot. With rebirth 1 the row is 4 to 6; if 4 is
  // empty and the skill sits in 5, the first loop gives 5 and its level is tested. Looking for the
  // empty slot first would give 4 and miss a skill already at its highest level.
  for (uint16_t i = first; i < first + 3 && slot == 0; ++i)
    if (g->OwnSkills[i].Id == u.Link) slot = i;
  for (uint16_t i = first; i < first + 3 && slot == 0; ++i)
    if (g->OwnSkills[i].Id == 0) slot = i;
  if (slot == 0) return RefuseUse("ช่องทักษะเต็มแล้ว", 1500);
  if (FSkill->GetMaxLevel(u.Link) <= g->OwnSkills[slot].Level)
    return RefuseUse("ถึงระดับสูงสุดแล้ว", 1500);
  return false;
}

// Step 11: a general that stands for a task NPC uses only some items.
bool TaskNpcRefuses(const TUse& u) {
  if (!u.General) return false;
  static constexpr char Text[] = "Npc ภารกิจไม่สามารถใช้สิ่งของนี้ ";
  // Kind 0 refuses each item, kind 2 only those off the list below, and other kinds are not held
  // back here.
  if (u.General->TaskNpcKind == 0) return RefuseUse(Text, 1200);
  if (u.General->TaskNpcKind != 2) return false;
  static constexpr uint32_t Kinds[] = {13, 14, 15, 25, 52, 54, 165, 185, 186, 187};
  const uint8_t c = u.Category;
  const bool allowed = UseKindWithin(c, 16, 19) || c == 50 || c == 52 || c == 63 || c == 64 ||
                       AmongUses(u.UseKind, Kinds);
  return !allowed && RefuseUse(Text, 1200);
}

bool IsCarpet(uint8_t k) {
  return k == 2 || k == 3 || k == 6 || UseKindWithin(k, 16, 24) || UseKindWithin(k, 76, 80) ||
         k == 91 || UseKindWithin(k, 124, 127) || UseKindWithin(k, 151, 154);
}

bool IsGiftBox(uint8_t k) {
  return k == 48 || UseKindWithin(k, 111, 114) || k == 131 || k == 157 || k == 166 || k == 188;
}

bool GiftBoxRefuses(const TUse& u) {
  static constexpr char Full[] = "โปรดเคลียร์ที่ว่างก่อน,จึงจะแลกของขวัญได้";
  const uint8_t free = ThingManage->CountFreeBagSlots();
  if (free == 0) return RefuseUse(Full, 1200);
  // A box in the table needs as many free slots as entry 3 of its record: 4 there with 3 free is
  // refused, with 4 free it passes.
  if (u.UseKind == 48 && FBlissBag && FBlissBag->IndexOf(u.Id) != 0) {
    TFBlissBag::TRecord record{};
    FBlissBag->GetRecord(u.Id, record);
    if (record[3] > free) return RefuseUse(Full, 1200);
  }
  if (u.Id >= 46131 && u.Id <= 46136 && free < 3)
    return RefuseUse(cp874("โปรดเตรียมที่ว่างเอาไว้ ") + "3" + cp874(" จึงจะแลกสิ่งของได้"), 1200);
  return false;
}

// Step 12: the rules of every category by use kind.
bool UseKindRefuses(const TUse& u) {
  const uint8_t k = u.UseKind;
  // Carpets and gift boxes return from their own rules, so their kinds need no case in the switch.
  if (IsCarpet(k)) {
    const uint16_t map = Player->MapNo;
    const bool forbidden = map == 12406 || map == 12407 || map == 12418 || map == 12419 ||
                           SceneForbids(TFSceneSet::NoCarpet);
    return forbidden && RefuseUse("สถานที่นี้ห้ามใช้ใช้พรม", 1200);
  }
  if (IsGiftBox(k)) return GiftBoxRefuses(u);
  switch (k) {
    case 4:
      return (Player->Battlefield2 == 2 || UseKindWithin(Player->Battlefield, 1, 2)) &&
             RefuseUse("ที่นี่ห้ามใช้", 1200);
    case 9:
      return !ThingManage->CanUseCityToken(u.Wearer, u.Slot) &&
             RefuseUse("ไม่สามารถใช้ต่อเป้าหมายนั้นได้", 1200);
    case 10:
      if (!u.General) return false;
      if (u.General->InsightOn) return RefuseUse("ขุนพลนั้นปัจจุบันมีสภาวะยาหยั่งรู้แล้ว", 1200);
      // The twentieth use is the last: 19 so far passes, 20 is refused.
      return u.General->InsightUses >= 20 && RefuseUse("จำนวนการใช้ครบแล้ว", 1200);
    case 25:
    case 54:
    case 165:
      return OnSiegeMap(SiegeCityKind) && RefuseUse("สิ่งของนี้ห้ามใช้ที่นี่", 1200);
    case 32:
      return PartyMember() && RefuseUse(" ในระหว่างตั้งกลุ่ม,สมาชิกไม่สามารถใช้สิ่งของนี้", 1200);
    case 33:
    case 34:
      return (Player->ChildState == 2 || Player->EquipBar > 0) &&
             RefuseUse("สภาพตอนนี้ไม่สามารถใช้อุปกรณ์นี้ได้", 1500);
    case 185:
    case 186:
    case 187:
      // WearerKind is tested, not Wearer: a potion meant for a general who is not in the party
      // would otherwise go to the player.
      if (u.WearerKind != 0) return RefuseUse("ขุนพลไม่สามารถใช้", 1200);
      // Only one divine potion works at a time: the player is told, and the server decides.
      if (Player->FightItemId != 0) RefuseUse("ใช้ยาทิพย์ได้ครั้งละ1ชนิดเท่านั้น", 1200);
      return false;
    case 83:
      return !ThingManage->CanUseOnTarget(u.Wearer, u.Slot) &&
             RefuseUse("ไม่สามารถใช้ต่อเป้าหมายนั้นได้", 1200);
    default:
      return false;
  }
}

bool Refused(const TUse& u) {
  // Only these categories can be used at all; one not listed stops here before its other rules.
  static constexpr uint32_t Eatable[] = {17, 18, 19, 38, 48, 49, 52, 54, 65, 66};
  if (!AmongUses(u.Category, Eatable)) return RefuseUse("สิ่งของนี้ไม่สามารถกิน", 1200);
  if (SceneForbids(TFSceneSet::NoItemUse)) return RefuseUse("ที่นี่ห้ามใช้", 1200);
  // The order matters, since some of these act as well as test: DollRefuses can change the
  // player's action and OwnWindow opens windows, so level, rebirth and task are tested first. The
  // first true stops the chain.
  if (TargetRefuses(u) || TaskRefuses(u) || DollRefuses(u) || OwnWindow(u)) return true;
  if (Tq_TacticsForm && Tq_TacticsForm->CanUse(u.Id)) return true;
  if (u.Category == 38 && Category38Refuses(u)) return true;
  // UseKindRefuses runs for category 38 too: a kind 2 item outside the demon form passes
  // Category38Refuses and then meets the carpet maps.
  return Category65Refuses(u) || TaskNpcRefuses(u) || UseKindRefuses(u);
}

void HideUseForm(TPx_Form* form) {
  if (form) form->Hide();
}
}  // namespace

void TThingManage::UseItem(int32_t slot, int32_t count, int32_t wearer, int32_t flag) {
  // Each of these windows holds the slot of an earlier item, so they close before the new use is
  // even tested.
  HideUseForm(Qe_AttrRegressForm);
  HideUseForm(Qe_SkillRegressForm);
  HideUseForm(Tq_ChildSkillDelForm);
  if (!Player || !FItem || slot < 1 || slot >= int32_t(Player->Bag.size())) return;
  TUse u;
  u.Slot = uint8_t(slot);
  u.Id = Player->Bag[u.Slot].Id;
  u.WearerKind = uint8_t(wearer);
  // A general who is not in the party leaves the use to the player.
  u.Wearer = wearer >= 1 && wearer <= 4 ? uint8_t(Player->FollowerSlotOfOrder(uint8_t(wearer))) : 0;
  u.General = u.Wearer ? Player->Followers[u.Wearer].get() : nullptr;
  UseWearer = u.Wearer;
  const TItemRecord* record = FItem->Record(u.Id);
  if (u.Id == 0 || FItem->IndexOf(u.Id) == 0 || !record) return;
  u.Category = FItem->GetCategory(u.Id);
  u.UseKind = FItem->GetUseKind(u.Id);
  u.Level = FItem->GetRequiredLevel(u.Id);
  u.Flags = FItem->GetRestrictions(u.Id);
  u.Rebirth = (*record)[UseRebirthAt];
  u.Link = FItem->GetLinkId(u.Id);
  // Low byte first: bytes 52 and 1 give 52 + 256 = 308.
  u.Task = uint16_t((*record)[UseTaskAt] | (*record)[UseTaskAt + 1] << 8);
  if (Refused(u)) return;
  if (Tq_BlissBagList && Tq_BlissBagList->Visible) Tq_BlissBagList->Hide();
  // Written only once the rules have passed, and before Send, since the body is taken from these
  // fields. Count and flag keep their low 8 bits, so a count of 256 would go out as 0.
  UseSlot = u.Slot;
  UseCount = uint8_t(count);
  UseFlag = uint8_t(flag);
  if (FConnect) FConnect->Send(23, 15);
}

bool TThingManage::CanUseCityToken(uint8_t wearer, uint8_t bagSlot) const {
  if (!Player || !FItem || !CityManage || wearer < 1 || wearer > 4 || bagSlot >= Player->Bag.size())
    return false;
  const TFollowNpc* general = Player->Followers[wearer].get();
  if (!general || !FNpc) return false;
  const uint8_t type = FNpc->GetKind(general->NpcNumberOf());
  if (type != 9 && type != 22) return false;
  const uint16_t id = Player->Bag[bagSlot].Id;
  if (id < 54006 || id > 54011) return false;
  const uint32_t army = Player->OrganId;
  // The two armies a city record names, and their two commanders. A player in no army
  // defends no city, whatever the city record leaves empty.
  auto defends = [&](size_t city) {
    const TCityState& c = CityManage->Cities[city];
    return army != 0 && (c.OwnerArmyId == army || c.RivalArmyId == army);
  };
  auto heads = [&](size_t city) {
    const TCityState& c = CityManage->Cities[city];
    const auto id = uint32_t(Player->Id);
    return id != 0 && (c.SideA[1] == id || c.SideB[1] == id);
  };
  static constexpr uint16_t Companions[] = {18032, 18028, 18030, 18026, 18024, 18034};
  // Tokens 54006 to 54010 stand for cities 1 to 5: 54008 gives n 2, city 3 and companion 18030, or
  // 18031 when the player is a commander there. 54011 needs the army in all five cities and looks
  // for the commander in city 1.
  const size_t n = size_t(id - 54006);
  bool ok = true;
  if (id == 54011) {
    for (size_t city = 1; city <= 5; ++city) ok = ok && defends(city);
  } else {
    ok = defends(n + 1);
  }
  if (!ok) return false;
  const uint16_t companion = uint16_t(Companions[n] + (heads(id == 54011 ? 1 : n + 1) ? 1 : 0));
  // Refused while that same companion is already present among the followers. Slot 0 is passed
  // over.
  for (size_t s = 1; s < Player->Followers.size(); ++s) {
    const TFollowNpc* f = Player->Followers[s].get();
    if (f && f->Present && f->NpcNumberOf() == companion) return false;
  }
  return true;
}

bool TThingManage::CanUseOnTarget(uint8_t wearer, uint8_t bagSlot) const {
  if (!Player || !FItem || !FNpc || wearer > 4 || bagSlot >= Player->Bag.size()) return false;
  // Figure 1 of the item is read as an NPC number, which must be of kind 53.
  const uint16_t npc = FItem->GetFigure(Player->Bag[bagSlot].Id, 1);
  constexpr uint8_t PairedNpc = 53;
  if (FNpc->GetKind(npc) != PairedNpc) return false;
  const TFollowNpc* target = Player->Followers[wearer].get();
  if (!target) return false;
  // Both numbers must be odd or both even: NPC 18033 fits a target with Id 7, not 8.
  return (uint32_t(target->Id) & 1) == (npc & 1);
}
