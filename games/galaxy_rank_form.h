#pragma once
// TOy_GalaxyRankForm: the arena registration window: for each contest (an arena level or a
// server, and a contest kind) the ranked list of registered parties with their home servers, one
// contest per page; the server fills it with 36/9 and opens it with 36/10 (global
// Oy_GalaxyRankForm, made by the start-up loader).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/bi_img_list.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"

class TPx_ScrollButton;

class TOy_GalaxyRankForm : public TPx_Form {
 public:
  // The entries a 36/9 holds at most: its receive buffer's room after the four header bytes.
  static constexpr size_t MostEntries = 101;
  static constexpr size_t EntrySize = 72;

  struct TContest {
    uint8_t ArenaCode = 0;
    uint8_t ContestKind = 0;
    uint8_t EntryCount = 0;
    std::string Title;
  };
  struct TEntry {
    uint8_t ServerNo = 0;
    std::string TeamName;  // at most 14 characters
    uint8_t Rank = 0;
  };

  TOy_GalaxyRankForm();

  TQe_BiImgList List;
  TPx_ScrollButton* ScrollBar = nullptr;  // child
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton CloseButton;
  TPx_FixedButton PrevButton;
  TPx_FixedButton NextButton;
  uint8_t ContestCount = 0;
  uint8_t Page = 0;  // 1-based; 0 while there is no contest
  std::array<TPx_panel, 5> RankPanels;
  std::vector<TContest> Contests;
  std::vector<std::vector<TEntry>> Entries;  // one list per contest, sorted by rank

  void Show() override;
  void NextPage();
  void PrevPage();
  void FillPage();
  // 36/9: one contest's list; handed the whole body.
  void RevRankList(const std::string& data);
  void Draw() override;
};

// The title of a contest: its arena level or server, its kind, then "contest".
std::string GalaxyContestTitle(uint8_t arenaCode, uint8_t contestKind);
// The name of home server n from Server.ini, or its number's fallback text.
std::string GalaxyServerName(uint8_t serverNo);

extern TOy_GalaxyRankForm* Oy_GalaxyRankForm;
