/*
 * Runs the item bank window: it shows the player's stacks, lets clicks mark them and asks the
 * server to move the marked ones. Frame copies the stacks from Player into the cells, so the cells
 * are only a view and the marks are the window's own state. Page decides through PageMarks which
 * bank marks are read or changed. The two arrow buttons gather the marked slots into PendingSlots
 * before they send their request, whose call here passes only the message numbers.
 */
#include "items/thing_account_form.h"

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/bank_upgrade_menu.h"
#include "items/equip_image.h"
#include "items/item_table.h"
#include "items/money_account_form.h"
#include "items/npc_service.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TThingAccountForm* ThingAccountForm = nullptr;

namespace {
constexpr int32_t ItemBankWidth = 441, ItemBankHeight = 510;
constexpr uint16_t ItemBankRefusedId = 29101;
constexpr uint8_t ItemBankNoStoreFlag = 0x20;
constexpr uint32_t ItemBankMarkColour = 0xC10101;  // RGB(1, 1, 193)
constexpr uint8_t ItemBankMarkAlpha = 60;

THx_ItemImage* ItemBankCell(TThingAccountForm* form, int32_t i, int32_t left, int32_t top,
                            const char* empty) {
  auto* c = new THx_ItemImage(form);
  // Cells count from 1, five to a row and 36 pixels apart: cell 7 of the bag goes to column 1, row
  // 1, at 241 + 36 = 277 and 62 + 36 = 98.
  SetupItemCell(*c, i, left + 36 * ((i - 1) % 5), top + 36 * ((i - 1) / 5), 32, empty);
  return c;
}

// Slots 1..25 count, slot 0 is not looked at; without a player the warehouse passes for empty.
bool ItemBankWarehouseEmpty() {
  if (!Player) return true;
  for (size_t i = 1; i < 26; ++i)
    if (Player->Warehouse[i].Id != 0 || Player->Warehouse[i].Count != 0) return false;
  return true;
}

void ItemBankMark(const THx_ItemImage& cell) {
  const TPoint at = cell.GetScreenPos();
  FillAlphaRect(TRect{at.X, at.Y, at.X + 32, at.Y + 32}, ItemBankMarkColour, ItemBankMarkAlpha);
}
}  // namespace

TThingAccountForm::TThingAccountForm() {
  Name = "ThingAccountForm";
  Setup("Form_Bank_Thing", (ScreenWidth - ItemBankWidth) / 2, (ScreenHeight - ItemBankHeight) / 2,
        ItemBankWidth, ItemBankHeight);
  PixelHitTest = false;
  Visible = false;
  for (int32_t i = 1; i <= 25; ++i) {
    BagCells[size_t(i)] = ItemBankCell(this, i, 241, 62, "1100");
    BagCells[size_t(i)]->OnLeftDownTag = [this](int32_t slot) { BagCellDown(slot); };
  }
  for (int32_t i = 1; i <= 50; ++i) {
    // The fifty cells serve both pages; Frame fills them from the page chosen.
    BankCells[size_t(i)] = ItemBankCell(this, i, 23, 62, "1306");
    BankCells[size_t(i)]->OnLeftDownTag = [this](int32_t slot) { BankCellDown(slot); };
  }
  Page1Button = MakeUnfocusedButton(this, "icon_Bank_1", 140, 38, 16, 20);
  Page1Button->Tag = 1;
  Page2Button = MakeUnfocusedButton(this, "icon_Bank_2", 170, 38, 16, 20);
  Page2Button->Tag = 2;
  for (TPx_FixedButton* b : {Page1Button, Page2Button})
    b->OnLeftUpTag = [this](int32_t tag) { SelectPage(tag); };
  BoxToggle = MakeUnfocusedButton(this, "icon_BankBox", 238, 246, 36, 20);
  BoxToggle->Tag = 1;
  BagToggle = MakeUnfocusedButton(this, "icon_BankBag", 278, 247, 36, 19);
  BagToggle->Tag = 2;
  for (TPx_FixedButton* b : {BoxToggle, BagToggle})
    b->OnLeftUpTag = [this](int32_t tag) { ViewToggle(tag); };
  for (int32_t i = 1; i <= 25; ++i) {
    // The view cells get no click handler: this part of the window only shows stacks.
    ViewCells[size_t(i)] = ItemBankCell(this, i, 241, 272, "1306");
    ViewCells[size_t(i)]->HighlightOn = false;
  }
  DepositButton = MakeUnfocusedButton(this, "btn_Bank_Gold_L", 206, 99, 27, 22);
  DepositButton->SetHint(cp874("ฝากเข้า"));
  DepositButton->OnLeftUp = [this] { DepositClick(); };
  WithdrawButton = MakeUnfocusedButton(this, "btn_Bank_Gold_R", 207, 180, 27, 22);
  WithdrawButton->SetHint(cp874("รับไป"));
  WithdrawButton->OnLeftUp = [this] { WithdrawClick(); };
  UpgradeButton = MakeUnfocusedButton(this, "btn_BankUpgrade", 115, 466, 70, 25, true);
  UpgradeButton->SetHint(cp874("เลื่อนขั้นร้านแลกเงิน"));
  UpgradeButton->OnLeftUp = [this] { UpgradeClick(); };
  CloseButton = MakeUnfocusedButton(this, "btn_Close", 258, 466, 70, 25, true);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { CloseClick(); };
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", 418, 5, 17, 17, true);
  CloseSmall->OnLeftUp = [this] { CloseClick(); };
  // Must follow the making of the page buttons, which SelectPage uses. Level is still 0 here, so
  // both buttons start hidden.
  SelectPage(1);
}

void TThingAccountForm::SetGridByWarehouse() {
  GridPicture = ItemBankWarehouseEmpty() ? PictureNamed("icon_ThingGrid") : -1;
}

// Each showing starts with the warehouse view and bank page 1. The pack toggle appears only if one
// of pack slots 1..25 holds something, and SelectPage brings the page buttons in line with the
// current Level.
void TThingAccountForm::Show() {
  TPx_FixedForm::Show();
  SetGridByWarehouse();
  BoxToggle->StayDown = true;
  BagToggle->StayDown = false;
  bool packed = false;
  if (Player)
    for (size_t i = 1; i < 26; ++i)
      packed = packed || Player->Backpack[i].Id != 0 || Player->Backpack[i].Count != 0;
  BagToggle->Visible = packed;
  SelectPage(1);
}

void TThingAccountForm::Hide() {
  TPx_FixedForm::Hide();
  BagMarks.fill(0);
  Page1Marks.fill(0);
}

void TThingAccountForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  for (size_t i = 1; i < 26; ++i) BagCells[i]->TextColor = ViewCells[i]->TextColor = Colour;
  for (size_t i = 1; i < 51; ++i) BankCells[i]->TextColor = Colour;
}

void TThingAccountForm::SelectPage(int32_t page) {
  Page = page == 2 ? 2 : 1;
  Page1Button->StayDown = Page == 1;
  Page2Button->StayDown = Page == 2;
  // At level 0 the picture is not looked up, so LockPicture keeps its value, at first -1, which
  // draws no locks.
  if (Level > 0) LockPicture = PictureNamed("icon_ThingGrid_10");
  const bool opened = Level >= 1 && Level <= TopLevel;
  Page1Button->Visible = Page2Button->Visible = opened;
}

// The toggles work as a pair: a click on the one already down changes nothing, otherwise one goes
// down and the other comes up. The grid picture belongs to the warehouse view, so changing to the
// pack removes it.
void TThingAccountForm::ViewToggle(int32_t tag) {
  if (tag == 1 && !BoxToggle->StayDown) {
    BoxToggle->StayDown = true;
    BagToggle->StayDown = false;
    SetGridByWarehouse();
  } else if (tag == 2 && !BagToggle->StayDown) {
    BagToggle->StayDown = true;
    BoxToggle->StayDown = false;
    GridPicture = -1;
  }
}

// The stacks are copied before the base class handles the frame, and only while the window is
// visible and a player exists.
void TThingAccountForm::Frame(TPx_HInputDevice* Device) {
  if (Visible && Player) {
    for (size_t i = 1; i < 26; ++i) {
      ShowStack(*BagCells[i], Player->Bag[i], int32_t(i));
      // An emptied slot loses its mark, so a later request does not name it.
      if (Player->Bag[i].Id == 0) BagMarks[i] = 0;
    }
    const auto& page = Page == 2 ? Player->BankPage2 : Player->BankPage1;
    // Only the marks of the page shown are checked against its stacks; the other page's wait until
    // it is chosen.
    std::array<uint8_t, 51>& marks = PageMarks();
    for (size_t i = 1; i < 51; ++i) {
      ShowStack(*BankCells[i], page[i], int32_t(i));
      BankCells[i]->Visible = true;
      if (page[i].Id == 0) marks[i] = 0;
    }
    const bool box = BoxToggle->StayDown;
    for (size_t i = 1; i < 26; ++i)
      ShowStack(*ViewCells[i], box ? Player->Warehouse[i] : Player->Backpack[i], int32_t(i));
  }
  TPx_FixedForm::Frame(Device);
}

void TThingAccountForm::Draw() {
  TPx_FixedForm::Draw();
  for (size_t i = 1; i < 26; ++i)
    if (BagMarks[i] != 0) ItemBankMark(*BagCells[i]);
  const std::array<uint8_t, 51>& marks = PageMarks();
  for (size_t i = 1; i < 51; ++i)
    if (marks[i] != 0) ItemBankMark(*BankCells[i]);
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  if (Page2Button->StayDown && LockPicture != -1)
    for (int32_t k = 1; k <= TopLevel; ++k)
      if (k > Level) PicDB->Draw(LockPicture, at.X + 19, at.Y + 58 + 72 * (k - 1), true);
  if (GridPicture != -1) PicDB->Draw(GridPicture, at.X + 238, at.Y + 268, true);
}

void TThingAccountForm::BagCellDown(int32_t slot) {
  if (slot < 1 || slot > 25 || !Player) return;
  const uint16_t id = Player->Bag[size_t(slot)].Id;
  // The refusal comes before the mark is set, so a stack that may not be stored never reaches
  // PendingSlots by this way. While FItem is null only the one fixed id is refused.
  if (id == ItemBankRefusedId || (FItem && (FItem->GetRestrictions(id) & ItemBankNoStoreFlag))) {
    ServiceNotice("สิ่งของนี้ไม่สามารถฝากเข้าร้านแลกเงิน");
    return;
  }
  // A second click takes the mark off again.
  BagMarks[size_t(slot)] ^= 1;
}

void TThingAccountForm::BankCellDown(int32_t slot) {
  // An empty slot can be marked too; the next Frame that copies the stacks drops that mark.
  if (slot >= 1 && slot <= 50) PageMarks()[size_t(slot)] ^= 1;
}

void TThingAccountForm::DepositClick() {
  // The page is taken from the button that is down, as it also picks the message: 30/2 for page 1,
  // 30/4 for page 2.
  Page = Page1Button->StayDown ? 1 : 2;
  PendingSlots.clear();
  for (size_t i = 1; i < 26; ++i)
    if (BagMarks[i] != 0) PendingSlots += char(i);
  if (PendingSlots.empty()) return ServiceNotice("โปรดเลือกสิ่งของที่ต้องการฝากเข้าจากด้านขวา");
  if (FConnect) FConnect->Send(30, Page == 1 ? 2 : 4);
}

void TThingAccountForm::WithdrawClick() {
  // Page must be set before PageMarks is called below, which chooses the marks by it. PendingSlots
  // is shared with the deposit, so the latest click replaces the earlier list.
  Page = Page1Button->StayDown ? 1 : 2;
  PendingSlots.clear();
  const std::array<uint8_t, 51>& marks = PageMarks();
  for (size_t i = 1; i < 51; ++i)
    if (marks[i] != 0) PendingSlots += char(i);
  if (PendingSlots.empty()) return ServiceNotice("โปรดเลือกสิ่งของที่ต้องการรับไปจากด้านซ้าย");
  if (FConnect) FConnect->Send(30, Page == 1 ? 1 : 5);
}

// A level past the last is taken as the last: nothing is left to upgrade.
void TThingAccountForm::UpgradeClick() {
  if (!Px_AskPanel) return;
  // Only levels 0..4 get past this test to the question, which quotes the cost for the current
  // level.
  if (Level >= TopLevel || Level < 0) {
    Px_AskPanel->ShowMessage(cp874("ร้านแลกเงินของท่านไม่สามารถเลื่อนขั้นได้อีกแล้ว"), 2000);
    return;
  }
  const std::string question = cp874("การเลื่อนขั้นต่อไปของร้านแลกเงินของท่านจะต้องมีเงินค่าใช้จ่ายและ") +
                               std::to_string(TTq_BankUpgradeMenu::Cost(Level)) +
                               cp874(" บัตรเลื่อนขั้นร้านแลกเงิน ท่านยืนยันต้องการเลื่อนขั้นหรือไม่?");
  // The answer comes later, so the menu pointer is tested when a button is pressed and not when
  // the question is put. A refusal hides the upgrade menu and leaves this window alone.
  Px_AskPanel->Ask(
      question, true,
      [] {
        if (Tq_BankUpgradeMenu) Tq_BankUpgradeMenu->Upgrade();
      },
      [] {
        if (Tq_BankUpgradeMenu) Tq_BankUpgradeMenu->Hide();
      });
}

// Leaving by a close button also ends the NPC service and sends 30/8, which this class's Hide does
// not do itself.
void TThingAccountForm::CloseClick() {
  Hide();
  EndNpcService();
  if (FConnect) FConnect->Send(30, 8);
}

void TThingAccountForm::AskBankChoice(const std::string&) {
  if (!Px_AskPanel) return;
  // The carriage return parts the two choices: index 0 opens the money bank, index 1 this window.
  // Closing the question hides this window.
  Px_AskPanel->AskChoiceWithClose(
      cp874("โปรดเลือกทักษะที่ต้องการใช้"), cp874("เงินทอง") + "\r" + cp874("ถือของ"),
      [this](int32_t index) {
        if (index == 0 && MoneyAccountForm) MoneyAccountForm->Show();
        if (index == 1) Show();
      },
      [this] { Hide(); });
}
