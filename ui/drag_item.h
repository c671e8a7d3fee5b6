#pragma once
// TPx_DragItem: the picture of the item being dragged (global Px_DragItem,
// made by the main window, not registered).
#include "ui/gr_basic.h"

class TPx_HInputDevice;

class TPx_DragItem : public TPx_GrBasic {
 public:
  // The widget the dragged item was taken from.
  TPx_GrBasic* Source = nullptr;
  void ClearSource() { Source = nullptr; }
  // Not built yet: drawing the dragged item at the device's mouse position; nothing is drawn.
  void Frame(TPx_HInputDevice*) override {}
};

extern TPx_DragItem* Px_DragItem;
