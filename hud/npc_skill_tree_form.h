#pragma once
// TPx_NPCSkillTreeForm: the skill tree window of a general (global
// Px_NPCSkillTreeForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests and the tree's pages.
class TPx_NPCSkillTreeForm : public TPx_Form {
 public:
  // The tree's pages are not built yet: there is nothing to redraw.
  void RefreshPage() {}
};

extern TPx_NPCSkillTreeForm* Px_NPCSkillTreeForm;
