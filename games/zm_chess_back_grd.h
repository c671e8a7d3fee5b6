#pragma once
// TOy_ZMChessBackGrd: chess-piece card table window (global Oy_ZMChessBackGrd, made by the start-up
// loader). The game draws it in the world layer: the table picture, the pile, the four hands, the
// discards, the sprites and the status panels; above the characters' overlays the figures, names
// and money of the seats.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/sg_btn.h"
#include "ui/form.h"

class THuman;

class TOy_ZMChessBackGrd : public TPx_Form {
 public:
  static constexpr int32_t PieceSize = 62;

  TOy_ZMChessBackGrd();
  ~TOy_ZMChessBackGrd() override;

  int32_t BackIndex = -1;  // the JPEG "ZMChess", looked up again at each show
  int32_t PieceIndex = -1;
  int32_t StatusIndex = -1;
  std::array<int32_t, 8> BingoIndex{};     // 1..7
  std::array<int32_t, 7> EffectIndex{};    // 1..6
  std::array<TOy_SGBtn, 6> HandSprites;    // 1..5
  std::array<TOy_SGBtn, 6> ActionButtons;  // 1..4, 5 the discard switch
  TOy_SGBtn ReadmeButton;
  // The sprites that take the mouse: the hand, the action buttons and the rules button.
  std::vector<TOy_SGBtn*> Clickables;
  // The seated characters' figure, filled for each seat before it is drawn.
  std::unique_ptr<THuman> Figure;

  void Show() override;
  // The table is drawn by the game in the world layer, not in the windows' pass.
  void Draw() override {}
  void DrawTable();
  void DrawOver();
  // Effect picture `kind` (1..6) for the seat, as the game's effects show it.
  void DrawEffect(uint8_t kind, uint8_t seat);

  // Percent of a piece's size drawn at height y: smaller towards the top of the table.
  static int32_t PerspectiveScale(int32_t y);
  // The screen rectangle of pile piece i (1..32).
  static TRect PilePlace(int32_t i);
  // The cell of "ZMC_Piece" for a drawing style (1 face up, 5 back, 6 discard or revealed) and a
  // piece code (colour x 10 + kind); empty for a code that is no piece.
  static TRect PieceCell(uint8_t style, uint8_t code);
  // The status panel's corner at a relative place (1 own .. 4 left).
  static TPoint PanelPlace(int32_t place);

 private:
  void LookUpPictures();
  void DrawPiece(uint8_t style, uint8_t code, int32_t x, int32_t y, int32_t scaleY);
  void DrawOwnHand();
  void DrawOtherHands();
  void DrawDiscards();
};

extern TOy_ZMChessBackGrd* Oy_ZMChessBackGrd;
