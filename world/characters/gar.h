#pragma once
// TGar: the seat record of a character riding a war chariot.
#include <cstdint>

// Not built yet: the seat's fields and the chariot's following, seat shifts and drawing; a rider
// keeps the chariot's kind and nothing moves with it.
class TGar {
 public:
  uint8_t Kind = 0;  // the chariot kind
  // Moves the rider onto its seat for what is drawn over it (phase 1) and back (phase 2).
  void SeatShift(uint8_t, uint8_t) {}
};
