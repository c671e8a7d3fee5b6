#pragma once
// The bliss bags (TFBlissBag, global FBlissBag).
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFBlissBag {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFBlissBag* FBlissBag;
