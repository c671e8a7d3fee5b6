#pragma once
// The allies list (TPx_AllyListForm, global Px_AllyListForm), made by the start-up
// loader; it keeps emblem surfaces of its own.
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, its rows and its emblem surfaces;
// a refresh is only counted.
class TPx_AllyListForm : public TPx_Form {
 public:
  void RestoreSurfaces() {}
  // Not built yet: the rows; clearing them changes nothing.
  void ClearRows() {}
  // Rebuilds the allies list; only counted until its rows are drawn.
  int32_t Rebuilds = 0;
  void Refresh() { ++Rebuilds; }
};

extern TPx_AllyListForm* Px_AllyListForm;
