#pragma once
// THx_RollEggAnnMenu: the egg-rolling announcement window (global Hx_RollEggAnnMenu, made by the
// start-up loader): page by page, the prizes that each of the three kinds of egg can give, with
// their counts, over the egg prize table. Every kind begins on a page of its own.
#include <array>
#include <cstdint>

#include "items/equip_image.h"
#include "ui/button.h"
#include "ui/form.h"

class THx_RollEggAnnMenu : public TPx_Form {
 public:
  static constexpr int32_t CellCount = 5;

  THx_RollEggAnnMenu();

  TPx_FixedButton* SmallCloseButton = nullptr;     // child
  TPx_FixedButton* CloseButton = nullptr;          // child
  TPx_FixedButton* LeftArrow = nullptr;            // child, direction 2
  TPx_FixedButton* RightArrow = nullptr;           // child, direction 1
  std::array<THx_ItemImage, CellCount + 1> Cells;  // 1..5
  std::array<int32_t, CellCount + 1> Counts{};
  uint8_t Page = 1;
  int32_t EggIcon = -1;

  void Show() override;
  void Draw() override;
  virtual void ShowPage(uint8_t p);
  // 1: the next page, 2: the one before, never before page 1.
  void TurnPage(int32_t direction);
};

extern THx_RollEggAnnMenu* Hx_RollEggAnnMenu;
