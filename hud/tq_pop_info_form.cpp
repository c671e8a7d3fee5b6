/*
 * Fills the inherited pop-up with three lines for the stone in the cell, reading its uses from the
 * mechanism box by item id, then has Place set the window beside the cell.
 */
#include "hud/tq_pop_info_form.h"

#include <cstdint>
#include <string>

#include "games/apparatus_menu.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "ui/item_image.h"

TTq_PopInfoForm* Tq_PopInfoForm = nullptr;

TTq_PopInfoForm::TTq_PopInfoForm() {
  Name = "Tq_PopInfoForm";
}

void TTq_PopInfoForm::BuildItemLines(const TPx_ItemImage* cell) {
  if (!cell || cell == LastCell) return;
  const uint16_t id = uint16_t(cell->ItemId);
  if (id == 0) {
    Hide();
    return;
  }
  if (!FItem || FItem->IndexOf(id) == 0) return;
  LastCell = cell;
  Lines.clear();
  // Slot 0 means the box has no entry for the stone and gives 0 uses; a slot other than 0 also
  // proves that the menu exists, so the next line needs no second check.
  const uint8_t slot = Tq_ApparatusMenu ? Tq_ApparatusMenu->FindCrystal(id) : 0;
  const uint16_t uses = slot != 0 ? Tq_ApparatusMenu->Crystals[slot].Uses : 0;
  Lines.push_back("[ " + FItem->GetName(id) + " ]");
  Lines.push_back(cp874("จำนวนครั้งที่ใช้ได้:") + std::to_string(uses));
  Lines.push_back(cp874("(สามารถสะสมจำนวนครั้ง)"));
  // The last line stands out as a set title does in the item pop-up.
  ActiveSetEntries = 0;
  SetEntries = 0;
  // Three lines of 20 pixels and 20 for the margins give a height of 80.
  Place(*cell, int32_t(Lines.size()) * 20 + 20);
}
