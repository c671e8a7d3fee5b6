#pragma once
// Tpx_MapFrame: the mini-map frame (global px_MapFrame, made by the start-up
// loader).
#include "ui/form.h"

class Tpx_MapFrame : public TPx_Form {
 public:
  void DrawSmallMap() {}
};

extern Tpx_MapFrame* px_MapFrame;
