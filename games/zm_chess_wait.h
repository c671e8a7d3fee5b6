#pragma once
// TOy_ZMChessWait: waiting-for-players window (global Oy_ZMChessWait, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TOy_ZMChessWait : public TPx_Form {
 public:
  TOy_ZMChessWait() { Visible = false; }
};

extern TOy_ZMChessWait* Oy_ZMChessWait;
