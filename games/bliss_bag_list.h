#pragma once
// TTq_BlissBagList: the window that lists what a bliss bag holds (global
// Tq_BlissBagList); a right release on the bag's item icon opens it.
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's list, drawing and controls, and its creation by the start-up
// loader; it keeps the item id it was set to.
class TTq_BlissBagList : public TPx_Form {
 public:
  uint16_t ItemId = 0;
  void SetItem(uint16_t Id) { ItemId = Id; }
};

extern TTq_BlissBagList* Tq_BlissBagList;
