#pragma once
// TVu_FaceSel: the face-choice window (global Vu_FaceSel, made by the
// start-up loader). The creation request sends the face it confirmed.
#include <cstdint>

#include "ui/form.h"

// Not built yet: the face pictures and the OK, Cancel and arrow buttons, which have no places or
// actions of their own; nothing opens the window, so its confirmed face stays 0.
class TVu_FaceSel : public TPx_Form {
 public:
  uint8_t Face = 0;
};

extern TVu_FaceSel* Vu_FaceSel;
