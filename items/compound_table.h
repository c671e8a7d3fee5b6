#pragma once
// The compound recipes (TFCompound, global FCompound).
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFCompound {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFCompound* FCompound;
