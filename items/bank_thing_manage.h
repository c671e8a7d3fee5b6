#pragma once
// The item bank's two pages of 50 slots (TBankThingManage, global
// BankThingManage): the slot look-ups and the server's bank replies of code
// 30, which fill and empty the local player's pages.
#include <cstdint>
#include <string>

class TBankThingManage {
 public:
  // Slot look-ups, 0 for none: the first empty slot of a page; the first stack of the id, with
  // room for more when needRoom is set.
  uint8_t FirstFreeBankSlot() const;
  uint8_t FindBankItem(uint16_t id, bool needRoom) const;
  uint8_t FirstFreeBank2Slot() const;
  uint8_t FindBank2Item(uint16_t id, bool needRoom) const;

  // Replies 30/1..30/5, 30/8: the first page's list, an add by stacking, a take of an id's
  // pieces, one slot put, pieces removed from a slot, the page emptied.
  void RevBankList(const std::string& data);
  void RevBankAdd(const std::string& data);
  void RevBankTake(const std::string& data);
  void RevBankPut(const std::string& data);
  void RevBankRemove(const std::string& data);
  void RevBankEmpty(const std::string& data);
  // Replies 30/9..30/11: the second page's list, an add by stacking, pieces removed from a slot.
  void RevBank2List(const std::string& data);
  void RevBank2Add(const std::string& data);
  void RevBank2Remove(const std::string& data);
};

extern TBankThingManage* BankThingManage;
