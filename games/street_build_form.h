#pragma once
// TNz_StreetBuildForm: the city building window: the city's level and the levels of its six
// buildings, each button opening the building window on its kind (global Nz_StreetBuildForm,
// made by the start-up loader; the server opens it with 36/21).
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class TNz_StreetBuildForm : public TPx_Form {
 public:
  TNz_StreetBuildForm();

  uint8_t TextStyle = 0;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  std::array<TPx_FixedButton, 6> BuildingButtons;  // kinds 1..6
  int32_t LevelIcon = -1;
  int32_t CityLevelPicture = -1;
  int32_t HeaderPicture = -1;
  uint8_t City = 0;

  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
};

extern TNz_StreetBuildForm* Nz_StreetBuildForm;
