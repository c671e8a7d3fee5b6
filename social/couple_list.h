#pragma once
// TPx_CoupleList: the couple choice window (global Px_CoupleList, made by the
// start-up loader).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the couples offered.
class TPx_CoupleList : public TPx_Form {
 public:
  struct TCouple {
    int32_t FirstId = 0;
    int32_t SecondId = 0;
    std::string Line;  // the two names joined by " และ "
  };
  std::vector<TCouple> Couples;

  void Clear() { Couples.clear(); }
  // The local player's own couple is never offered.
  void AddCouple(int32_t firstId, int32_t secondId);
};

extern TPx_CoupleList* Px_CoupleList;
