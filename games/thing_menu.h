#pragma once
// THx_ThingMenu: debug item menu, a list of the bag's items in which choosing a line throws one
// piece of that item away (global Hx_ThingMenu, made by the start-up loader).
#include <array>
#include <cstdint>

#include "ui/form.h"
#include "ui/select_text.h"

class TPx_Button;

class THx_ThingMenu : public TPx_Form {
 public:
  THx_ThingMenu();

  TPx_SelectText ItemList;
  // The item of each line of ItemList.
  std::array<uint16_t, 26> ItemIds{};
  TPx_Button* CloseButton = nullptr;  // child

  // The list is filled from the bag each time the menu is shown: one line per bag slot that
  // holds an item, named by the item table.
  void Show() override;
  void ChooseLine(int32_t line);
};

extern THx_ThingMenu* Hx_ThingMenu;
