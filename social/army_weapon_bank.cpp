/*
 * Moves siege weapons between the player's bag and the army's store. The left side mirrors bag
 * places 1 to 25, where weapon stacks can be chosen for PutIn; the right side has seven rows with
 * a stored count and an amount for TakeOut, on two pages. Both directions write their choice into
 * BankString and then send a request without further arguments, so the string must be complete
 * before Send. Frame reads the bag again while the window is visible, and Draw reads the store's
 * counts directly.
 */
#include "social/army_weapon_bank.h"

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/base_thing.h"
#include "items/item_table.h"
#include "items/npc_service.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/army_weapons.h"
#include "social/organ_manage.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TPx_ArmyWeaponBank* Px_ArmyWeaponBank = nullptr;

namespace {
// Cart icon 1..14: kinds 5..11 on the first page, 16..22 on the second.
uint16_t BankCartItemId(int32_t icon) {
  // Kinds 12 to 15 have no icon here, so the offset jumps from 4 to 8: icon 7 is kind 11, icon 8
  // is kind 16.
  return ArmyWeaponItemId(icon <= 7 ? icon + 4 : icon + 8);
}
}  // namespace

TPx_ArmyWeaponBank::TPx_ArmyWeaponBank() {
  Name = "Px_ArmyWeaponBank";
  Setup("form_Donate", 378, 0, 422, 325);
  PixelHitTest = false;
  Visible = false;
  TitleIcon = PictureNamed("icon_weaponry");
  GridIcon = PictureNamed("icon_ItemGrids");
  WithdrawIcon = PictureNamed("icon_withDraw");
  RowPanel = PictureNamed("panel16");
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  const int32_t closeLeft = (Width - 70) / 2, closeTop = Height - 44;
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", closeLeft, closeTop, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  SetupDonateCells(*this, Slots, 20, 70, [this](int32_t i) { SlotClick(i); });
  for (int32_t k = 0; k < 7; ++k)
    SetupDonateAmountEditor(*this, AmountEditors[size_t(k)], 320, 56 + 30 * k, 74, 21);
  SetupFixedButton(*this, TakeOutButton, "btn_Bank_Gold_L", 200, 108, 22, 27);
  TakeOutButton.OnLeftUp = [this] { TakeOut(); };
  SetupFixedButton(*this, PutInButton, "btn_Bank_Gold_R", 200, 182, 22, 27);
  PutInButton.OnLeftUp = [this] { PutIn(); };
  for (int32_t c = 1; c <= 14; ++c) {
    THx_ItemImage& icon = CartIcons[size_t(c)];
    // Icons 8 to 14 lie exactly over 1 to 7: icons 1 and 8 both stand at y 52. ShowPageIcons keeps
    // one set visible.
    SetupItemCell(icon, c, 230, 52 + 30 * ((c - 1) % 7), 32);
    icon.ItemId = BankCartItemId(c);
    AddChild(&icon);
  }
  SetupFixedButton(*this, PrevPageButton, "Arrow_L2", closeLeft - 54, closeTop, 19, 27);
  PrevPageButton.OnLeftUp = [this] { PrevPage(); };
  SetupFixedButton(*this, NextPageButton, "Arrow_R2", closeLeft + 70 + 27, closeTop, 19, 27);
  NextPageButton.OnLeftUp = [this] { NextPage(); };
  // Page has to be set before ShowPageIcons, which chooses the visible set by it.
  Page = 1;
  ShowPageIcons();
  SetTextColor(White);
}

void TPx_ArmyWeaponBank::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextMode = Colour == White ? 2 : 0;
  // Cells are numbered from 1 like the bag places, so element 0 is left alone.
  for (size_t i = 1; i < Slots.size(); ++i) Slots[i].SetTextColor(Colour);
}

void TPx_ArmyWeaponBank::ShowPageIcons() {
  for (int32_t c = 1; c <= 14; ++c) {
    THx_ItemImage& icon = CartIcons[size_t(c)];
    // True when the icon's half matches the page: on page 2, icon 9 compares false with false and
    // shows, icon 3 compares true with false and hides.
    icon.Visible = (c <= 7) == (Page == 1);
    const uint16_t id = BankCartItemId(c);
    // Looked up at each call, so icons made while FItem was missing get their picture and hint
    // when the window is next shown.
    icon.PictureIndex = FItem ? PictureNamed(std::to_string(FItem->GetPictureNumber(id))) : -1;
    icon.SetHint(FItem ? FItem->GetName(id) : std::string());
  }
}

void TPx_ArmyWeaponBank::RefreshSlots() {
  for (int32_t i = 1; i <= 25; ++i) {
    TPx_DonateItem& cell = Slots[size_t(i)];
    const TThing* stack = Player ? &Player->Bag[size_t(i)] : nullptr;
    if (stack && IsArmyWeaponItem(stack->Id)) {
      ShowStack(cell, *stack, i);
      continue;
    }
    // Any other stack is only its picture: it cannot be chosen.
    ShowNoStack(cell);
    // Clearing the mark keeps a cell whose weapon stack has gone, or been replaced by something
    // else, out of what PutIn collects.
    cell.Selected = 0;
    if (stack && stack->Id != 0) cell.PictureIndex = stack->GetPictureIndex();
  }
}

void TPx_ArmyWeaponBank::SlotClick(int32_t n) {
  if (n < 1 || n > 25) return;
  // Any cell can be toggled here; RefreshSlots takes the mark off again if the place holds no
  // weapon.
  Slots[size_t(n)].ToggleSelected();
}

void TPx_ArmyWeaponBank::NextPage() {
  // With two pages, next and previous both switch to the other one, so neither button has an end
  // stop.
  Page = Page == 1 ? 2 : 1;
  ShowPageIcons();
}

void TPx_ArmyWeaponBank::PrevPage() {
  Page = Page == 2 ? 1 : 2;
  ShowPageIcons();
}

void TPx_ArmyWeaponBank::TakeOut() {
  // Emptied first, since the rows below append and an earlier request's bytes would otherwise go
  // out again.
  BankString.clear();
  for (int32_t k = 0; k < 7; ++k) {
    TPx_Editor& e = AmountEditors[size_t(k)];
    const int64_t v = DigitsValue(e.Text, 9999999999);
    // A negative result leaves the row out. RowKey(k) is also what Draw uses for the count beside
    // the editor, so request and display mean the same store entry.
    if (v >= 0) BankString += char(RowKey(k)) + TFConnect::WordToStr2(uint16_t(v));
    // Reset for rows left out as well, so the next request starts from fresh amounts.
    e.SetText("0");
  }
  if (!BankString.empty() && FConnect) FConnect->Send(39, 52);
}

void TPx_ArmyWeaponBank::PutIn() {
  BankString = ChosenSlotBytes(Slots);
  // With no cell chosen the string is empty and nothing is sent.
  if (!BankString.empty() && FConnect) FConnect->Send(39, 53);
}

void TPx_ArmyWeaponBank::Show() {
  TPx_FixedForm::Show();
  ShowPageIcons();
  RefreshSlots();
}

void TPx_ArmyWeaponBank::Frame(TPx_HInputDevice* Device) {
  // Done before the base class handles the frame, so that it works with cells matching the current
  // bag.
  if (Visible) RefreshSlots();
  TPx_FixedForm::Frame(Device);
}

void TPx_ArmyWeaponBank::Draw() {
  TPx_FixedForm::Draw();
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  PicDB->Draw(TitleIcon, at.X + 15, at.Y + 7, true);
  PicDB->Draw(WithdrawIcon, at.X + 16, at.Y + 40, true);
  PicDB->Draw(GridIcon, at.X + 16, at.Y + 66, true);
  DrawArmyText(at.X + 270, at.Y + 38, TextMode, TextColor, 150,
               cp874(Page == 1 ? "รถศึกโจมตีเมืองเดิม" : "รถศึกโจมตีเมืองเสริมกล้า"));
  for (int32_t k = 0; k < 7; ++k) {
    PicDB->Draw(RowPanel, at.X + 262, at.Y + 56 + 30 * k, true);
    // Shows 0 while there is no army data. The row's y of 56 + 30 * k is that of its amount
    // editor, so count and amount stand side by side.
    const int32_t count = OrganManage ? OrganManage->Store[RowKey(k)] : 0;
    DrawArmyText(at.X + 264, at.Y + 58 + 30 * k, TextMode, TextColor, 60, std::to_string(count));
  }
}
