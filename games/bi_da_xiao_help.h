#pragma once
// TOy_BiDaXiaoHelp: big/small dice rules window (global Oy_BiDaXiaoHelp, made by the start-up
// loader). Its memo holds the game's rules.
#include "games/readme.h"

class TOy_BiDaXiaoHelp : public TOy_Readme {
 public:
  TOy_BiDaXiaoHelp();
};

extern TOy_BiDaXiaoHelp* Oy_BiDaXiaoHelp;
