/*
 * Shows the player's five ships, the selected ship's fittings and the water-war bank, and sends
 * the requests that change them. SelectedShip is the ship being looked at, Player->CurrentShip the
 * one that fights, and AssignedShip this window's own note of the fighting ship, used for the
 * highlight. Show starts all of these in agreement, BoatClick then moves only the selection, and
 * fitting work is accepted only while the selection is the fighting ship. Cell contents are read
 * again from Player on each visible frame, so the handlers send requests and leave the player's
 * data alone.
 */
#include "games/water_war_inn_form.h"

#include "core/frame_globals.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "games/look_preview.h"
#include "games/water_war_items.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/drag_item.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/player/player.h"

TWaterWarInnForm* WaterWarInnForm = nullptr;

namespace {
// Null stands for no player as well as for a number outside 1..5, so selection 0 needs no test of
// its own. A non-null result also proves that Player is set.
const TPlayer::TShip* InnShip(uint8_t s) {
  return Player && s >= 1 && s <= 5 ? &Player->Ships[s] : nullptr;
}

// A double click puts the cursor back and ends a drag its first press began.
void InnCellDoubleClicked() {
  // The cursor is put back before the early return, so this happens even when there is no drag
  // object.
  if (MouseInfo) MouseInfo->SetWorldCursor(0);
  if (!Px_DragItem) return;
  Px_DragItem->Reset();
  Px_DragItem->ClearSource();
}
}  // namespace

TWaterWarInnForm::TWaterWarInnForm() {
  Name = "WaterWarInnForm";
  Setup("Form_WaterWarInn", 274, 28, 251, 543);
  SetupWaterWarCloseButtons(*this, CloseButton, SmallCloseButton, 91, 506);
  SetupFixedButton(*this, AssignFightButton, "btn_AssignFight", 56, 293, 44, 25);
  AssignFightButton.OnLeftUp = [this] { AssignFight(); };
  SetupFixedButton(*this, AssignLeaveButton, "btn_AssignLeave", 151, 293, 44, 25);
  AssignLeaveButton.OnLeftUp = [this] { AssignLeave(); };
  // Entry 0 only fills the place, so that cells 1..4 can index the table directly.
  static constexpr std::array<TPoint, 5> fittingAt{
      {{0, 0}, {109, 55}, {23, 130}, {196, 130}, {109, 212}}};
  // The fitting and bank cells are carried with the equipment window's drop rules. They move,
  // wear, take off, put on the shortcut bar or throw away bag and worn stacks only: a fitting or
  // a water-war bank stack is neither, so wherever it is dropped it stays where it was and
  // nothing is asked of the server.
  for (int32_t j = 1; j <= 4; ++j) {
    THx_ItemImage& cell = FittingCells[size_t(j)];
    SetupItemCell(cell, j, fittingAt[size_t(j)].X, fittingAt[size_t(j)].Y, 36);
    DragWithEquipRules(FittingCells[size_t(j)]);
    cell.OnDblClickTag = [this](int32_t t) { FittingDoubleClick(t); };
    AddChild(&cell);
  }
  for (int32_t i = 1; i <= 25; ++i) {
    THx_ItemImage& cell = BankCells[size_t(i)];
    // Five cells to a row: cell 13 has column 2 and row 2, which puts it at (109, 396).
    SetupItemCell(cell, i, 37 + 36 * ((i - 1) % 5), 324 + 36 * ((i - 1) / 5), 32);
    DragWithEquipRules(BankCells[size_t(i)]);
    cell.OnDblClickTag = [this](int32_t t) { BankDoubleClick(t); };
    AddChild(&cell);
  }
  for (int32_t s = 1; s <= 5; ++s) {
    TBoatImage& cell = BoatCells[size_t(s)];
    SetupItemCell(cell, s, 36 + 36 * (s - 1), 254, 32);
    cell.OnLeftUpTag = [this](int32_t t) { BoatClick(t); };
    AddChild(&cell);
  }
  // The picture numbers are looked up once here and kept for Draw.
  YesPicture = PictureNamed("Yes");
  NoPicture = PictureNamed("No");
  SetTextColor(White);
}

// THuman is only declared in the header, and the unique_ptr needs the full type to delete it, so
// the destructor is defined here, where human.h is included.
TWaterWarInnForm::~TWaterWarInnForm() = default;

void TWaterWarInnForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  for (size_t j = 1; j < FittingCells.size(); ++j) FittingCells[j].SetTextColor(Colour);
  for (size_t i = 1; i < BankCells.size(); ++i) BankCells[i].SetTextColor(Colour);
  for (size_t s = 1; s < BoatCells.size(); ++s) BoatCells[s].SetTextColor(Colour);
}

// Must run after every change of SelectedShip that should show. No ship, or an empty ship slot,
// drops the figure; otherwise the existing one is reused and loaded anew.
void TWaterWarInnForm::LoadFigure() {
  const TPlayer::TShip* ship = InnShip(SelectedShip);
  if (!ship || ship->ItemId == 0) {
    Figure.reset();
    return;
  }
  if (!Figure) Figure = MakePreviewFigure(3);
  // The ship's item id serves as the NPC record number too.
  Figure->LoadNpcRecord(ship->ItemId, false);
}

void TWaterWarInnForm::Show() {
  TPx_FixedForm::Show();
  // LoadFigure and RefreshCells both read SelectedShip, so it is set before them. Without a player
  // both numbers become 0.
  SelectedShip = AssignedShip = Player ? Player->CurrentShip : 0;
  LoadFigure();
  if (Px_EquipForm2 && Px_EquipForm2->Visible) Px_EquipForm2->Hide();
  RefreshCells();
}

void TWaterWarInnForm::Hide() {
  TPx_FixedForm::Hide();
  // The figure itself is kept here; a selection of 0 is enough to stop Draw from showing it.
  SelectedShip = 0;
  EndNpcService();
}

void TWaterWarInnForm::RefreshCells() {
  for (uint8_t s = 1; s <= 5; ++s) {
    TBoatImage& cell = BoatCells[s];
    const uint16_t id = InnShip(s) ? InnShip(s)->ItemId : 0;
    if (id == 0) {
      ShowNoStack(cell);
      continue;
    }
    // BoatClick tests this stored id to tell a ship from an empty cell.
    cell.ItemId = id;
    cell.PictureIndex = FItem ? FItem->GetPictureIndex(id) : -1;
    cell.SetHint(FItem ? FItem->GetName(id) : std::string());
  }
  for (int32_t i = 1; i <= 25; ++i) {
    if (Player)
      ShowStack(BankCells[size_t(i)], Player->WaterWarBank[size_t(i)], i);
    else
      ShowNoStack(BankCells[size_t(i)]);
  }
  const TPlayer::TShip* ship = InnShip(SelectedShip);
  // The fitting and bank cells are carried with the equipment window's drop rules. They move,
  // wear, take off, put on the shortcut bar or throw away bag and worn stacks only: a fitting or
  // a water-war bank stack is neither, so wherever it is dropped it stays where it was and
  // nothing is asked of the server.
  for (int32_t j = 1; j <= 4; ++j) {
    THx_ItemImage& cell = FittingCells[size_t(j)];
    // Cargo counts from 0 and the cells from 1, so cell 4 shows Cargo[3]. With no ship selected
    // all four cells are shown empty.
    const uint16_t id = ship ? ship->Cargo[size_t(j - 1)] : 0;
    if (id == 0) {
      ShowNoStack(cell);
      continue;
    }
    cell.ItemId = id;
    cell.Count = 0;
    cell.PictureIndex = FItem ? FItem->GetPictureIndex(id) : -1;
    cell.SetHint(FItem ? FItem->GetName(id) : std::string());
  }
}

void TWaterWarInnForm::Frame(TPx_HInputDevice* Device) {
  if (Visible) RefreshCells();
  TPx_FixedForm::Frame(Device);
}

void TWaterWarInnForm::BoatClick(int32_t s) {
  if (s < 1 || s > 5 || BoatCells[size_t(s)].ItemId == 0) return;
  // Clicking the selected ship again deselects it: with 2 selected, a click on 2 gives 0, and
  // LoadFigure then drops the figure.
  SelectedShip = SelectedShip == s ? 0 : uint8_t(s);
  LoadFigure();
}

void TWaterWarInnForm::AssignFight() {
  const TPlayer::TShip* ship = InnShip(SelectedShip);
  if (!ship) return;
  // Player needs no null test here, since InnShip returned a ship. The fighting ship is answered
  // first, so the repair notice is given only for another ship.
  if (Player->CurrentShip == SelectedShip) return ServiceNotice("เรือนี้ออกรบแล้ว");
  if (ship->InUse != 0) return ServiceNotice("เรือนี้อยู่ในสภาพการซ่อมบำรุง ไม่สามารถออกรบ");
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(Player, false);
  // The first callback runs on consent and sends the request; the second closes this whole window,
  // not just the question.
  Px_AskPanel->Ask(
      cp874("เมื่อเปลี่ยนเรือรบแล้ว เรือรบเดิมจะเข้าสู่สภาพการซ่อมบำรุงไม่สามารถออกรบได้อีก "
            "และค่าทรัพย์สินที่ได้มาก่อนหน้านี้จะเป็นศูนย์ ท่านยืนยันจะทำเช่นนี้หรือไม่?"),
      true,
      [this] {
        // The highlight changes at once, while the Yes picture waits until Player->CurrentShip
        // changes.
        AssignedShip = SelectedShip;
        if (FConnect) FConnect->Send(31, 6);
      },
      [this] { Hide(); });
}

void TWaterWarInnForm::AssignLeave() {
  if (FConnect) FConnect->Send(31, 5);
}

void TWaterWarInnForm::FittingDoubleClick(int32_t j) {
  // The drag is ended before any check, so a refused double click leaves no fitting on the cursor.
  InnCellDoubleClicked();
  if (!Player || j < 1 || j > 4) return;
  // If no ship fights and none is selected, both are 0 and this test passes; InnShip then gives
  // null and the next check stops.
  if (Player->CurrentShip != SelectedShip) return ServiceNotice("ยกเลิกการติดตั้งได้เฉพาะเรือออกรบ");
  const TPlayer::TShip* ship = InnShip(Player->CurrentShip);
  if (!ship || !IsShipFitting(ship->Cargo[size_t(j - 1)])) return;
  // Here the number is a fitting cell, 1..4; BankDoubleClick stores a bank slot, 1..25, in the
  // same field. The message sent tells which is meant, so the field is set just before it.
  FittingSlot = uint8_t(j);
  if (FConnect) FConnect->Send(23, 59);
}

void TWaterWarInnForm::BankDoubleClick(int32_t b) {
  InnCellDoubleClicked();
  if (!Player || b < 1 || b > 25 || Player->CurrentShip == 0) return;
  if (Player->CurrentShip != SelectedShip) return ServiceNotice("ติดตั้งได้เพียงเรือออกรบ");
  const TPlayer::TShip* ship = InnShip(Player->CurrentShip);
  const uint16_t id = Player->WaterWarBank[size_t(b)].Id;
  // An empty bank slot ends here too, because id 0 has no record and so is no fitting.
  if (!ship || !IsShipFitting(id)) return;
  if (!FitsShip(id, ship->ItemId)) return ServiceNotice("ไอเท็มนี้ไม่สามารถติดตั้งบนเรือนี้", 1200);
  FittingSlot = uint8_t(b);
  if (FConnect) FConnect->Send(23, 58);
}

void TWaterWarInnForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (SelectedShip >= 1 && SelectedShip <= 5) {
    const TRect r = BoatCells[SelectedShip].GetScreenRect();
    // The colour tells whether the selected ship is also the one noted as assigned.
    FillAlphaRect(r, SelectedShip == AssignedShip ? 0x0101C1 : 0xC10101, 55);
  }
  if (PicDB && Player) {
    for (uint8_t s = 1; s <= 5; ++s) {
      // The mark sits 19 right of and 21 below the boat cell's corner: for ship 2 the cell starts
      // at x 72 and the mark at 91.
      const int32_t x = at.X + 55 + 36 * (s - 1), y = at.Y + 275;
      // The fighting ship gets the Yes picture even if its InUse is set.
      if (Player->CurrentShip == s)
        PicDB->Draw(YesPicture, x, y, true);
      else if (Player->Ships[s].InUse != 0)
        PicDB->Draw(NoPicture, x, y, true);
    }
  }
  if (Figure && SelectedShip != 0) DrawPreviewFigure(*Figure, at.X + 115, at.Y + 140);
}
