#pragma once
// TPx_ChildForm: the child window (global Px_ChildForm, made by the start-up loader): the child's
// figure and name, element, mood, ability lines and the child items of the bag, which a double
// click feeds or gives to the child after the refusals in their order.
#include <array>
#include <cstdint>
#include <memory>

#include "items/equip_image.h"
#include "ui/button.h"
#include "ui/form.h"

class TFollowNpc;

// The window reads the world's child record by its owner's names: ChildByteA is the child's look
// (1 or 2, which of the two child characters draws the figure), ChildByteB its element (1..4),
// ChildGrowth its satiety, ChildWord its fatigue, ChildStats and ChildStatBytes its six
// attributes and their percentages.
class TPx_ChildForm : public TPx_Form {
 public:
  TPx_ChildForm();
  ~TPx_ChildForm() override;

  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;
  // The child's figure: a follower of the window's own, never on the map, which takes the child
  // character record of the look and the child's attributes.
  std::unique_ptr<TFollowNpc> Figure;
  uint8_t FigureLook = 0;  // the look whose record the figure holds, 0 none yet
  std::array<int32_t, 5> ElementIcons{-1, -1, -1, -1, -1};  // 1..4
  std::array<int32_t, 4> MoodPictures{-1, -1, -1, -1};
  std::array<THx_EquipImage, 26> ItemCells;  // 1..25, cell i mirrors bag slot i
  uint32_t FrameStamp = 0;
  uint8_t MoodFrame = 0;
  // The child's mood, which poses the figure: a gain of the child sets it (1 wisdom, 2 attack
  // or defence, 3 agility, 5 body or energy) and restarts its phase; 4000 ms after the phase
  // began it returns to rest, 0, or 4 while the child is busy (ChildState 2).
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
  // The six attributes of the child into the figure, which the stat formulas read.
  void CopyAttributes();
  void UpdateMood();
  // The figure of the look in the pose of the mood, standing at (50, 170) of the window.
  void PlaceFigure();

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;
};

extern TPx_ChildForm* Px_ChildForm;
