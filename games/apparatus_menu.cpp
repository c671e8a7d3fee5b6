#include "games/apparatus_menu.h"

#include "core/body_reader.h"
#include "games/tq_item_image.h"
#include "items/item_table.h"
#include "platform/codepage.h"

TTq_ApparatusMenu* Tq_ApparatusMenu = nullptr;

namespace {
constexpr size_t ApparatusCrystalRecord = 5;
// The item whose picture a used-up stone shows.
constexpr uint16_t ApparatusSpentCrystal = 23024;
// The cells' places in the box, for a stone with uses left and for a used-up one.
constexpr TPoint ApparatusCrystalAt[4] = {{}, {26, -23}, {-71, 59}, {-72, 119}};
constexpr TPoint ApparatusSpentAt[4] = {{}, {28, -21}, {-69, 60}, {-71, 121}};
}  // namespace

TTq_ApparatusMenu::TTq_ApparatusMenu() {
  Name = "Tq_ApparatusMenu";
  // The box's place at the right of the screen; its cells lie partly left of and above it.
  Left = 566;
  Top = 96;
  Width = 234;
  Height = 454;
  for (size_t slot = 1; slot < CrystalIcons.size(); ++slot) {
    auto* icon = new TTq_ItemImage(this);
    icon->Setup("", ApparatusCrystalAt[slot].X, ApparatusCrystalAt[slot].Y, 30, 30);
    icon->DragEnabled = false;
    icon->HighlightColor = 0xFFFFFF;
    icon->HighlightAlpha = 0;
    icon->Visible = false;
    CrystalIcons[slot] = icon;
  }
}

void TTq_ApparatusMenu::RevCrystals(const std::string& data) {
  const size_t count = data.empty() ? 0 : (data.size() - 1) / ApparatusCrystalRecord;
  TBodyReader in = BodyAt(data, 2);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t slot = in.U8();
    const uint16_t id = in.U16();
    const uint16_t uses = in.U16();
    if (slot < 1 || slot > 3) continue;
    Crystals[slot] = {id, uses};
  }
}

uint8_t TTq_ApparatusMenu::FindCrystal(uint16_t id) const {
  for (uint8_t slot = 1; slot <= 3; ++slot)
    if (Crystals[slot].ItemId == id) return slot;
  return 0;
}

uint8_t TTq_ApparatusMenu::FreeCrystalSlot() const {
  return FindCrystal(0);
}

void TTq_ApparatusMenu::UpdateCrystalIcons() {
  for (size_t slot = 1; slot < CrystalIcons.size(); ++slot) {
    TTq_ItemImage& icon = *CrystalIcons[slot];
    const TCrystal& c = Crystals[slot];
    icon.Visible = c.ItemId != 0;
    if (c.ItemId == 0) continue;
    icon.ItemId = c.ItemId;
    const bool spent = c.Uses == 0;
    const TPoint at = spent ? ApparatusSpentAt[slot] : ApparatusCrystalAt[slot];
    icon.Left = at.X;
    icon.Top = at.Y;
    icon.PictureIndex =
        FItem ? FItem->GetPictureIndex(spent ? ApparatusSpentCrystal : c.ItemId) : -1;
    icon.SetHint(spent ? cp874("หินผลึกที่เสียหาย") : FItem ? FItem->GetName(c.ItemId) : std::string());
  }
}

void TTq_ApparatusMenu::Draw() {
  UpdateCrystalIcons();
  TPx_Form::Draw();
}
