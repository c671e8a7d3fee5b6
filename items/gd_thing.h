#pragma once
// TGdThing: one item lying on the map, a picture widget of the scene kept by
// the ground item manager.
#include <cstdint>

#include "ui/gr_basic.h"

// Not built yet: the item's picture, blink, label and pick-up, and its base, the scene's item
// picture widget; nothing is drawn and a click does nothing.
class TGdThing : public TPx_GrBasic {
 public:
  TGdThing() { Name = "TGdThing"; }
  // Its screen place is the widget's Left and Top, its size the widget's Width and Height.
  bool Present = false;
  uint16_t ItemId = 0;
  uint8_t Shown = 1;  // drawn and clickable only while 1
  // Not built yet: who may take the item, and from when; every player may.
  bool CanBePickedBy(int32_t) const { return true; }
};
