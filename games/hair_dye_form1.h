#pragma once
// Thairdye_Form1: the hair and skin dye window (global hairdye_Form1, made
// by the start-up loader), opened by a dye item: three colour values 0..9
// dye a preview of the player, shown whole and turning or as a head
// close-up; OK asks the server for the colours with the item. TNz_RoleImage
// is the small part that holds the two preview figures.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/gr_basic.h"

class THuman;

class TNz_RoleImage : public TPx_GrBasic {
 public:
  explicit TNz_RoleImage(TPx_GrBasic* AParent = nullptr);
  ~TNz_RoleImage() override;
  std::unique_ptr<THuman> Preview;  // facing 4, figure kind 1 until it copies the player
  std::unique_ptr<THuman> CloseUp;  // facing 0
};

class Thairdye_Form1 : public TPx_Form {
 public:
  Thairdye_Form1();

  int32_t DyeKind = 0;  // 56 hair, 57 skin
  uint32_t BagSlot = 0;
  uint8_t CloseUpShown = 1;
  uint8_t TextStyle = 0;  // 2 (a shadow) while the text is white
  double LastTurn = 0;    // date-time of the preview's last turn step
  TNz_RoleImage RoleImage;
  int32_t LevelPicture = -1;
  std::array<int32_t, 5> ElementPictures{};  // 1..4; -1 for none
  std::array<int32_t, 3> BarPictures{};
  int32_t FramePicture = -1;
  TPx_FixedButton OkButton;
  TPx_FixedButton CancelButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton ZoomButton;
  // Value k's down and up buttons are entries 2k and 2k + 1.
  std::array<TPx_FixedButton, 6> SliderButtons;

  // The dye of the item's sub-kind in the bag slot.
  void SetDye(int32_t kind, uint32_t bagSlot);
  void SetTextColor(uint16_t Colour) override;
  void Show() override;
  // Buttons 0..5: value 1 down, value 1 up, value 2 down, ...
  void SliderClick(int32_t button);
  // The three values into the preview's hair colour (hair dye) or skin colour (skin dye).
  void ApplyPreview();
  void ZoomClick();
  void OkClick();
  // The three values as the request sends them.
  std::array<int32_t, 3> SliderValues() const;
  void Draw() override;

 private:
  // The first look byte the dye kind colours: 3 the hair, 6 the skin.
  size_t FirstDyeByte() const { return DyeKind == 57 ? 6 : 3; }
};

extern Thairdye_Form1* hairdye_Form1;
