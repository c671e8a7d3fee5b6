#pragma once
// Writes TGA picture files for tests: header fields as given, values in file
// order, run-length types packed into packets that never cross a row.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TgaPicture {
  uint8_t imageType = 2;
  uint8_t colourMapType = 0;
  uint16_t mapFirst = 0;
  // The number of map entries written in the header; map.size() when unset.
  std::optional<uint16_t> mapLength;
  uint8_t mapEntryBits = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint8_t depth = 24;
  uint8_t descriptor = 0;
  std::string id;
  // Map entries and pixel values as numbers, written little-endian in
  // (bits + 7) / 8 bytes: 24-bit values as 0xRRGGBB, 32-bit as 0xAARRGGBB.
  std::vector<uint32_t> map;
  std::vector<uint32_t> values;
  // Written verbatim in place of values when set (hand-made packets).
  std::optional<std::vector<uint8_t>> data;
};

std::vector<uint8_t> EncodeTga(const TgaPicture& picture);

// One run packet: value repeated count (1..128) times.
std::vector<uint8_t> TgaRunPacket(unsigned count, uint32_t value, unsigned bytesPerValue);
// One raw packet of 1..128 values.
std::vector<uint8_t> TgaRawPacket(const std::vector<uint32_t>& values, unsigned bytesPerValue);
