#pragma once
// TPx_itemObject: an item picture that is not a window widget: the base of
// the items lying on the map, of the cells of a stall list and of the
// dragged item. Drawn into the scene with a glint now and then and a light
// highlight under the mouse.
#include <cstdint>
#include <string>

#include "ui/gr_basic.h"

class TPx_itemObject : public TPx_GrBasic {
 public:
  TPx_itemObject();
  // Items come and go with the map's lists between frames: the input device
  // keeps no reference to one that is gone.
  ~TPx_itemObject() override;

  // Values of the owner; the dragged item carries an icon's two item
  // values in Value1 and Value2.
  int32_t Value1 = 0;
  int32_t Value2 = 0;
  int32_t Value3 = 0;
  int32_t Value4 = 0;
  // Where the object was grabbed, from its top-left, while Dragging.
  int32_t GrabX = 0;
  int32_t GrabY = 0;
  int32_t BlinkPicture = -1;  // a vertical strip of 32 x 32 frames
  uint8_t BlinkPhase = 0;     // 0..100; frames 0..10 show the glint

  // An unknown picture name shows the picture "1000" instead.
  void SetItem(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
               int32_t AHeight, bool UseSrc, int32_t ASrcLeft, int32_t ASrcTop);
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;

 protected:
  // The hit test and focus of the frame pass, without drawing.
  void HitAndFocus(TPx_HInputDevice* Device);
};
