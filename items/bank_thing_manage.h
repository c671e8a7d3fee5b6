#pragma once
// The item banks and the exchange (TBankThingManage, global BankThingManage).
#include <string>

// Not built yet: the other replies of the banks and the exchange change nothing.
class TBankThingManage {
 public:
  // Replies 30/2 and 30/3: items added to the first page by stacking, items of an id taken
  // from it.
  void RevBankAdd(const std::string& data);
  void RevBankTake(const std::string& data);
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBankList(const std::string&) {}
  void RevBankItemAdd(const std::string&) {}
  void RevBankItemRemove(const std::string&) {}
  void RevSecondBankList(const std::string&) {}
  void RevSecondBankItemAdd(const std::string&) {}
  void RevSecondBankItemRemove(const std::string&) {}
  // Empties the 50 item bank slots; there are none to empty yet.
  void ClearBank() {}
};

extern TBankThingManage* BankThingManage;
