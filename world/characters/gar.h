#pragma once
// TGar: the seat record of a character riding a war chariot.
#include <cstdint>

// Not built yet: the seat's fields and the chariot's following, seat shifts and drawing; a rider
// keeps the chariot's kind and nothing moves with it.
class TGar {
 public:
  uint8_t Kind = 0;  // the chariot kind
};
