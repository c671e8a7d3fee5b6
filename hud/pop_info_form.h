#pragma once
// TPx_PopInfoForm: the item information pop-up that the window registry shows beside the item
// cell under the mouse (global Px_PopInfoForm, made by the start-up loader): the item's name,
// bonuses, element, level limit, condition, resistance, trade limits, description and set.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class TPx_ItemImage;

class TPx_PopInfoForm : public TPx_Form {
 public:
  TPx_PopInfoForm();

  std::vector<std::string> Lines;
  const TPx_ItemImage* LastCell = nullptr;
  int32_t ActiveSetEntries = -1;  // -1: no set block
  int32_t SetEntries = 0;

  // Builds the lines of the cell's item, sizes and places the pop-up beside the cell and shows
  // it; the same cell again changes nothing.
  virtual void BuildItemLines(const TPx_ItemImage* cell);
  void Draw() override;
  void Hide() override;

  // The colour and wrap width of line i.
  uint16_t LineColour(size_t i) const;
  int32_t LineWrap(size_t i) const;

 protected:
  // Sizes the pop-up to its lines and puts it beside the cell, inside the screen.
  void Place(const TPx_ItemImage& cell, int32_t height);
};

extern TPx_PopInfoForm* Px_PopInfoForm;
