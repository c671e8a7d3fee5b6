#pragma once
// TPx_Editor: a one-line text editor on the game surface.
#include <string>

#include "ui/gr_basic.h"

class TPx_Editor : public TPx_GrBasic {
 public:
  std::string Text;
  void SetText(const std::string& text) { Text = text; }
  void Clear() { Text.clear(); }
};
