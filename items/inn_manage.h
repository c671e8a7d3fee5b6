#pragma once
// The inn, where generals are left and taken back (TINNManage, global InnManage).
#include <array>
#include <cstdint>
#include <string>

class TINNManage {
 public:
  // Set while an inn request waits for the server.
  uint8_t Pending = 0;
  // The general record (id, name, stats) that 31/11 restores.
  std::array<uint8_t, 61> General{};
  // Not built yet: moving generals between the followers and the inn; neither the inn's
  // records nor the followers' are kept, so none moves.
  void PutGeneral(uint8_t, uint8_t) {}
  void ClearGeneral(uint8_t) {}
  void TakeGeneral(uint8_t, uint8_t) {}
  void RestoreGeneral(const std::array<uint8_t, 61>&, uint8_t) {}
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevInnList(const std::string&) {}
};

extern TINNManage* InnManage;
