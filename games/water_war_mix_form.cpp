/*
 * Lets the player gather up to three bag stacks as ingredients and asks the server to fuse them.
 * Each filled ingredient cell is tied to its bag slot from both sides: CompoundSource names the
 * slot, and CompoundReserved on the bag cell marks it as taken. BagClick makes the tie and
 * EmptyCell undoes it, so any new way of clearing a cell should go through EmptyCell. Cancel, OK
 * and Hide all do.
 */
#include "games/water_war_mix_form.h"

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "games/water_war_items.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "items/thing_manage.h"
#include "items/throw_thing_num_menu.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TWaterWarMixForm* WaterWarMixForm = nullptr;

TWaterWarMixForm::TWaterWarMixForm() {
  Name = "WaterWarMixForm";
  Setup("form_compound", 286, 30, 228, 540);
  SetupWaterWarCloseButtons(*this, CloseButton, SmallCloseButton, 79, 496);
  SetupFixedButton(*this, OkButton, "btn_OK", 38, 264, 70, 25);
  OkButton.OnLeftUp = [this] { OkClick(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 119, 264, 70, 25);
  CancelButton.OnLeftUp = [this] { EmptyCells(); };
  for (int32_t i = 1; i <= 25; ++i) {
    THx_EquipImage& cell = BagCells[size_t(i)];
    SetupItemCell(cell, i, 25 + 36 * ((i - 1) % 5), 310 + 36 * ((i - 1) / 5), 32);
    // A bag cell: carried, it moves, splits, goes on the shortcut bar or is thrown away by the
    // equipment window's drop rules.
    cell.SetKindAndIndex(1, 255);
    DragWithEquipRules(cell);
    cell.OnLeftUpTag = [this](int32_t t) { BagClick(t); };
    AddChild(&cell);
  }
  // The index is the fusion cell number: the result at (98, 218), below the row of three
  // ingredients at y 96.
  static constexpr std::array<TPoint, 4> fusionAt{{{98, 218}, {30, 96}, {98, 96}, {166, 96}}};
  for (uint8_t k = 0; k < 4; ++k) {
    SetupItemCell(FusionCells[k], k, fusionAt[k].X, fusionAt[k].Y, 32, "b1000");
    AddChild(&FusionCells[k]);
  }
  EmptyPicture = PictureNamed("b1000");
  SetTextColor(White);
}

void TWaterWarMixForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  for (size_t i = 1; i < BagCells.size(); ++i) BagCells[i].SetTextColor(Colour);
  for (TComImage& c : FusionCells) c.SetTextColor(Colour);
}

void TWaterWarMixForm::RefreshBag() {
  for (size_t i = 1; i <= 25; ++i) {
    THx_EquipImage& cell = BagCells[i];
    if (!Player) {
      ShowNoStack(cell);
      continue;
    }
    ShowStack(cell, Player->Bag[i], int32_t(i));
    cell.Sale = Player->Bag[i].ForSale;
  }
}

void TWaterWarMixForm::Frame(TPx_HInputDevice* Device) {
  if (Visible) RefreshBag();
  TPx_FixedForm::Frame(Device);
}

void TWaterWarMixForm::EmptyCell(uint8_t cell) {
  if (cell > 3) return;
  TComImage& c = FusionCells[cell];
  // The bag slot is released first, because the next step wipes the number that says which slot it
  // was. Source 0 means the cell was already empty and nothing is reserved.
  if (c.CompoundSource >= 1 && c.CompoundSource <= 25)
    BagCells[size_t(c.CompoundSource)].CompoundReserved = 0;
  c.CompoundSource = 0;
  c.SourceSlot = 0;
  c.ItemId = 0;
  c.Count = 0;
  c.PictureIndex = EmptyPicture;
  c.SetHint(std::string());
}

void TWaterWarMixForm::EmptyCells() {
  for (uint8_t k = 0; k < 4; ++k) EmptyCell(k);
}

void TWaterWarMixForm::Hide() {
  TPx_FixedForm::Hide();
  // Without this the bag cells would stay reserved after the window closes.
  EmptyCells();
}

void TWaterWarMixForm::BagClick(int32_t i) {
  if (!Player || i < 1 || i > 25) return;
  const TThing& stack = Player->Bag[size_t(i)];
  if (stack.Id == 0 || CompoundRefused(stack)) return;
  // A reserved stack is being clicked again, so the ingredient cell that came from this slot is
  // emptied, which also lifts the reservation.
  if (BagCells[size_t(i)].CompoundReserved != 0) {
    for (uint8_t k = 1; k <= 3; ++k)
      if (FusionCells[k].CompoundSource == i) EmptyCell(k);
    return;
  }
  // 0 can mean no free cell because cell 0 is the result. With cells 1 and 3 taken the loop stops
  // at 2.
  uint8_t free = 0;
  for (uint8_t k = 1; k <= 3 && free == 0; ++k)
    if (FusionCells[k].CompoundSource == 0) free = k;
  if (CtrlWithButton()) {
    // The quantity dialog fills the general item-mixing window's cells, not these.
    if (free != 0 && Hx_ThrowThingNumMenu) Hx_ThrowThingNumMenu->OpenForCompound(uint8_t(i), free);
    return;
  }
  if (free == 0) return;
  TComImage& c = FusionCells[free];
  c.CompoundSource = i;
  c.SourceSlot = i;
  c.ItemId = stack.Id;
  // The count is a copy taken now; OkClick compares it with what the bag holds later.
  c.Count = stack.Count;
  c.PictureIndex = stack.GetPictureIndex();
  std::string name;
  stack.GetItemName(name);
  c.SetHint(name);
  BagCells[size_t(i)].CompoundReserved = 1;
}

void TWaterWarMixForm::OkClick() {
  if (Player && Player->MapNo == 10701)
    return ServiceNotice("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", 1200);
  // held counts the filled ingredient cells, and whole those that use up their entire bag stack.
  // The refusals below return without emptying anything, so the player keeps the chosen
  // ingredients.
  int32_t held = 0, whole = 0;
  for (uint8_t k = 1; k <= 3; ++k) {
    const TComImage& c = FusionCells[k];
    if (c.CompoundSource == 0) continue;
    ++held;
    // Narrower than IsWaterWarItem: category 61 is refused here.
    if (WaterItemField(uint16_t(c.ItemId), TFItem::CategoryAt) != 60)
      return ServiceNotice("ไม่ใช่ไอเท็มรบทางน้ำไม่สามารถหลอมรวม", 1200);
    // A cell holding 5 from a stack of 5 counts as whole; if the bag slot now holds 8, it does
    // not.
    if (Player && c.Count == Player->Bag[size_t(c.CompoundSource)].Count) ++whole;
  }
  if (!Player || Player->FreeShipSlot() == 0) return ServiceNotice("ที่ว่างเรือรบของท่านไม่เพียงพอ", 1200);
  // A stack used up entirely leaves its own bag slot free, so a free slot is demanded only when no
  // ingredient does that.
  if (whole == 0 && (!ThingManage || ThingManage->FirstFreeBagSlot() == 0))
    return ServiceNotice("บนตัวไม่มีที่ว่างสามารถเก็บวางสิ่งของที่หลอมรวมแล้ว", 1200);
  // The ingredient cells are still filled while Send runs and are cleared only afterwards. With
  // nothing chosen no request goes out.
  if (held > 0 && FConnect) FConnect->Send(23, 57);
  for (uint8_t k = 1; k <= 3; ++k) EmptyCell(k);
}
