#pragma once
// TDemoHum: the figure of the mini-games' demonstration scene, a character that belongs to no
// map table.
#include "world/characters/human.h"

class TDemoHum : public THuman {
 public:
  // Owner -1: never picked, never in the map's tables.
  TDemoHum() : THuman(-1) {}
};
