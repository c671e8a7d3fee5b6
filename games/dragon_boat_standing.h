#pragma once
// TTq_DragonBoatStanding: the dragon-boat race's standings board (global Tq_DragonBoatStanding,
// made by the start-up loader): the names of up to ten racers with their wins, five to a page;
// the server fills it with 70/6 and opens it with 36/24.
#include <array>
#include <cstdint>
#include <string>

#include "items/bi_img_list.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"

class TPx_ScrollButton;

class TTq_DragonBoatStanding : public TPx_Form {
 public:
  static constexpr size_t EntryCount = 10;
  struct TEntry {
    std::string Name;
    uint8_t Wins = 0;
  };

  TTq_DragonBoatStanding();

  // Only the frame of the rows; it holds no lines.
  TQe_BiImgList List;
  TPx_ScrollButton* ScrollBar = nullptr;  // child
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton CloseButton;
  int32_t WinIcon = -1;  // "Icon_WinNum"
  TPx_FixedButton PrevButton;
  TPx_FixedButton NextButton;
  std::array<TPx_panel, 5> RowPanels;
  std::array<TEntry, EntryCount + 1> Entries{};  // 1..10
  uint8_t PageNo = 1;
  uint8_t PageCount = 1;

  void Draw() override;
  // 70/6, handed the whole body.
  void RevStandings(const std::string& data);
  void NextPage();
  void PrevPage();
};

extern TTq_DragonBoatStanding* Tq_DragonBoatStanding;
