#pragma once
// The land battle (TNzBatterManage, global NzBatterManage).
#include <cstdint>
#include <string>

// Not built yet: the land battle and its roster; no role is known and the server messages change
// nothing.
class TNzBatterManage {
 public:
  // 1 for an army head of the battle roster, 2 for an army member, 0 otherwise; the
  // roster is not kept yet.
  uint8_t RoleOf(uint16_t) const { return 0; }
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBattleState(const std::string&) {}
  void RevResult(const std::string&) {}
};

extern TNzBatterManage* NzBatterManage;
