#pragma once
// TUnbuiltStatus: the one stand-in for every status of a holder's table whose class is not
// built yet.
#include <cstdint>

// Not built yet: the status classes; this object keeps the status it stands for, shows nothing
// and never ends by itself.
class TUnbuiltStatus {
 public:
  TUnbuiltStatus(uint8_t owner, uint16_t status) : Owner(owner), Status(status) {}

  uint8_t Owner = 0;
  uint16_t Status = 0;
  uint8_t Finished = 0;

  void Run() {}
};
