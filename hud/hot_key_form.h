#pragma once
// TPx_HotKeyForm: the shortcut bar at the bottom right of the play area (global Px_HotKeyForm,
// made by the start-up loader): ten slots holding the player's skills or items carried in the
// bag, used by a click and a target click, a double click or F1..F5 and Alt+1..Alt+5, and ten
// ship slots for the lake battle. The server keeps the slots: each change is reported (40/1) and
// the whole list arrives on entering the world.
#include <array>
#include <cstdint>
#include <string>

#include "hud/skill_button.h"
#include "ui/button.h"
#include "ui/form.h"

class TPx_DragItem;

// One slot of the bar, or of the status bar's mirror of it.
class THotKeyImage : public Tpx_SkillButton {
 public:
  THotKeyImage();

  uint8_t SlotKind = 0;  // 0 empty, 1 item, 2 skill
  // Set by a double click, so that the left-up that follows it does not arm the slot again.
  bool DoubleClicked = false;

  void Draw() override;
  void DblClick() override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void RightDown(TShiftState Shift, int32_t X, int32_t Y) override;
  // Uses the slot for F1..F5 or Alt+1..Alt+5; true when the key was taken.
  bool UseByKey();
  // Empty: no picture, hint, id, kind or left-up event.
  void Empty();
};

class TPx_HotKeyForm : public TPx_FixedForm {
 public:
  TPx_HotKeyForm();

  static constexpr int32_t SlotCount = 10;
  std::array<THotKeyImage, SlotCount + 1> Slots;      // 1..10
  std::array<THotKeyImage, SlotCount + 1> ShipSlots;  // 1..10
  TPx_FixedButton ToggleButton;
  bool Collapsed = true;
  uint8_t ArmedKind = 0;  // 1 item, 2 skill
  uint16_t ArmedId = 0;
  // The target of request 23/20.
  uint8_t TargetKind = 0;
  uint8_t TargetIndex = 0;
  int32_t TargetId = 0;
  // The 4-byte slot entry of request 40/1 while it is sent.
  std::string ReportText;

  void Show() override;
  void ToggleBar();
  void SetSkillSlot(uint8_t slot, uint16_t skillId, bool report);
  void SetItemSlot(uint8_t slot, uint16_t itemId, bool report);
  // Reply 40/1, from the sub-code on: four-byte slot entries to the end.
  void LoadFromServer(const std::string& data);
  void ClearSlots();
  void BlankSlotsOf(uint16_t itemId);
  void ArmSlot(int32_t slot);
  // The armed slot applied to the player, to one of its generals (the clicked general's slot
  // 1..4 in the picked index) or to another player (its place in the players' table there).
  void UseOnSelf();
  void UseOnGeneral(int32_t generalSlot);
  void UseOnMapCharacter(int32_t place);
  void UseShipSlot(int32_t slot);
  void RemoveShipSlot(int32_t slot);
  // F1..F5 and Alt+1..Alt+5; true when the key was taken.
  bool HandleHotKey(uint16_t key, TShiftState shift);
  // The item the double click uses at once, out of a fight or as the fight command.
  void UseSlotNow(THotKeyImage& slot);
  void RemoveSlot(int32_t slot);

 private:
  void Layout();
  void RegisterDrop();
  void DropOnSlot(TPx_DragItem* item, TPx_GrBasic* target);
  void ReportSlot(uint8_t kind, uint16_t id, uint8_t slot);
  void SendUse();
};

extern TPx_HotKeyForm* Px_HotKeyForm;

// Ship-skill ids.
constexpr bool IsShipSkillId(uint16_t id) {
  return id >= 31000 && id <= 31999;
}
