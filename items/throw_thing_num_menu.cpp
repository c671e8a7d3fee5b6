#include "items/throw_thing_num_menu.h"

#include <string>

#include "items/equip_form2.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_ThrowThingNumMenu* Hx_ThrowThingNumMenu = nullptr;

namespace {
// The editor's number when the whole text is one; -1 otherwise.
int64_t WholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 10) return -1;
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

THx_ThrowThingNumMenu::THx_ThrowThingNumMenu() {
  Name = "ThrowThingNumMenu";
  SetupStrip(*this, "Form_ThrowThing", 300, 255, 200, 90);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  Editor = new TPx_Editor(this);
  Editor->Setup("", 107, 16, 76, 24);
  Editor->TextColor = 65535;
  Editor->TextBackColor = 0;
  Editor->Alignment = 2;
  OkButton = MakeUnfocusedButton(this, "Btn_Ok", 25, 46, 70, 25);
  OkButton->OnLeftUp = [this] { OkClick(); };
  CancelButton = MakeUnfocusedButton(this, "btn_Cancle", 105, 46, 70, 25);
  CancelButton->OnLeftUp = [this] { Hide(); };
  UpButton = MakeUnfocusedButton(this, "Arrow_up1", 94, 17, 9, 10);
  UpButton->OnLeftUp = [this] { IncClick(); };
  DownButton = MakeUnfocusedButton(this, "Arrow_dw1", 94, 30, 9, 10);
  DownButton->OnLeftUp = [this] { DecClick(); };
}

void THx_ThrowThingNumMenu::Open(uint8_t mode, uint8_t slot, uint8_t target, int32_t proposal) {
  Mode = mode;
  Slot = slot;
  Target = target;
  Editor->SetText(std::to_string(proposal));
  Show();
}

void THx_ThrowThingNumMenu::OpenForSplit(uint8_t fromSlot, uint8_t toSlot) {
  if (!Player || fromSlot < 1 || fromSlot > 25 || toSlot < 1 || toSlot > 25) return;
  const TThing& from = Player->Bag[fromSlot];
  const TThing& onto = Player->Bag[toSlot];
  int32_t proposal = from.Count;
  if (onto.Count != 0) {
    const uint8_t kind = FItem ? FItem->GetKind(from.Id) : 0;
    if (kind >= 1 && kind <= 6)
      proposal = 0;
    else if (from.Count + onto.Count >= TBaseThing::StackLimit)
      proposal = TBaseThing::StackLimit - onto.Count;
  }
  Open(1, fromSlot, toSlot, proposal);
}

void THx_ThrowThingNumMenu::OpenForThrow(uint8_t slot) {
  if (!Player || slot < 1 || slot > 25) return;
  Open(2, slot, 0, Player->Bag[slot].Count);
}

void THx_ThrowThingNumMenu::OpenForUse(uint8_t slot) {
  Open(3, slot, 0, 1);
}

void THx_ThrowThingNumMenu::OpenForCompound(uint8_t slot, uint8_t cell) {
  if (cell != 0) Open(4, slot, cell, 1);
}

void THx_ThrowThingNumMenu::OpenForDelivery(uint8_t slot, uint8_t cell) {
  if (cell != 0) Open(5, slot, cell, 1);
}

void THx_ThrowThingNumMenu::IncClick() {
  const int64_t n = Editor->Text.empty() ? 0 : WholeNumber(Editor->Text);
  Editor->SetText(std::to_string(n < 0 ? 0 : n + 1));
}

void THx_ThrowThingNumMenu::DecClick() {
  const int64_t n = Editor->Text.empty() ? 0 : WholeNumber(Editor->Text);
  Editor->SetText(std::to_string(n > 0 ? n - 1 : 0));
}

void THx_ThrowThingNumMenu::OkClick() {
  const int64_t n = WholeNumber(Editor->Text);
  if (n < 0) {
    Editor->SetText("0");
  } else if (Player && Slot >= 1 && Slot <= 25 && n >= 1 && n <= Player->Bag[Slot].Count) {
    const uint8_t count = uint8_t(n);
    switch (Mode) {
      case 1:
        if (ThingManage) ThingManage->SendMoveItem(Slot, count, Target);
        break;
      case 2:
        if (ThingManage) ThingManage->ThrowItem(Slot, count);
        break;
      case 3:
        if (ThingManage)
          ThingManage->UseItem(Slot, count, Px_EquipForm2 ? Px_EquipForm2->WearerIndex : 0, 0);
        break;
      case 4:
        if (Px_EquipForm2) Px_EquipForm2->PutIntoCompoundCell(Slot, Target, count);
        break;
      case 5:
        if (Px_EquipForm2) Px_EquipForm2->PutIntoDeliveryCell(Slot, Target, count);
        break;
      default:
        break;
    }
  }
  Hide();
}
