#pragma once
// TOy_ZMChessBackGrd: chess-piece card table window (global Oy_ZMChessBackGrd, made by the start-up
// loader).
#include <array>
#include <vector>

#include "games/sg_btn.h"
#include "ui/form.h"

// Not built yet: the window's drawing, pictures and figures; it holds the hand sprites, the four
// action buttons with the discard switch and the rules button at their places.
class TOy_ZMChessBackGrd : public TPx_Form {
 public:
  TOy_ZMChessBackGrd();
  std::array<TOy_SGBtn, 6> HandSprites;    // 1..5
  std::array<TOy_SGBtn, 6> ActionButtons;  // 1..4, 5 the discard switch
  TOy_SGBtn ReadmeButton;
  // The sprites that take the mouse: the hand, the action buttons and the rules button.
  std::vector<TOy_SGBtn*> Clickables;
  // Not built yet: the table's drawing in the world layer and above the overlays.
  void DrawTable() {}
  void DrawOver() {}
};

extern TOy_ZMChessBackGrd* Oy_ZMChessBackGrd;
