#pragma once
// Ground-object records for Data\Wem.MMG made at test time: 21 bytes each,
// little-endian, packed into a package under "<number>.wem" through the
// package writer.
#include <cstdint>
#include <vector>

struct WemRecord {
  uint32_t picture = 0;  // its decimal text names the picture in the bitmap packs
  uint32_t valueC = 0;
  uint32_t baseline = 0;  // cells
  uint8_t frameCount = 1;
  uint16_t frameInterval = 0;  // ms
  uint16_t width = 0;
  uint16_t height = 0;  // all frames together
  uint8_t alpha = 255;
  uint8_t layer = 0;
};

std::vector<uint8_t> EncodeWem(const WemRecord& record);

struct WemEntry {
  uint32_t number = 0;  // the entry "<number>.wem"
  WemRecord record;
};

// A Wem.MMG package of the records in order.
std::vector<uint8_t> WemPackage(const std::vector<WemEntry>& entries);
