#pragma once
// The frame the games' ranking boards share: the module skin, 389 x 345, centred on the display;
// a list of five 40-pixel rows over their panels with its scroll bar on the right; the small and
// the large close button, both hiding the board; the page arrows beside the large one; and the
// page numbers drawn between the arrows.
#include <array>
#include <cstdint>
#include <string>

class TPx_FixedButton;
class TPx_Form;
class TPx_ScrollButton;
class TPx_panel;
class TQe_BiImgList;

constexpr int32_t RankingBoardRows = 5;
constexpr int32_t RankingBoardRowHeight = 40;

struct TRankingBoardParts {
  TQe_BiImgList& List;
  TPx_ScrollButton*& ScrollBar;
  std::array<TPx_panel, RankingBoardRows>& RowPanels;
  TPx_FixedButton& SmallCloseButton;
  TPx_FixedButton& CloseButton;
  TPx_FixedButton& PrevButton;
  TPx_FixedButton& NextButton;
};

// Sets up the board's skin and parts; the arrows' handlers are the board's own.
void SetupRankingBoard(TPx_Form& board, const TRankingBoardParts& parts);
// The label between the arrows (labelWidth x 20), the page before the middle and the count after
// it in the small blue digits.
void DrawRankingBoardPages(const TPx_Form& board, const TPx_FixedButton& prev,
                           const TPx_FixedButton& next, const std::string& label,
                           int32_t labelWidth, int32_t page, int32_t count);
// The board's title in white, centred on it, 32 pixels below its top.
void DrawRankingBoardTitle(const TPx_Form& board, const std::string& title);
