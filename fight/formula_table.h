#pragma once
// The growth coefficients (TFormula, global FFormula, Data\Formula.Dat).
#include <cstdint>
#include <string>

// Not built yet: reading Data\Formula.Dat and its coefficients; the table stays empty.
class TFormula {
 public:
  void LoadFromFile(const std::string&) {}
  // Not built yet: the experience exponent of growth kind 0 and the experience addend of each
  // level; both read 0 until the file is read.
  double ExpExponent() const { return 0; }
  uint32_t ExpAddend() const { return 0; }
};

extern TFormula* FFormula;
