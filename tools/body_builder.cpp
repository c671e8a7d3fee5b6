/*
 * Collects a message in one string: each field method appends its bytes and returns the builder,
 * so the order of calls is the order on the wire. Numbers go through Append, low byte first
 * whatever the host's byte order.
 */
#include "tools/body_builder.h"

#include <cstring>

namespace {
void Append(std::string& s, uint64_t v, size_t n) {
  for (size_t i = 0; i < n; ++i) s.push_back(char(uint8_t(v >> (8 * i))));
}
}  // namespace

TBodyBuilder& TBodyBuilder::U8(uint8_t v) {
  Append(bytes_, v, 1);
  return *this;
}

TBodyBuilder& TBodyBuilder::Bool(bool v) {
  return U8(v ? 1 : 0);
}

TBodyBuilder& TBodyBuilder::U16(uint16_t v) {
  Append(bytes_, v, 2);
  return *this;
}

TBodyBuilder& TBodyBuilder::I32(int32_t v) {
  Append(bytes_, uint32_t(v), 4);
  return *this;
}

TBodyBuilder& TBodyBuilder::U32(uint32_t v) {
  Append(bytes_, v, 4);
  return *this;
}

// The bit pattern is copied, not converted, so the exact value survives.
TBodyBuilder& TBodyBuilder::Double(double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  Append(bytes_, bits, 8);
  return *this;
}

TBodyBuilder& TBodyBuilder::Text(const std::string& s) {
  bytes_ += s;
  return *this;
}

// The cut keeps the length within its single byte; it counts bytes, so it can split a multi-byte
// character.
TBodyBuilder& TBodyBuilder::LText(const std::string& s) {
  const std::string cut = s.substr(0, 255);
  U8(uint8_t(cut.size()));
  bytes_ += cut;
  return *this;
}

std::string WireFrame(const std::string& body) {
  std::string f("\xF4\x44", 2);
  // The length leaves out the four frame bytes and holds at most 65535.
  Append(f, uint16_t(body.size()), 2);
  return f + body;
}

// Applying the same key twice restores the bytes.
std::string WireScramble(std::string bytes, uint8_t key) {
  for (char& c : bytes) c = char(uint8_t(c) ^ key);
  return bytes;
}
