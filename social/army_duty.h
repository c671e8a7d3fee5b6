#pragma once
// TPx_ArmyDuty: the livelihood window (global Px_ArmyDuty, made by the start-up loader): the
// local player's eight livelihood skills, each with its level and an experience bar.
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class TPx_ArmyDuty : public TPx_Form {
 public:
  TPx_ArmyDuty();

  std::array<int32_t, 8> TaskIcons{};
  int32_t LevelIcon = -1;
  int32_t StatLabels = -1;
  int32_t ExpFill = -1;
  int32_t ExpRail = -1;
  uint8_t TextStyle = 0;
  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;

  // The level and points of row 0..7 as the local player holds them.
  struct TDutyRow {
    uint16_t Level = 0;
    uint32_t Points = 0;
  };
  static TDutyRow Row(int32_t row);

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
};

extern TPx_ArmyDuty* Px_ArmyDuty;
