#pragma once
// TOy_ZMChessResult: chess-piece game result window (global Oy_ZMChessResult, made by the start-up
// loader), with up to three bill pages and the won/lost list, and the plain layout objects of its
// lines (TOy_Col, TOy_Line, TOy_Page).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

// A column of a line: its text, or a picture whose index the text holds in decimal.
class TOy_Col {
 public:
  int32_t X = 0, Y = 0, W = 0, H = 0;
  uint8_t VAlign = 0;  // 2 centred, 3 bottom, otherwise top
  uint8_t HAlign = 0;  // 3 right, otherwise left
  std::string Text;
  uint8_t Enabled = 1;
  uint8_t Kind = 0;  // 0 or 2 text, 1 picture
};

// Three columns: half, a quarter and a quarter of the width; the last one right-aligned.
class TOy_Line {
 public:
  TOy_Line(int32_t x, int32_t y, int32_t w, int32_t h);
  int32_t X = 0, Y = 0, W = 0, H = 0;
  std::array<TOy_Col, 3> Cols;
  uint8_t Visible = 1;
};

// Ten lines of three texts; line numbers 1..10 (0 is kept but not shown).
class TOy_Page {
 public:
  TOy_Page(int32_t x = 0, int32_t y = 0, int32_t w = 0, int32_t h = 0, int32_t lineHeight = 24);
  int32_t X = 0, Y = 0, W = 0, H = 0, LineHeight = 24;
  std::array<std::array<std::string, 3>, 11> Lines;
  // Sets the three texts of a line 0..10; false above.
  bool SetLine(const std::string& text1, const std::string& text2, int32_t line,
               const std::string& text3);
  void Clear() { Lines = {}; }
  // Line i (1..10) laid out with its texts; the first two columns whose text is a number are the
  // bill's pictures.
  TOy_Line Line(int32_t i) const;
};

class TOy_ZMChessResult : public TPx_Form {
 public:
  static constexpr int32_t MostPages = 3;

  TOy_ZMChessResult();
  uint8_t Mode = 1;  // 1 bill, 2 list
  int32_t CurrentPage = 0;
  int32_t PageCount = 0;
  std::array<std::unique_ptr<TOy_Page>, 4> Pages;  // 1..3
  TOy_Page ListPage;
  TPx_FixedButton QuitButton;      // "btn_WantQuit"
  TPx_FixedButton ContinueButton;  // "btn_WantConti"
  TPx_FixedButton BillButton;      // "btn_GetBill"
  TPx_FixedButton LeftArrow;       // "Arrow_L2"
  TPx_FixedButton RightArrow;      // "Arrow_R2"

  // A new bill page while fewer than three exist; its number, 0 when none was made.
  int32_t AddPage(int32_t position);
  // The page of that number, or nothing.
  TOy_Page* Page(int32_t n);
  void ClearPages();
  // 1 the bill with its arrows and the collect button; 2 the list with quit and continue.
  void SetMode(uint8_t mode);
  // Switches to the list and books the own seat's result in the carried money.
  void CollectBill();
  void Hide() override;
  void Draw() override;

 private:
  void DrawPage(const TOy_Page& page) const;
  // Hides the window after quitting or continuing, the pages gone.
  void Leave();
};

extern TOy_ZMChessResult* Oy_ZMChessResult;
