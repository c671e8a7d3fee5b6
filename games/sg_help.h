#pragma once
// TOy_SGHelp: chess-piece game rules window (global Oy_SGHelp, made by the start-up loader); the
// game writes its rules into it when it starts.
#include "games/readme.h"

class TOy_SGHelp : public TOy_Readme {
 public:
  TOy_SGHelp() { Name = "SGHelp"; }
};

extern TOy_SGHelp* Oy_SGHelp;
