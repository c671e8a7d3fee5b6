#pragma once
// The water war's bank and docks (TWaterWarBankManage, global WaterWarBankManage).
#include <string>

// Not built yet: the water war's bank and docks; the server messages change nothing.
class TWaterWarBankManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBankItem(const std::string&) {}
  void RevBankItemRemove(const std::string&) {}
  void RevDockData(const std::string&) {}
};

extern TWaterWarBankManage* WaterWarBankManage;
