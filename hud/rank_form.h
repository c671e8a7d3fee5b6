#pragma once
// TPx_RankForm: the noble rank window (global Px_RankForm, made by the start-up loader): the
// local player's position in the rank table, its medal level with a bar towards the next medal
// and its percentage as a tip, and the bonuses of the position.
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

class TPx_RankForm : public TPx_Form {
 public:
  TPx_RankForm();

  // The rank-table records where a medal begins; the first entry is 0.
  static constexpr std::array<uint8_t, 6> MedalRecords{0, 12, 25, 39, 41, 42};

  int32_t TitlePictureIndex = -1;
  int32_t RailPicture = -1;
  int32_t BarPicture = -1;
  uint8_t TextStyle = 0;
  std::string EfficiencyText;
  TRect TipRect{};  // screen coordinates
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton CloseButton;

  // The medal level 0..5 of a rank number; numbers past the last medal give 0.
  static int32_t MedalLevel(int32_t rank);
  // The share in percent of the way from the medal level's first record to the next's, 0 when
  // the player's value has not passed the first or the two thresholds are the same.
  static double Efficiency(int32_t medal, uint16_t value);
  // The bonus lines of the rank's record, up to the first entry that gives none of the four.
  static std::string BonusLines(size_t rank);
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
};

extern TPx_RankForm* Px_RankForm;
