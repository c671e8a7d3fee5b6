#pragma once
// TPx_Undeviating: the identity registration window (made by the start-up
// loader). The registration request reads its editors.
#include "ui/editor.h"
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the editors the
// registration request reads.
class TPx_Undeviating : public TPx_Form {
 public:
  TPx_Editor NameEditor;
  TPx_Editor YearEditor;
  TPx_Editor MonthEditor;
  TPx_Editor DayEditor;
  TPx_Editor CardEditor;
};

extern TPx_Undeviating* Px_Undeviating;
