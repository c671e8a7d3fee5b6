#pragma once
// THairSet: the hair style window (global HairSet, made by the start-up
// loader), opened by a hair style item: a preview of the player, turning,
// and its head close-up take the styles of the player's rebirth stage; OK
// asks the server for the style chosen with the item.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "ui/button.h"
#include "ui/form.h"

class THuman;

class THairSet : public TPx_Form {
 public:
  THairSet();
  ~THairSet() override;

  std::unique_ptr<THuman> Preview;  // facing 4
  std::unique_ptr<THuman> CloseUp;  // facing 0
  uint32_t BagSlot = 0;             // the hair style item's, set by the item use
  double LastTurn = 0;              // date-time of the preview's last turn step
  int32_t LevelPicture = -1;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton PreviousButton;
  TPx_FixedButton NextButton;

  // The styles first..last of a figure kind at a cart kind (the rebirth stage); none for the
  // figure kinds without hair styles.
  static std::optional<std::pair<int32_t, int32_t>> StyleRange(uint8_t figureKind,
                                                               uint8_t cartKind);
  uint8_t ChosenStyle() const;
  void Show() override;
  // 1 the previous style, 2 the next.
  void StyleClick(int32_t value);
  void OkClick();
  void Draw() override;
};

extern THairSet* HairSet;
