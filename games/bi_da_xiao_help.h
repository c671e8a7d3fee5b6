#pragma once
// TOy_BiDaXiaoHelp: big/small dice rules window (global Oy_BiDaXiaoHelp, made by the start-up
// loader). Its memo holds the game's rules.
#include <string>

#include "ui/form.h"

// Not built yet: the rules-window family's memo and drawing; the window keeps its rules text.
class TOy_BiDaXiaoHelp : public TPx_Form {
 public:
  TOy_BiDaXiaoHelp();
  std::string MemoText;
};

extern TOy_BiDaXiaoHelp* Oy_BiDaXiaoHelp;
