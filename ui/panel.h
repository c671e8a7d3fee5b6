#pragma once
// TPx_panel: a rectangle of any size drawn from one small skin picture, cut
// by four margins into corners, edges and a centre; the edges and the
// centre are repeated as tiles. The skin of state s (0 normal, 1 mouse
// over, 2 pressed) lies s skin heights below the normal one.
#include <cstdint>
#include <string>

#include "ui/component.h"

class TPx_panel : public TPx_Component {
 public:
  explicit TPx_panel(TPx_GrBasic* AParent = nullptr);

  int32_t IconHeight = 0;
  int32_t IconWidth = 0;
  int32_t IconSrcLeft = 0;
  int32_t IconSrcTop = 0;
  int32_t MarginLeft = 6;
  int32_t MarginTop = 6;
  int32_t MarginRight = 6;
  int32_t MarginBottom = 6;
  uint8_t State = 0;
  bool HoverStates = true;
  int32_t IconIndex = -1;

  void SetMargins(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom);
  virtual void SetIcon(const std::string& PicName, int32_t ASrcLeft, int32_t ASrcTop,
                       int32_t AWidth, int32_t AHeight);
  virtual void DrawIcon(TPoint Origin);
  virtual void DrawCentre(TPoint Origin);
  virtual void DrawCorners(TPoint Origin);
  virtual void DrawTopEdge(TPoint Origin);
  virtual void DrawBottomEdge(TPoint Origin);
  virtual void DrawLeftEdge(TPoint Origin);
  virtual void DrawRightEdge(TPoint Origin);

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  bool HitTest(int32_t X, int32_t Y) override;

 protected:
  // The skin pieces of the given state row, at the panel's place under
  // Origin.
  void DrawSkinCentre(TPoint Origin, uint8_t Row);
  void DrawSkinCorners(TPoint Origin, uint8_t Row);
  void DrawSkinTopEdge(TPoint Origin, uint8_t Row);
  void DrawSkinBottomEdge(TPoint Origin, uint8_t Row);
  void DrawSkinLeftEdge(TPoint Origin, uint8_t Row);
  void DrawSkinRightEdge(TPoint Origin, uint8_t Row);
  void DrawIconRow(TPoint Origin, int32_t Row);
  // The panel's pass: the component's, then the hover state.
  void PanelFrame(TPx_HInputDevice* Device);

 private:
  void Piece(int32_t SrcL, int32_t SrcT, int32_t SrcR, int32_t SrcB, int32_t X, int32_t Y);
  void HorizontalEdge(TPoint Origin, uint8_t Row, int32_t SrcT, int32_t SrcB, int32_t Y);
  void VerticalEdge(TPoint Origin, uint8_t Row, int32_t SrcL, int32_t SrcR, int32_t X);
};
