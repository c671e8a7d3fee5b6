#pragma once
// TPx_ChildForm: the child window (global Px_ChildForm, made by the start-up loader): the child's
// name, element, mood, ability lines and the child items of the bag, which a double click feeds
// or gives to the child after the refusals in their order.
#include <array>
#include <cstdint>

#include "items/equip_image.h"
#include "ui/button.h"
#include "ui/form.h"

// Not built yet: the child's figure (the character records 15428 and 15429 in its mood poses) and
// name, and the maximum HP and SP lines.
class TPx_ChildForm : public TPx_Form {
 public:
  TPx_ChildForm();

  // The reaction the window's child figure shows after a gain (0 none), its phase and the
  // tick it began at.
  int32_t ReactionKind = 0;
  int32_t ReactionPhase = 0;
  double ReactionStamp = 0;

  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;
  std::array<int32_t, 5> ElementIcons{-1, -1, -1, -1, -1};  // 1..4
  std::array<int32_t, 4> MoodPictures{-1, -1, -1, -1};
  std::array<THx_EquipImage, 26> ItemCells;  // 1..25, cell i mirrors bag slot i
  uint32_t FrameStamp = 0;
  uint8_t MoodFrame = 0;
  uint32_t MoodStamp = 0;
  int32_t Mood = 0;
  uint8_t MoodPhase = 0;
  int32_t TitlePicture = -1;
  int32_t AbilityPanel = -1;
  int32_t GridIcon = -1;

  // The child's satiety and fatigue (0..2880): the growth and the word the child messages give.
  static uint16_t Satiety();
  static uint16_t Fatigue();
  // The satiety in percent, at least 1 while the child has eaten anything.
  static int32_t SatietyPercent();
  // The mood picture 0..3 the satiety and the mood choose.
  int32_t MoodIndex() const;
  void UseItem(int32_t cell);
  void RefreshCells();
  void UpdateMood();

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;
};

extern TPx_ChildForm* Px_ChildForm;
