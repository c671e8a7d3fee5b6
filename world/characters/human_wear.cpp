// Wearing equipment: the slot of the item's kind, the figure's colours, the report of what the
// item changed, and another player's whole equipment (message 5/0).
#include <array>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "fight/fight_field.h"
#include "hud/emotiom_form.h"
#include "hud/status_info_form.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "items/weap_body_table.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/player/player.h"

// Puts equipment on a character and tells the player what it changed. Wear resolves the item's
// kind to a slot, fills it, spreads the item's looks over the dyes and brings the fight copy and
// open windows into line; ReceiveEquipment does the slot and dye steps for another player's whole
// set. ReportEquipChange compares the present values with AttrSnapshot, which must therefore hold
// the values from before the change. Nothing here refills that snapshot.
std::array<int32_t, 6> AttrSnapshot{};

namespace {
constexpr uint32_t ReportMs = 3000;
constexpr size_t ReportNameLength = 22;

// The report's attributes in their order, each with its index in AttrSnapshot and its labels.
struct TReportLine {
  // This index ties three things together: the order of AttrValues, of AttrSnapshot and of the
  // labels. Reordering one alone would put changes under the wrong label.
  size_t Snapshot;
  const char* Rise;
  const char* Fall;
};
constexpr std::array<TReportLine, 6> ReportLines = {{
    {1, "พลังโจมตี เพิ่มขึ้น ", "พลังโจมตี ลดลง "},
    {2, "พลังป้องกัน เพิ่มขึ้น ", "พลังป้องกัน ลดลง "},
    {3, "ความว่องไว เพิ่มขึ้น ", "ความว่องไว ลดลง "},
    {0, "ปัญญา เพิ่มขึ้น ", "ปัญญา ลดลง "},
    {4, "HP สูงสุด เพิ่มขึ้น ", "HP สูงสุด ลดน้อยลง "},
    {5, "SP สูงสุด เพิ่มขึ้น ", "SP สูงสุด ลดน้อยลง "},
}};
}  // namespace

// Guards the index into Equipment: true only for a known item of kind 0 to 6. The kind is written
// before the test, so callers must not use it when the result is false.
bool THuman::EquipKindOf(uint16_t itemId, uint8_t& kind) {
  if (!FItem || FItem->IndexOf(itemId) == 0) return false;
  kind = FItem->GetKind(itemId);
  if (kind < 7) return true;
  AddMemoLine("item " + std::to_string(itemId) + " of equipment kind " + std::to_string(kind) +
              " ignored");
  return false;
}

void THuman::FillEquipSlot(TEquip& slot, uint16_t itemId, uint8_t kind) {
  slot.ItemId = itemId;
  slot.ItemKind = kind;
  // -1 stands for no picture, the same value that ReceiveEquipment gives an emptied slot.
  slot.PictureIndex = FItem ? FItem->GetPictureIndex(itemId) : -1;
}

uint16_t THuman::WeaponFigureCode(uint8_t weaponKind, uint8_t bodyKind) {
  return FWeapBody ? FWeapBody->GetCode(weaponKind, bodyKind) : 0;
}

void THuman::SplitItemLooks(std::array<uint8_t, 45>& dyes, uint16_t itemId, uint8_t bodyType,
                            uint8_t part) {
  if (!FItem) return;
  for (uint8_t group = 1; group <= 4; ++group)
    if (const int32_t look = FItem->GetLookNumber(itemId, group, bodyType))
      THumManage::SeparatePatt(dyes, look, group, part);
}

void THuman::Wear(uint16_t itemId, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t level,
                  uint32_t points, bool report) {
  uint8_t k = 0;
  // An unknown item or a kind past 6 ends the call before anything has changed.
  if (!EquipKindOf(itemId, k)) return;
  TEquip& slot = Equipment[k];
  FillEquipSlot(slot, itemId, k);
  slot.A = a;
  slot.B = b;
  slot.C = c;
  slot.D = d;
  slot.Level = level;
  slot.Points = points;
  if ((Kind == 1 || Kind == 2) && BodyType > 0) {
    SplitItemLooks(Dyes, itemId, BodyType, k);
    const bool local = this == Player;
    // During a fight the player has a second figure in the field. It gets the same item, picture
    // and dyes, or it would go on showing the old equipment.
    if (local && FightState != 0 && FightField)
      if (THuman* fighter = FightField->OwnFighter()) {
        fighter->Equipment[k].ItemId = itemId;
        fighter->Equipment[k].PictureIndex = slot.PictureIndex;
        SplitItemLooks(fighter->Dyes, itemId, BodyType, k);
      }
    if (local && Px_EquipForm2 && Px_EquipForm2->ShownHuman == this) {
      if (Px_StatusInfoForm) Px_StatusInfoForm->CopyFigure(*this);
      Px_EquipForm2->SetEquipPicture(k, slot.PictureIndex);
    }
  }
  if (report) ReportEquipChange(itemId, 1);
  if (Px_EmotiomForm) Px_EmotiomForm->RefreshActions();
}

std::array<int32_t, 6> THuman::AttrValues() const {
  return {int32_t(Stat212), int32_t(Stat210), int32_t(Stat211),
          int32_t(Stat214), int32_t(Stat207), int32_t(Stat208)};
}

void THuman::ReportEquipChange(uint16_t itemId, uint8_t action) const {
  // Items of kind 0 are worn without a report.
  if (!FItem || FItem->IndexOf(itemId) == 0 || FItem->GetKind(itemId) == 0) return;
  std::string text = "[ " + FItem->GetName(itemId).substr(0, ReportNameLength) + " ] ";
  if (action == 1)
    text += cp874("สวมใส่แล้ว");
  else if (action == 2)
    text += cp874("ถอดออกแล้ว");
  const std::array<int32_t, 6> now = AttrValues();
  for (const TReportLine& line : ReportLines) {
    // Taken in 64 bits because two 32-bit values can lie further apart than 32 bits hold. From 100
    // to 85 the change is -15, and the sign stays in the text.
    const int64_t change = int64_t(now[line.Snapshot]) - AttrSnapshot[line.Snapshot];
    if (change == 0) continue;
    text += "\r" + cp874(change > 0 ? line.Rise : line.Fall) + std::to_string(change);
  }
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ReportMs);
}

void THumManage::ReceiveEquipment(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const int32_t id = in.I32();
  if (IsLocalPlayerId(id)) return;
  THuman* h = OnMap(id);
  if (!h) return;
  // Slots 1 to 6 are emptied first, so that a piece missing from the message counts as taken off.
  for (size_t k = 1; k <= 6; ++k) {
    h->Equipment[k].ItemId = 0;
    h->Equipment[k].PictureIndex = -1;
  }
  // Entries 24 to 26 return to the values kept in 42 to 44. This has to precede the loop, or it
  // would wipe what the items put there.
  for (size_t i = 0; i < 3; ++i) h->Dyes[24 + i] = h->Dyes[42 + i];
  // Whole ids only: a last odd byte is no item.
  while (in.Remaining() >= 2) {
    const uint16_t itemId = in.U16();
    uint8_t k = 0;
    // An id of 0 or an unusable item is skipped and the reading goes on with the next id.
    if (itemId == 0 || !THuman::EquipKindOf(itemId, k)) continue;
    THuman::FillEquipSlot(h->Equipment[k], itemId, k);
    if (h->BodyType > 0) THuman::SplitItemLooks(h->Dyes, itemId, h->BodyType, k);
  }
}
