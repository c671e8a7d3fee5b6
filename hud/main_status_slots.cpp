// The main status bar's mirrors of the shortcut bar: the ten normal slots for the fighter whose
// turn it is in a fight, and the ten ship slots in the lake battle.
#include <array>
#include <string>

#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/skill_table.h"
#include "games/water_manage.h"
#include "hud/hot_key_form.h"
#include "hud/main_status.h"
#include "items/thing_manage.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr size_t NpcLookAt = 18;

// The character whose skills the fight slots follow: none while no fighter is commanded.
THuman* ActingCharacter(THuman* follower) {
  // Without the fight field or the player nobody acts, and UpdateShortcutStates then leaves the
  // skill mirrors as they are.
  if (!FightField || !Player) return nullptr;
  const int8_t place = FightField->CommandedFighter;
  // Place 0 stands for the player and needs no look-up; other places go through Fighter, which may
  // find nobody.
  if (place == 0) return Player;
  TFightHum* f = FightField->Fighter(place);
  if (!f) return nullptr;
  if (f->Kind == 1 || f->Kind == 2 || f->Kind == 9) return Player;
  if (f->Kind == 4) return follower;
  // Any other kind acts as itself. It is then neither Player nor Follower, so UpdateShortcutStates
  // copies no skill for it and only judges the SP of what the mirror already holds.
  return f;
}

// An element's final skill goes only with the two general figures drawn for it.
bool FinalSkillFitsFigure(const TFollowNpc& g, uint16_t id) {
  struct TFinalFigures {
    uint16_t Skill;
    uint16_t Figure1, Figure2;
  };
  // Each row is a skill and the two figures that may use it: 10016 passes with figure 23086 or
  // 23135 and fails with any other. A skill without a row passes for every figure.
  static constexpr std::array<TFinalFigures, 4> Finals{
      {{10016, 23086, 23135}, {11016, 23087, 23136}, {12016, 23088, 23137}, {13015, 23089, 23138}}};
  for (const TFinalFigures& f : Finals) {
    if (f.Skill != id) continue;
    // Zeroed first, so without FNpc the figure reads 0, matches neither entry and the final skill
    // is refused.
    TNpcRecordBytes record{};
    if (FNpc) FNpc->GetRecord(g.NpcNumberOf(), record);
    const uint16_t figure = NpcRecordWord(record, NpcLookAt);
    return figure == f.Figure1 || figure == f.Figure2;
  }
  return true;
}

// Unlocks the mirror as well, so a caller has to set Disabled after the copy. The right-click
// handler is left to the caller, since just the ship mirrors have one.
void CopySlot(THotKeyImage& mirror, const THotKeyImage& slot, TPx_TagEvent leftUp) {
  mirror.PictureIndex = slot.PictureIndex;
  mirror.SlotKind = slot.SlotKind;
  mirror.ItemId = slot.ItemId;
  mirror.SetHint(slot.Hint);
  mirror.HintOn = true;
  mirror.OnLeftUpTag = std::move(leftUp);
  mirror.Disabled = false;
}

void EmptyMirror(THotKeyImage& mirror) {
  mirror.Empty();
  mirror.OnRightUpTag = nullptr;
  mirror.Disabled = false;
}
}  // namespace

// The fight and ship mirrors of a number share one spot, 30 pixels from the next: slot 1 at 101,
// slot 10 at 371. They start hidden, and ShowShortcutMirrors reveals one row at most, by
// StatusMode. The tag is the number the click handlers receive.
void TPx_MainStatus::SetupShortcutMirrors() {
  for (int32_t i = 1; i <= TPx_HotKeyForm::SlotCount; ++i)
    for (THotKeyImage* slot : {&FightSlots[size_t(i)], &SeaSlots[size_t(i)]}) {
      SetupStrip(*slot, "", 101 + 30 * (i - 1), 14, 24, 24);
      slot->ExtraPicture = PictureNamed("btn_blank2");
      slot->Kind = 5;
      slot->DragEnabled = false;
      slot->Tag = i;
      slot->Visible = false;
      AddChild(slot);
    }
}

void TPx_MainStatus::ShowShortcutMirrors() {
  for (int32_t i = 1; i <= TPx_HotKeyForm::SlotCount; ++i) {
    FightSlots[size_t(i)].Visible = StatusMode == 1;
    SeaSlots[size_t(i)].Visible = StatusMode == 2;
    // Drops locks left from a fight, which ShortcutMirrorDisabled would otherwise go on reporting.
    if (StatusMode == 2) FightSlots[size_t(i)].Disabled = false;
  }
}

// Rebuilds the fight mirrors from the bar's normal slots, so a change of the commanded fighter,
// the bag or the SP shows after the next call. Does nothing out of a fight.
void TPx_MainStatus::UpdateShortcutStates() {
  if (!Player || Player->FightState == 0 || !Px_HotKeyForm) return;
  THuman* acting = ActingCharacter(Follower);
  for (int32_t i = 1; i <= TPx_HotKeyForm::SlotCount; ++i) {
    const THotKeyImage& slot = Px_HotKeyForm->Slots[size_t(i)];
    THotKeyImage& mirror = FightSlots[size_t(i)];
    const uint16_t id = uint16_t(slot.ItemId);
    const auto copy = [&] { CopySlot(mirror, slot, [this](int32_t n) { FightSlotClick(n); }); };
    if (id == 0) {
      EmptyMirror(mirror);
      continue;
    }
    if (slot.SlotKind == 1) {
      // An item shows only while the bag still holds it.
      if (ThingManage && ThingManage->FindBagItem(id, false) != 0)
        copy();
      else
        EmptyMirror(mirror);
      continue;
    }
    if (slot.SlotKind != 2 || !acting) continue;
    if (acting == Player) {
      if (Player->IndexOfSkill(id) != 0)
        copy();
      else
        EmptyMirror(mirror);
    } else if (acting == Follower) {
      const auto* g = dynamic_cast<const TFollowNpc*>(Follower);
      // Skill 14001 is accepted even when the general's own list lacks it, but still passes the
      // figure test.
      if (g && (g->IndexOfSkill(id) != 0 || id == 14001) && FinalSkillFitsFigure(*g, id))
        copy();
      else
        EmptyMirror(mirror);
    }
    // Tests the mirror, not the bar's slot, because the mirror may just have been emptied. SP
    // equal to the cost is enough: cost 30 with 30 SP stays enabled.
    if (mirror.SlotKind == 2)
      mirror.Disabled = (FSkill ? FSkill->GetSpCost(id) : TFSkill::NoSpCost) > acting->Sp;
  }
}

void TPx_MainStatus::FightSlotClick(int32_t n) {
  if (n < 1 || n > TPx_HotKeyForm::SlotCount || !Player) return;
  THotKeyImage& mirror = FightSlots[size_t(n)];
  const uint16_t id = uint16_t(mirror.ItemId);
  if (mirror.SlotKind == 1) {
    // The click that carries the double-click mark only clears it, so the item is not selected a
    // second time.
    if (mirror.DoubleClicked) {
      mirror.DoubleClicked = false;
      return;
    }
    // The bag is asked again, as the item may have gone since the mirror was filled.
    if (ThingManage && ThingManage->FindBagItem(id, false) != 0 && Player->FightState != 0 &&
        FightField)
      FightField->SelectItem(id);
  } else if (mirror.SlotKind == 2 && FightField) {
    FightField->SelectSkill(id);
  }
}

void TPx_MainStatus::MirrorShortcutSlots() {
  if (!Player || !Px_HotKeyForm || Player->ShipNpcId == 0 ||
      (Player->MapMode != 1 && Player->MapMode != 2))
    return;
  const int32_t k = Player->ShipSlotCount();
  for (int32_t i = 1; i <= TPx_HotKeyForm::SlotCount; ++i) {
    const THotKeyImage& slot = Px_HotKeyForm->ShipSlots[size_t(i)];
    THotKeyImage& mirror = SeaSlots[size_t(i)];
    // The first k slots are copied whatever they hold; a later one needs a skill the player knows.
    // With k = 3, slot 4 is emptied unless its skill is known.
    if (i <= k || Player->IndexOfSkill(uint16_t(slot.ItemId)) != 0) {
      CopySlot(mirror, slot, [](int32_t n) {
        if (Player && Player->MapMode == 2 && Px_HotKeyForm) Px_HotKeyForm->UseShipSlot(n);
      });
      // Mirrors are filled in map modes 1 and 2 but act only in 2, so the mode is tested at the
      // click.
      mirror.OnRightUpTag = [](int32_t n) {
        if (Player && Player->MapMode == 2 && Px_HotKeyForm) Px_HotKeyForm->RemoveShipSlot(n);
      };
    } else {
      EmptyMirror(mirror);
    }
    // Has to follow CopySlot, which clears the lock. Without WaterManage every filled slot is
    // locked.
    if (mirror.ItemId != 0)
      mirror.Disabled = !WaterManage || !WaterManage->BoatSkillReady(uint16_t(mirror.ItemId));
  }
}

// Empties the mirror alone; the bar's slot is untouched, and the next MirrorShortcutSlots copies
// it again if it is still filled.
void TPx_MainStatus::ClearShipSlot(int32_t n) {
  if (n >= 1 && n <= TPx_HotKeyForm::SlotCount) EmptyMirror(SeaSlots[size_t(n)]);
}

bool TPx_MainStatus::ShortcutMirrorDisabled(int32_t n) const {
  return n >= 1 && n <= TPx_HotKeyForm::SlotCount && FightSlots[size_t(n)].Disabled;
}
