#pragma once
// The bliss bags (TFBlissBag, global FBlissBag).
#include <cstdint>
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFBlissBag {
 public:
  void LoadFromFile(const std::string&) {}
  // The record number of a bliss bag's item id, 0 when the id is none.
  uint16_t IndexOf(uint16_t) const { return 0; }
};

extern TFBlissBag* FBlissBag;
