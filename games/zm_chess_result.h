#pragma once
// TOy_ZMChessResult: chess-piece game result window (global Oy_ZMChessResult, made by the start-up
// loader), with its bill pages and its won/lost list (TOy_Page).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/form.h"

// Ten lines of three columns; line numbers 1..10.
class TOy_Page {
 public:
  std::array<std::array<std::string, 3>, 11> Lines;
  // Sets the three texts of a line 0..10; false above.
  bool SetLine(const std::string& text1, const std::string& text2, int32_t line,
               const std::string& text3);
  void Clear() { Lines = {}; }
};

// Not built yet: the window's drawing, buttons and layout; it keeps its mode and pages.
class TOy_ZMChessResult : public TPx_Form {
 public:
  TOy_ZMChessResult() { Visible = false; }
  uint8_t Mode = 1;  // 1 bill, 2 list
  int32_t CurrentPage = 0;
  int32_t PageCount = 0;
  std::array<std::unique_ptr<TOy_Page>, 4> Pages;  // 1..3
  TOy_Page ListPage;

  // A new bill page while fewer than three exist; its number, 0 when none was made.
  int32_t AddPage(int32_t position);
  // The page of that number, or nothing.
  TOy_Page* Page(int32_t n);
  void ClearPages();
  void SetMode(uint8_t mode) { Mode = mode; }
  // Switches to the list and books the own seat's result in the carried money.
  void CollectBill();
  void Hide() override;
};

extern TOy_ZMChessResult* Oy_ZMChessResult;
