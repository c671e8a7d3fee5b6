#pragma once
// TLandslipME (status 44 of TFaint): the fallen earth on a fighter's cell and the dust over it.
#include <cstdint>

class TLandslipME {
 public:
  explicit TLandslipME(int32_t owner) : Owner(owner) {}
  ~TLandslipME();
  TLandslipME(const TLandslipME&) = delete;
  TLandslipME& operator=(const TLandslipME&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
