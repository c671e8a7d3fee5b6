#pragma once
// The ranks (TFRank, global FRank).
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFRank {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFRank* FRank;
