#pragma once
// TOy_SGHelp: chess-piece game rules window (constructor inherited from TOy_Readme) (global
// Oy_SGHelp, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls and drawing; its memo is the text it keeps.
class TOy_SGHelp : public TPx_Form {
 public:
  TOy_SGHelp() { Visible = false; }
  std::string MemoText;
};

extern TOy_SGHelp* Oy_SGHelp;
