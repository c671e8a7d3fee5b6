#pragma once
// The figures the windows draw of a character: its portrait through the
// shared scratch figure InfoHuman (body kinds 1 and 2, from the sets 006 and
// 007), a general's figure of the NPC set, and the whole figure as the world
// draws it. The figure drawing blits into the world's buffer, which was
// copied onto the back surface before the windows drew; a window's figure
// is blitted straight onto the back surface instead, over the window.
// Each figure keeps its own frame counters, so that the figures animate.
#include <cstdint>

class THuman;
class TDirectDrawSurface;

// While it lives the figure drawing's blits go onto the back surface.
class TWindowFigureTarget {
 public:
  TWindowFigureTarget();
  ~TWindowFigureTarget();
  TWindowFigureTarget(const TWindowFigureTarget&) = delete;
  TWindowFigureTarget& operator=(const TWindowFigureTarget&) = delete;
  // False when the back surface could not be taken; nothing is drawn then.
  bool Ready() const { return surface_ != nullptr; }

 private:
  TDirectDrawSurface* surface_ = nullptr;
  uint16_t* world_ = nullptr;
};

// The portrait of a figure standing at its screen position: body kind 1
// from the set 006 (6000 + its model number), kind 2 from the set 007
// (7000 + its model number), in its current pose; other kinds have none.
// True when a drawn pixel of it lies under the mouse.
bool DrawRolePortrait(THuman& Figure);
// The portrait of a character drawn at (X, Y) through InfoHuman, which takes
// the character's looks, body kind and model number first; nothing while
// there is no InfoHuman.
void DrawPortraitOf(const THuman& Character, int32_t X, int32_t Y);
// A figure of the NPC set (1000 + its model number) standing at its screen
// position in its current pose; true when a drawn pixel of it lies under
// the mouse.
bool DrawNpcSetFigure(THuman& Figure);
// The whole figure at its screen position, with every layer it wears, as the
// world draws it (THuman::DrawFigure).
void DrawWholeFigure(THuman& Figure);
// The large portrait of the mail windows: body kind 1 from the set 004
// (4000 + its model number), kind 2 from the set 005 (5000 + it).
bool DrawLargeRolePortrait(THuman& Figure);
