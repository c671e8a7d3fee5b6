#pragma once
// Tgw_MixItem: the item-mixing window (global gw_MixItemForm, made by the start-up loader): three
// materials tried against the item table and the compound recipes, the recipe list and a drawn
// result shown; nothing is sent and nothing the player holds changes.
#include <array>
#include <cstdint>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;
class TPx_FixedButton;
class TPx_ScrollButton;
class TPx_SelectText;

// One material: an item id and its count.
struct TMixMaterial {
  int32_t Id = 0;
  uint8_t Count = 0;
};
using TMixMaterials = std::array<TMixMaterial, 3>;

struct TMixResult {
  uint32_t Id = 0;
  uint8_t Count = 0;
};

class Tgw_MixItem : public TPx_Form {
 public:
  Tgw_MixItem();

  // 0 when the three materials may be mixed; 1 fewer than two materials, 2 an id outside the
  // material range or the item table, 3 a material of a category that is never mixed.
  static int32_t CheckMixMaterials(const TMixMaterials& materials);
  // 0 with the drawn result; 2 a recipe that makes a category never made, 3 no item of the
  // category and level drawn. Draws from the client's shared random source.
  static int32_t MixMaterials(const TMixMaterials& materials, TMixResult& result);
  // Reads the six editors, checks, lists the recipes and shows the mix's outcome.
  void MixClick();

  TPx_FixedButton* CloseButton = nullptr;
  std::array<TPx_Editor*, 3> IdEdits{};
  std::array<TPx_Editor*, 3> CountEdits{};
  TPx_SelectText* ReportList = nullptr;
  TPx_SelectText* ResultList = nullptr;
  TPx_ScrollButton* ReportScrollBar = nullptr;
  TPx_Button* MixButton = nullptr;
};

extern Tgw_MixItem* gw_MixItemForm;
