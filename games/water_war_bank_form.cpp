/*
 * Two 5 x 5 grids mirror the player's bag and water-war bank, and clicks mark slots to move
 * between them. A click flips a byte in BagSelected or BankSelected, Frame refills the cells and
 * drops marks from emptied slots, and Draw tints what is still marked. Deposit and Withdraw turn
 * the marks into RequestText, which has to be filled before the request is sent.
 */
#include "games/water_war_bank_form.h"

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "games/water_war_items.h"
#include "items/npc_service.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TWaterWarBankForm* WaterWarBankForm = nullptr;

namespace {
// One byte per selected slot, ascending.
std::string WaterBankSelection(const std::array<uint8_t, 26>& selected) {
  // The bytes are raw slot numbers, not digits: with slots 3 and 12 marked the text is the two
  // bytes 3 and 12. No marks give an empty text, which the callers take as nothing chosen.
  std::string text;
  for (size_t i = 1; i < selected.size(); ++i)
    if (selected[i] != 0) text += char(i);
  return text;
}
}  // namespace

TWaterWarBankForm::TWaterWarBankForm() {
  Name = "WaterWarBankForm";
  Setup("Form_WaterWarBank", 180, 151, 440, 298);
  SetupWaterWarCloseButtons(*this, CloseButton, SmallCloseButton, 188, 255);
  SetupFixedButton(*this, DepositButton, "btn_Bank_Gold_L", 206, 99, 22, 27);
  DepositButton.SetHint(cp874("ฝากเข้า"));
  DepositButton.OnLeftUp = [this] { Deposit(); };
  SetupFixedButton(*this, WithdrawButton, "btn_Bank_Gold_R", 207, 180, 22, 27);
  WithdrawButton.SetHint(cp874("รับไป"));
  WithdrawButton.OnLeftUp = [this] { Withdraw(); };
  for (int32_t i = 1; i <= 25; ++i) {
    // Slots run row by row, five to a row. Slot 7 gives dx 36 and dy 97, so its bag cell is at
    // (278, 97) and its bank cell at (58, 97).
    const int32_t dx = 36 * ((i - 1) % 5), dy = 61 + 36 * ((i - 1) / 5);
    THx_ItemImage& bag = BagCells[size_t(i)];
    SetupItemCell(bag, i, 242 + dx, dy, 32, "1100");
    bag.OnLeftDownTag = [this](int32_t t) { BagDown(t); };
    AddChild(&bag);
    THx_ItemImage& bank = BankCells[size_t(i)];
    SetupItemCell(bank, i, 22 + dx, dy, 32, "1100");
    bank.OnLeftDownTag = [this](int32_t t) { BankDown(t); };
    AddChild(&bank);
  }
  SetTextColor(White);
}

void TWaterWarBankForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  for (size_t i = 1; i < BagCells.size(); ++i) {
    BagCells[i].SetTextColor(Colour);
    BankCells[i].SetTextColor(Colour);
  }
}

void TWaterWarBankForm::RefreshCells() {
  for (size_t i = 1; i <= 25; ++i) {
    const TThing* bag = Player ? &Player->Bag[i] : nullptr;
    if (bag && IsWaterWarItem(bag->Id))
      ShowStack(BagCells[i], *bag, int32_t(i));
    else
      ShowNoStack(BagCells[i]);
    // An emptied slot loses its mark, so a later request cannot name it and a new stack arriving
    // there does not start out marked.
    if (!bag || bag->Id == 0) BagSelected[i] = 0;
    const TWaterWarBankThing* bank = Player ? &Player->WaterWarBank[i] : nullptr;
    if (bank)
      ShowStack(BankCells[i], *bank, int32_t(i));
    else
      ShowNoStack(BankCells[i]);
    if (!bank || bank->Id == 0) BankSelected[i] = 0;
  }
}

void TWaterWarBankForm::Frame(TPx_HInputDevice* Device) {
  if (Visible) RefreshCells();
  TPx_FixedForm::Frame(Device);
}

void TWaterWarBankForm::BagDown(int32_t i) {
  if (!Player || i < 1 || i > 25) return;
  constexpr uint16_t UnbankableItem = 29101;
  // The refusal comes before the flip, so this item never gets marked by a click.
  if (Player->Bag[size_t(i)].Id == UnbankableItem)
    return ServiceNotice("สิ่งของนี้ไม่สามารถฝากเข้าร้านแลกเงิน");
  BagSelected[size_t(i)] ^= 1;
}

void TWaterWarBankForm::BankDown(int32_t i) {
  // The xor makes a second click undo the first: 0, 1, 0.
  if (i >= 1 && i <= 25) BankSelected[size_t(i)] ^= 1;
}

void TWaterWarBankForm::Deposit() {
  // Send is given only the two message numbers, so the slot list is left in RequestText first.
  RequestText = WaterBankSelection(BagSelected);
  if (RequestText.empty()) return ServiceNotice("โปรดเลือกสิ่งของที่ต้องการฝากเข้าจากด้านขวา");
  if (FConnect) FConnect->Send(30, 6);
}

void TWaterWarBankForm::Withdraw() {
  RequestText = WaterBankSelection(BankSelected);
  if (RequestText.empty()) return ServiceNotice("โปรดเลือกสิ่งของที่ต้องการรับไปจากด้านซ้าย");
  if (FConnect) FConnect->Send(30, 7);
}

void TWaterWarBankForm::Hide() {
  TPx_FixedForm::Hide();
  EndNpcService();
}

void TWaterWarBankForm::Draw() {
  TPx_FixedForm::Draw();
  for (size_t i = 1; i <= 25; ++i) {
    // The tint is drawn after the base form so that it lies over the cells.
    if (BagSelected[i] != 0) FillAlphaRect(BagCells[i].GetScreenRect(), 0xC10101, 60);
    if (BankSelected[i] != 0) FillAlphaRect(BankCells[i].GetScreenRect(), 0xC10101, 60);
  }
}
