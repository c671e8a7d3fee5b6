#pragma once
// TPx_Editor: a one-line text editor on the game surface.
#include <cstdint>
#include <string>

#include "ui/component.h"

// Not built yet: the editor's drawing, caret and editing keys; it keeps its text and appends each
// typed character to it.
class TPx_Editor : public TPx_Component {
 public:
  explicit TPx_Editor(TPx_GrBasic* AParent = nullptr) : TPx_Component(AParent) {
    Name = "editor";
    CanFocus = false;
    ClickSound = 255;
  }
  std::string Text;
  void SetText(const std::string& text) { Text = text; }
  void Clear() { Text.clear(); }
  void InputChar(uint8_t ch) { Text.push_back(char(ch)); }
};
