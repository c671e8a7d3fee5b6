#pragma once
// The growth coefficients (TFormula, global FFormula, Data\Formula.Dat).
#include <string>

// Not built yet: reading Data\Formula.Dat and its coefficients; the table stays empty.
class TFormula {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFormula* FFormula;
