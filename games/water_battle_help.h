#pragma once
// TNz_WaterBattleHelp: the rules window of the lake battle (global Nz_WaterBattleHelp, made by
// the start-up loader) with the number of players in the group's sea maps; as a join question
// (63/22) its OK asks to join the group (63/3).
#include <array>
#include <cstdint>
#include <string>

#include "games/battle_help.h"

class TNz_WaterBattleHelp : public TNz_BattleHelp {
 public:
  TNz_WaterBattleHelp();

  // The players of groups 1..5 (entry 0 is not used), as 63/21 last gave them.
  std::array<uint8_t, 6> GroupCounts{};
  // The group the rules count players of and request 63/3 asks to join.
  uint8_t Group = 1;

  void SetMode(uint8_t mode);
  void FillText() override;
  void OkClick() override;
  // 63/22: battlefield and group, then the join question.
  void RevJoinQuestion(const std::string& data);
  // 63/21: the players of a group.
  void RevGroupCount(const std::string& data);
};

extern TNz_WaterBattleHelp* Nz_WaterBattleHelp;
