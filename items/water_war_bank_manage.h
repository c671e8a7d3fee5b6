#pragma once
// The water war's bank and the player's warships (TWaterWarBankManage, global
// WaterWarBankManage): both live in the local player, filled by the server's lists.
#include <string>

class TWaterWarBankManage {
 public:
  // 30/12: an item entry put into its bank slot, its count given whole.
  void RevBankItem(const std::string& data);
  // 30/13: slot, count taken from it.
  void RevBankItemRemove(const std::string& data);
  // 31/14 by its kind: 1 a warship received, 2 the warship list, 3 a warship removed, 4 the
  // bank's list; other kinds are ignored.
  void RevDockData(const std::string& data);
};

extern TWaterWarBankManage* WaterWarBankManage;
