#pragma once
// TPx_DragItem: the one picture that follows the mouse while an item is
// dragged (global Px_DragItem, made by the main window, not registered; the
// frame loop runs its Frame after the windows', so it is drawn over them).
// A press on an item icon hands it the icon's picture and values; the
// release drops it on the widget under the mouse through OnDrop, which the
// window that takes drops sets.
#include <cstdint>
#include <functional>

#include "ui/item_object.h"

class TPx_HInputDevice;
class TPx_DragItem;

using TPx_DropEvent = std::function<void(TPx_DragItem* Item, TPx_GrBasic* Target)>;

class TPx_DragItem : public TPx_itemObject {
 public:
  TPx_DragItem();

  // The icon or map item the drag started from.
  TPx_GrBasic* Source = nullptr;
  TPx_DropEvent OnDrop;
  int32_t ExtraPicture = -1;  // a frame picture drawn with the item
  uint32_t ItemId = 0;
  int32_t Count = 0;
  uint8_t ExtraMode = 0;  // 1: the frame under the item, 2: over it, 0: none

  void ClearSource() { Source = nullptr; }
  // Forgets the dragged item and hides; Source, Count and ExtraMode stay.
  void Reset();
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
};

extern TPx_DragItem* Px_DragItem;
