/*
 * Answers questions about water-war items from single bytes of their records, and holds the set-up
 * the water-war windows share. The item tests all read through WaterItemField, so a missing record
 * counts as a zero byte in each of them.
 */
#include "games/water_war_items.h"

#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/window_parts.h"

uint8_t WaterItemField(uint16_t id, size_t at) {
  const TItemRecord* r = FItem && id != 0 ? FItem->Record(id) : nullptr;
  return r && at < r->size() ? (*r)[at] : 0;
}

bool IsWaterWarItem(uint16_t id) {
  const uint8_t category = WaterItemField(id, TFItem::CategoryAt);
  return category == 60 || category == 61;
}

bool IsShipFitting(uint16_t id) {
  const uint8_t kind = WaterItemField(id, TFItem::KindAt);
  return IsWaterWarItem(id) && kind >= 1 && kind <= 6;
}

bool FitsShip(uint16_t fittingId, uint16_t shipId) {
  const uint8_t need = WaterItemField(shipId, WaterFittingMaskAt);
  // With a ship mask of 6, a fitting of 7 leaves 6 and fits, while one of 4 leaves 4 and does not.
  // A ship mask of 0 asks for nothing.
  return (WaterItemField(fittingId, WaterFittingMaskAt) & need) == need;
}

void SetupWaterWarCloseButtons(TPx_FixedForm& form, TPx_FixedButton& big, TPx_FixedButton& small,
                               int32_t left, int32_t top) {
  form.PixelHitTest = false;
  form.Visible = false;
  SetupCloseButton(form, big, "btn_close", left, top, 70, 25);
  // Width is read here, so the form's own Setup must come first.
  SetupCloseButton(form, small, "btn_close_s", form.Width - 23, 5, 17, 17);
  big.SetHint(cp874("ปุ่มปิด"));
  small.SetHint(cp874("ปุ่มปิด"));
}

void DragWithEquipRules(THx_EquipImage& cell) {
  cell.DragEnabled = true;
  cell.OnLeftDown = [] {
    // The equipment window is looked up at each press, so cells can be prepared before it exists.
    if (Px_EquipForm2) Px_EquipForm2->CellLeftDown();
  };
}
