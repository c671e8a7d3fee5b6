#pragma once
// TOy_GalaxyRankForm: the arena registration window (global
// Oy_GalaxyRankForm, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TOy_GalaxyRankForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevList(const std::string&) {}
};

extern TOy_GalaxyRankForm* Oy_GalaxyRankForm;
