#pragma once
// TINNFNpcForm: the inn window in which the player leaves generals and takes them back (global
// INNFNpcForm, made by the start-up loader): the inn's six places on the left, the player's four
// follower places on the right; an arrow takes the selected inn general out, leaves the selected
// follower there, or exchanges the two when one of each is selected. Each press sends one
// request and animates its arrow until the server confirms it.
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/item_image.h"

class TINNFNpcForm : public TPx_FixedForm {
 public:
  TINNFNpcForm();

  std::array<TPx_ItemImage, 4> FollowerRows;  // places 1..4
  // The selected follower place, 0 for none.
  uint8_t SelectedFollower = 0;
  std::array<TPx_ItemImage, 6> InnRows;  // places 1..6
  uint8_t SelectedInn = 0;
  TPx_FixedButton TakeButton;
  TPx_FixedButton DepositButton;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  // The place requests 31/2 and 31/3 carry.
  uint8_t RequestedPlace = 0;
  // Set by a request, cleared by its confirmation; either blocks both arrows.
  uint8_t TakePending = 0;
  uint8_t DepositPending = 0;
  int32_t TakeArrowPicture = -1;
  int32_t DepositArrowPicture = -1;
  int32_t ArrowFrame = 3;
  double ArrowStamp = 0;
  double ArrowPeriod = 100.0;

  void Show() override;
  void Hide() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
  // Both close buttons: the window goes and the service at the inn keeper ends.
  void CloseClick();
  void InnRowClick(int32_t place);
  void FollowerRowClick(int32_t place);
  void TakeClick();
  void DepositClick();

 private:
  void Exchange();
  void DrawArrows();
};

extern TINNFNpcForm* INNFNpcForm;
