#pragma once
// THx_SelectText: the goods list of the window for buying from a stall. Each
// goods line is a line of one space in the base list (so that selection and
// scrolling cover the goods) with its name, description and price kept
// beside it; a row draws the goods record's item cell, the name, the
// description and the price ending at x 398.
#include <array>
#include <string>
#include <vector>

#include "ui/select_text.h"

class THx_ItemImage;

class THx_SelectText : public TPx_SelectText {
 public:
  explicit THx_SelectText(TPx_GrBasic* AParent = nullptr);

  // Cells 1..4 show the four visible rows; cell 0 is never used.
  std::array<THx_ItemImage*, 5> Cells{};
  std::vector<std::string> nameStr;
  std::vector<std::string> PriceStr;
  std::vector<std::string> InfoStr;
  // Rows' texts in the shadow style (for the white text colour).
  bool WhiteText = false;

  void AddBmpStr(const std::string& name, const std::string& description, int32_t price);
  void Clear() override;
  void Draw() override;
};
