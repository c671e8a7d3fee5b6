/*
 * Lists the bag's items by name and throws one piece of the chosen item away. Show writes ItemIds
 * and ItemList in step, and ChooseLine uses the line number to get the id back, then finds the bag
 * slot by that id.
 */
#include "games/thing_menu.h"

#include "items/item_table.h"
#include "items/thing_manage.h"
#include "ui/button.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_ThingMenu* Hx_ThingMenu = nullptr;

THx_ThingMenu::THx_ThingMenu() {
  Name = "Hx_ThingMenu";
  Setup("form_module", 570, 60, 140, 130, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  ItemList.SetBounds(5, 25, 130, 100);
  ItemList.TextColor = 0xFC00;
  ItemList.OnSelect = [this](int32_t line) { ChooseLine(line); };
  AddChild(&ItemList);
  constexpr int32_t closeWidth = 50;
  CloseButton = ModuleButton(*this, "關閉", Width / 2 - closeWidth / 2, 130, closeWidth, 20, 70, 25,
                             [this] { Hide(); });
}

void THx_ThingMenu::Show() {
  ItemList.Clear();
  ItemIds = {};
  if (Player)
    for (size_t slot = 1;
         slot < Player->Bag.size() && ItemList.GetCount() < int32_t(ItemIds.size()); ++slot) {
      const uint16_t id = Player->Bag[slot].Id;
      if (id == 0) continue;
      // The id goes in before Add, while GetCount is still the number of the line about to be
      // added.
      ItemIds[size_t(ItemList.GetCount())] = id;
      ItemList.Add(FItem ? FItem->GetName(id) : std::string());
    }
  TPx_Form::Show();
}

void THx_ThingMenu::ChooseLine(int32_t line) {
  if (line < 0 || line >= ItemList.GetCount() || size_t(line) >= ItemIds.size()) return;
  if (!ThingManage || !Player) return;
  // The slot is searched for at the click, because the bag may have changed since Show; 0 means
  // none was found.
  const uint8_t slot = ThingManage->FindBagItem(ItemIds[size_t(line)], false);
  if (slot != 0 && slot < Player->Bag.size()) Player->Bag[slot].ThrowOne();
}
