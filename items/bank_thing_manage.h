#pragma once
// The item banks and the exchange (TBankThingManage, global BankThingManage).
#include <string>

// Not built yet: the banks' and the exchange's slots: none is kept, and the server messages change
// nothing.
class TBankThingManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBankList(const std::string&) {}
  void RevExchangeItemAdd(const std::string&) {}
  void RevExchangeItemRemove(const std::string&) {}
  void RevBankItemAdd(const std::string&) {}
  void RevBankItemRemove(const std::string&) {}
  void RevSecondBankList(const std::string&) {}
  void RevSecondBankItemAdd(const std::string&) {}
  void RevSecondBankItemRemove(const std::string&) {}
  // Empties the 50 item bank slots; there are none to empty yet.
  void ClearBank() {}
};

extern TBankThingManage* BankThingManage;
