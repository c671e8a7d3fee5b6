#pragma once
// TPx_Memo: the multi-line text widget.
#include <cstdint>

#include "ui/component.h"

// Not built yet: its lines, typing and drawing; it takes no text.
class TPx_Memo : public TPx_Component {
 public:
  explicit TPx_Memo(TPx_GrBasic* AParent = nullptr) : TPx_Component(AParent) {}
  void InputChar(uint8_t) {}
};
