#pragma once
// TEp_BodySet: the look change window (global Ep_BodySet, made by the
// start-up loader), opened by the server in one of two modes: a hair style
// of the extended ranges and five colour groups of three values 0..9 change
// a preview of the player, whole and turning, beside its head close-up; OK
// sends the chosen look as a style and two nine-digit look numbers.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/button.h"
#include "ui/form.h"

class THuman;

class TEp_BodySet : public TPx_Form {
 public:
  TEp_BodySet();
  ~TEp_BodySet() override;

  std::unique_ptr<THuman> Preview;  // facing 4
  std::unique_ptr<THuman> CloseUp;  // facing 0
  uint8_t Mode = 0;                 // 1 or 2, from the server
  uint8_t Extra = 0;                // sent back in the second mode
  // Past the last style of figure kinds 1 and 2.
  uint8_t KindOneLimit = 16;
  uint8_t KindTwoLimit = 21;
  int32_t CurrentGroup = 1;  // 1..5
  double LastTurn = 0;       // date-time of the preview's last turn step
  std::array<int32_t, 3> BarPictures{};
  int32_t FramePicture = -1;
  std::array<TPx_FixedButton, 5> GroupButtons;
  TPx_FixedButton PreviousButton;
  TPx_FixedButton NextButton;
  // Value k's down and up buttons are entries 2k and 2k + 1.
  std::array<TPx_FixedButton, 6> SliderButtons;
  TPx_FixedButton CancelButton;
  TPx_FixedButton OkButton;
  TPx_FixedButton DefaultButton;

  // The look block bytes of colour group g (1..5).
  static std::array<size_t, 3> GroupBytes(int32_t group);
  // The look numbers of the preview's look block: A of bytes 0..8, B of 9..14 and 24..26, nine
  // decimal digits each, the first byte the highest, in 32 bits.
  uint32_t LookNumberA() const;
  uint32_t LookNumberB() const;
  uint8_t ChosenStyle() const;
  // 36/11 (mode 1) and 36/14 (mode and extra value).
  void RevOpen(uint8_t mode, uint8_t extra);
  void Show() override;
  // The player's current look in the preview.
  void Init();
  void SelectGroup(int32_t group);
  // 1..6: value 1 down, value 1 up, value 2 down, ...
  void SliderClick(int32_t value);
  // Odd steps back, even forward.
  void StyleClick(int32_t value);
  // 1 cancel, 2 OK, 3 the player's look again.
  void ButtonClick(int32_t value);
  void Draw() override;
};

extern TEp_BodySet* Ep_BodySet;
