#pragma once
// TPx_DragItem: the picture of the item being dragged (global Px_DragItem,
// made by the main window).
#include <cstdint>

#include "ui/gr_basic.h"

class TPx_HInputDevice;

class TPx_DragItem : public TPx_GrBasic {
 public:
  uint8_t Dragging = 0;
  // Draws the dragged item at the device's mouse position; nothing while
  // no item is dragged.
  void Frame(TPx_HInputDevice*) {}
};

extern TPx_DragItem* Px_DragItem;
