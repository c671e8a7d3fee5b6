#pragma once
// TNumber: a damage, heal or HP/SP number flying from a hit fighter.

// Not built yet: the floating numbers; a fighter keeps none.
class TNumber {
 public:
  virtual ~TNumber() = default;
};
