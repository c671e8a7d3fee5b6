#pragma once
// TPx_ProcessBar: the progress bar of the in-game windows, and, when
// Adjustable, a slider the player sets with the mouse (the volume
// controls). The fill grows from the bar's start to show Position / Max.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/component.h"

class TPx_ProcessBar : public TPx_Component {
 public:
  explicit TPx_ProcessBar(TPx_GrBasic* AParent = nullptr);

  int32_t FillPicture = -1;
  bool Vertical = true;
  int32_t Max = 0;
  int32_t Position = 0;
  int32_t Travel = 0;
  int32_t RailEnd = 0;
  int32_t FillEnd = 0;
  int32_t FilledLength = 0;  // pixels
  int32_t FillSrcLeft = 0;
  int32_t FillSrcTop = 0;
  int32_t FillWidth = 0;
  int32_t FillHeight = 0;
  // The base's Dragging: the player drags the fill of an adjustable bar.
  bool Hovered = false;
  std::function<void(int32_t Position)> OnChange;
  bool Adjustable = false;

  void SetPicture(const std::string& PicName, int32_t ASrcLeft, int32_t ASrcTop, int32_t AWidth,
                  int32_t AHeight);
  void SetEndSizes(int32_t AFillEnd, int32_t ARailEnd);
  void SetVertical(bool Flag);
  void SetMax(int32_t M);
  void SetPosition(int32_t P);
  using TPx_Component::SetPosition;

  int32_t Length() const { return Vertical ? Height : Width; }

  bool HitTest(int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

 private:
  void FollowPointer(int32_t X, int32_t Y);
};
