#pragma once
// The carts (TLv_CartManage, global Lv_CartManage).
#include <cstdint>
#include <string>

// Not built yet: the carts; none is kept and the cart list changes nothing.
class TLv_CartManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevCartList(const std::string&) {}
  // Frees the cart of that index; no carts are kept yet.
  void ClearCart(uint8_t) {}
};

extern TLv_CartManage* Lv_CartManage;
