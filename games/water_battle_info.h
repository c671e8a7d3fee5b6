#pragma once
// TNz_WaterBattleInFor: the lake battle's information window (global Nz_WaterBattleInFor, made by
// the start-up loader): the news of the player's own battlefield group, opened from the chat
// bar's news button.
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"

class TPx_ScrollButton;

class TNz_WaterBattleInFor : public TPx_Form {
 public:
  TNz_WaterBattleInFor();

  TPx_Memo Title;
  TPx_panel Backing;
  TPx_Memo News;
  TPx_ScrollButton* ScrollBar = nullptr;  // child
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;

  // Opens only for a player in a lake battlefield group.
  void Show() override;
  // The news starts again with its heading line.
  void Reset();
  // A line of news; an empty text adds none.
  void AddLine(const std::string& text);
};

extern TNz_WaterBattleInFor* Nz_WaterBattleInFor;
