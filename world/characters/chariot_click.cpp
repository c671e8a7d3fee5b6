// A click on a war chariot with the plain cursor: walking to it, the questions to get on, get
// off, set up or strike a camp, the refusals, and the fights against a chariot or its rider.
#include <cstdlib>
#include <string>

#include "core/frame_globals.h"
#include "fight/fight_manage.h"
#include "platform/codepage.h"
#include "ui/riding_menu.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/gar.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/overlay_text.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// Tested on each axis by itself, so the reach is a square: 150 across and 150 down is still near,
// 151 on either axis is far.
constexpr int32_t WalkReach = 150;
constexpr uint32_t ChariotRefusalMs = 1500;

void Refuse(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ChariotRefusalMs);
}

void CancelRide() {
  if (Hx_RidingMenu) Hx_RidingMenu->Hide();
}

void AskToEnter(const char* text) {
  if (Px_AskPanel)
    Px_AskPanel->Ask(
        cp874(text), false, [] { Player->AskEnterChariot(); }, CancelRide);
}

// The chariot's screen place plus the map's view offset gives map coordinates, which can be
// compared with the player's own. Without a map the offset counts as 0.
bool Far(const THuman& c) {
  const int32_t x = c.ScreenX + (Map ? Map->ViewX : 0);
  const int32_t y = c.ScreenY + (Map ? Map->ViewY : 0);
  return std::abs(x - Player->X) > WalkReach || std::abs(y - Player->Y) > WalkReach;
}

// 1 the defending side of the city war, 2 any other.
uint8_t SideOfOrgan(int32_t organ) {
  return WarSideOf(organ) == 1 ? 1 : 2;
}

uint8_t RiddenKind() {
  return Player->RidingChariot && Player->ChariotSeat ? Player->ChariotSeat->ChariotKind : 0;
}

void FightTheChariot(int32_t index) {
  if (FightManage) FightManage->RequestFightNpc(index);
}

// A free chariot, by the player's side and organisation.
void ClickFreeChariot(const TGarNpc& c, int32_t index) {
  const TPlayer& p = *Player;
  const uint8_t kind = c.ChariotKind;
  // For a defender, kinds 10, 12, 13 and the camp are settled in this block whoever owns them; the
  // remaining kinds go on to the ownership tests below.
  if (SideOfOrgan(p.OrganNo) == 1) {
    if (kind == 10) {
      const uint8_t ridden = RiddenKind();
      // A player on foot may enter, and so may one whose present chariot moves with its rider.
      // From any other chariot the click does nothing.
      if (!p.RidingChariot || TGarNpc::MovesWithRider(ridden)) {
        // Replaces the chariot that ClickChariot set as speaker, so it has to come before the
        // question is put.
        if (Px_AskPanel) Px_AskPanel->SetSpeaker(&p, false);
        AskToEnter("ต้องการเข้าหรือไม่?");
      }
      return;
    }
    if (kind == ChariotCamp) {
      if (!p.RidingChariot)
        AskToEnter("ต้องการตั้งค่ายหรือไม่?");
      else
        Refuse("ไม่สามารถตั้งค่ายซ้ำซ้อน!");
      return;
    }
    if (kind == 12 || kind == 13) return;
  }
  // The test for 0 keeps a player without an organisation from matching a chariot whose owner is 0
  // too.
  const bool ours = p.OrganNo != 0 && c.OwnerOrgan == uint32_t(p.OrganNo);
  if (p.RidingChariot && ours) return Refuse("ไม่สามารถตั้งค่ายซ้ำซ้อน!");
  if (p.OrganNo == 0) return FightTheChariot(index);
  if (ours && c.FightState == 0) {
    if (kind == 8 || kind == 12 || kind == 13) return;
    AskToEnter(TGarNpc::MovesWithRider(kind) ? "ต้องการนั่งโดยสารหรือไม่?" : "ต้องการตั้งค่ายหรือไม่?");
    return;
  }
  // SideOfOrgan knows only 1 and 2, so two different organisations outside the defending side
  // count as one side here and the click is refused instead of starting a fight.
  if (SideOfOrgan(int32_t(c.OwnerOrgan)) == SideOfOrgan(p.OrganNo))
    return Refuse("ไม่ใช่รถศึกของกลุ่มนี้ไม่สามารถใช้!");
  if (c.FightState != 0) return Refuse("รถศึกนี้อยู่ระหว่างการทำศึก");
  FightTheChariot(index);
}
}  // namespace

void THuman::ClickChariot() {
  auto* c = dynamic_cast<TGarNpc*>(this);
  if (!c || !Player || !HumManage || Player->Hidden || MouseMode != 0) return;
  TPlayer& p = *Player;
  // A wreck gets no question or fight: a click on it only walks, as does a click from beyond the
  // reach.
  if (c->ChariotState == ChariotWreck || Far(*c)) {
    p.WalkTo();
    return;
  }
  const int32_t index = c->TableIndex();
  // Set ahead of the branches, so that the questions to enter and to leave both have their
  // speaker.
  if (Px_AskPanel) Px_AskPanel->SetSpeaker(c, false);
  if (!c->Occupied) return ClickFreeChariot(*c, index);
  if (p.RidingChariot && p.ChariotSeat && p.ChariotSeat->NpcIndex == index) {
    const char* text = TGarNpc::MovesWithRider(p.ChariotSeat->ChariotKind)
                           ? "ต้องการจากไปหรือไม่?"
                           : "ต้องการยกเลิกตั้งค่ายหรือไม่?";
    if (Px_AskPanel)
      Px_AskPanel->Ask(
          cp874(text), false, [] { Player->AskLeaveChariot(); }, CancelRide);
    return;
  }
  // Somebody else sits in the chariot, so the fight is asked for against that rider. Slot 0 means
  // the rider is not in the player table, and the click ends without effect.
  const int32_t slot = HumManage->IndexOfId(c->RiderId);
  if (slot == 0 || !Players[size_t(slot)]) return;
  // RequestPKPlayer is given no target, so the rider is first entered as the clicked player, just
  // as if the figure itself had been picked.
  HumManage->ClickValid = 1;
  HumManage->ClickId = slot;
  HumManage->ClickIndex = slot;
  HumManage->ClickKind = PickPlayer;
  if (FightManage) FightManage->RequestPKPlayer();
}
