#pragma once
// TWildFightSoulME (status 106 of TStrong): the fighting soul burning under its fighter.
#include <cstdint>

class TWildFightSoulME {
 public:
  explicit TWildFightSoulME(int32_t owner) : Owner(owner) {}
  ~TWildFightSoulME();
  TWildFightSoulME(const TWildFightSoulME&) = delete;
  TWildFightSoulME& operator=(const TWildFightSoulME&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
