#pragma once
// Fixture writer of the teleport table Data\Warp.Dat: a zero header record, then one 23-byte
// record per destination, scrambled as the client's reader expects.
#include <cstdint>
#include <string>
#include <vector>

struct WarpEntry {
  std::string name;  // at most 10 bytes are kept
  uint16_t warpId = 0;
  uint16_t markId = 0;
  uint32_t value1 = 0;
  uint32_t value2 = 0;
};

std::string WarpFile(const std::vector<WarpEntry>& entries);
