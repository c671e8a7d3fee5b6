#pragma once
// TPx_Button: a push button on the game surface.
#include <string>

#include "ui/gr_basic.h"

class TPx_Button : public TPx_GrBasic {
 public:
  std::string Caption;
  void SetCaption(const std::string& text) { Caption = text; }
};
