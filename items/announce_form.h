#pragma once
// TQe_AnnounceForm: the announcement list an NPC's dialogue opens (global
// Qe_AnnounceForm, made by the start-up loader).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps its text, lines and
// scroll position.
class TQe_AnnounceForm : public TPx_Form {
 public:
  std::string AnnounceText;
  std::vector<std::string> Lines;
  int32_t ScrollPosition = 0;
  // Resets the scroll bar and empties the list.
  void ClearList() {
    ScrollPosition = 0;
    Lines.clear();
  }
};

extern TQe_AnnounceForm* Qe_AnnounceForm;
