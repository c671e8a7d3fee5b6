#pragma once
// TIx_RoleImage: the small preview figure of the new-character wizard. It
// owns the figure that carries the looks being chosen and a second one for
// the enlarged face; while the mouse rests on it the figure turns through
// its eight directions.
#include "ui/gr_basic.h"
#include "world/characters/human.h"

class TIx_RoleImage : public TPx_GrBasic {
 public:
  explicit TIx_RoleImage(TPx_GrBasic* AParent = nullptr);

  bool MouseOver = false;
  // The preview figure: body kind, head, model, look digits and direction.
  THuman Figure;
  // The enlarged face, drawn by the wizard from the preview's looks.
  THuman FaceFigure;

  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
};

// Draws a figure standing at its screen position by its body kind: the body
// of its model and, for body kinds 1 and 2, its head.
void DrawRoleFigure(THuman& Figure);
// Draws the enlarged face of body kinds 1 and 2; body kind 0 has none.
void DrawRoleFace(THuman& Figure);
