#pragma once
// TGdThing: one item lying on the map, a picture widget of the scene kept by
// the ground item manager.
#include "ui/gr_basic.h"

// Not built yet: the item's picture, blink, label and pick-up, and its base, the scene's item
// picture widget; nothing is drawn and a click does nothing.
class TGdThing : public TPx_GrBasic {
 public:
  TGdThing() { Name = "TGdThing"; }
  // Drawn and clickable only while 1: an item that falls onto the map is 0 until its drop lands.
  uint8_t Shown = 1;
};
