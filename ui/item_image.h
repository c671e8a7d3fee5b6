#pragma once
// TPx_ItemImage: the item slot inside a window: the item's picture, its
// stack count, its item number and two item values, a highlight under the
// mouse, and a left press that starts dragging the item (Px_DragItem). The
// icons of the equipment, bag, trade, bank, stall, skill and shortcut
// windows derive from it.
#include <cstdint>
#include <string>

#include "ui/component.h"

class TPx_ItemImage : public TPx_Component {
 public:
  explicit TPx_ItemImage(TPx_GrBasic* AParent = nullptr);

  // Slot kind of the subclasses: 2 draws no count, 3 and 4 start no drag.
  uint8_t Kind = 0;
  uint32_t ItemId = 0;  // the low 16 bits are the item's id
  int32_t Value1 = 0;
  int32_t Value2 = 0;
  int32_t Count = 0;  // drawn when 1 or more
  bool DragEnabled = true;
  // How far the mouse square reaches left of and above the drawn picture.
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  // A frame picture of the subclasses; -1 for none, so that an empty icon
  // starts no drag.
  int32_t ExtraPicture = -1;
  bool HighlightOn = true;
  uint32_t HighlightColor = 0x016CFF;  // canvas colour: red 255, green 108, blue 1
  uint32_t HighlightAlpha = 80;

  void Setup(const std::string& PicName, int32_t ALeft, int32_t ATop, int32_t AWidth,
             int32_t AHeight, bool UseSrc = false, int32_t ASrcLeft = 0, int32_t ASrcTop = 0,
             int32_t ASrcWidth = 0, int32_t ASrcHeight = 0) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void RightUp(TShiftState Shift, int32_t X, int32_t Y) override;
};
