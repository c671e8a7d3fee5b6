#pragma once
// The generals in the player's horse cart (TLv_CartManage, global Lv_CartManage): the server owns
// the cart, the client keeps the short table the cart window lists and that refuses a general
// the cart already carries. The table lives in the local player (its CartGenerals 1..4).
#include <cstdint>
#include <string>

class TLv_CartManage {
 public:
  // The entry 1..4 carrying the general, the lowest first; 0 for id 0 or when none does.
  uint8_t IndexOfCart(uint16_t generalId) const;
  // 15/11: the entry is empty again; its name, HP and level stay.
  void ClearCart(uint8_t entry);
  // 15/10: entries of the entry number, general id, level, HP and name, at most four; an entry
  // number outside 1..4 is read past and changes nothing.
  void RevCartList(const std::string& data);
};

extern TLv_CartManage* Lv_CartManage;
