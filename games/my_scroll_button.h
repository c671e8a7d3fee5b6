#pragma once
// TTq_MyScrollButton: the scroll bar that a window can lock and that may
// show a fill bar along its rail (the mechanism box's sliders, the server
// list's bar).
#include <cstdint>

#include "ui/scroll_button.h"

// Not built yet: the lock (InputEnabled off ignoring mouse and keys) and the
// fill picture drawn under the thumb; until then it scrolls as the plain
// scroll bar does and draws no fill.
class TTq_MyScrollButton : public TPx_ScrollButton {
 public:
  explicit TTq_MyScrollButton(TPx_GrBasic* AParent = nullptr) : TPx_ScrollButton(AParent) {}

  bool InputEnabled = true;
  int32_t FillPicture = -1;
};
