#pragma once
// TSpellMe (status 14 of TSpec): the spell light plays once over its fighter, then the status
// ends by itself.
#include <cstdint>

class TSpellMe {
 public:
  explicit TSpellMe(int32_t owner) : Owner(owner) {}
  ~TSpellMe();
  TSpellMe(const TSpellMe&) = delete;
  TSpellMe& operator=(const TSpellMe&) = delete;

  uint8_t Finished = 0;
  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
