#pragma once
// The lake battle (TNz_WaterBattleManage, global Nz_WaterBattleManage).
#include <cstdint>
#include <string>

// Not built yet: the lake battle and its roster; no role is known and the server messages change
// nothing.
class TNz_WaterBattleManage {
 public:
  // The role of a key in the lake battle's roster; the roster is not kept yet.
  uint8_t RoleOf(uint16_t) const { return 0; }
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBattleState(const std::string&) {}
  void RevRefusal(const std::string&) {}
};

extern TNz_WaterBattleManage* Nz_WaterBattleManage;
