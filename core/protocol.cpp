/*
 * Converts numbers and raw memory to the byte strings of messages and back. The integer encoders
 * share LittleEndianBytes; the value decoders first bring their field to the exact width with
 * Padded, then read it through TBodyReader, so a short field never leaves the reader without
 * bytes. No codec touches FConnect or ConnectionOpen.
 */
#include "core/protocol.h"

#include <algorithm>
#include <cstring>

#include "core/body_reader.h"

TFConnect* FConnect = nullptr;
uint8_t ConnectionOpen = 0;

namespace {
std::string LittleEndianBytes(uint32_t value, size_t n) {
  std::string s(n, '\0');
  // Lowest byte first: 0x1234 with n = 2 gives 34 12.
  for (size_t i = 0; i < n; ++i) s[i] = char(uint8_t(value >> (8 * i)));
  return s;
}

// The field's first n bytes, with the missing ones as 0, so that a short
// field reads as the value of the bytes it has.
std::string Padded(const std::string& s, size_t n) {
  std::string p = s.substr(0, std::min(n, s.size()));
  p.resize(n, '\0');
  return p;
}
}  // namespace

std::string TFConnect::BoolToChr(bool value) {
  return std::string(1, value ? '\1' : '\0');
}

std::string TFConnect::WordToStr2(uint16_t value) {
  return LittleEndianBytes(value, 2);
}

// The cast keeps the bit pattern, so -2 goes out as FE FF FF FF.
std::string TFConnect::IntToStr4(int32_t value) {
  return LittleEndianBytes(uint32_t(value), 4);
}

std::string TFConnect::LongToStr4(uint32_t value) {
  return LittleEndianBytes(value, 4);
}

std::string TFConnect::BufferToStr(const void* block, size_t count) {
  // A zero count returns before block is used, so block may then be null.
  if (count == 0) return std::string();
  return std::string(static_cast<const char*>(block), count);
}

bool TFConnect::ChrToBool(const std::string& s) {
  const std::string p = Padded(s, 1);
  return TBodyReader(p).Bool();
}

uint16_t TFConnect::Str2ToWord(const std::string& s) {
  const std::string p = Padded(s, 2);
  return TBodyReader(p).U16();
}

int32_t TFConnect::Str4ToInt(const std::string& s) {
  const std::string p = Padded(s, 4);
  return TBodyReader(p).I32();
}

uint32_t TFConnect::Str4ToLong(const std::string& s) {
  const std::string p = Padded(s, 4);
  return TBodyReader(p).U32();
}

double TFConnect::Str8ToDouble(const std::string& s) {
  const std::string p = Padded(s, 8);
  return TBodyReader(p).Double();
}

void TFConnect::StrToBuffer(const std::string& s, void* block, size_t blockSize) {
  const size_t n = std::min(s.size(), blockSize);
  // memcpy must not get a null pointer even for zero bytes, hence the test.
  if (n > 0) std::memcpy(block, s.data(), n);
}
