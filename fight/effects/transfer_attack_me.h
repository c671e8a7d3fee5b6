#pragma once
// TTransferAttackME (status 130 of TVary): the turned attack's glow on a fighter's cell, seen by
// its own side only.
#include <cstdint>

class TTransferAttackME {
 public:
  explicit TTransferAttackME(int32_t owner) : Owner(owner) {}
  ~TTransferAttackME();
  TTransferAttackME(const TTransferAttackME&) = delete;
  TTransferAttackME& operator=(const TTransferAttackME&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
