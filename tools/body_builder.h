#pragma once
// Builds message bodies and wire frames for tests and for the scripted
// server, in the protocol's field kinds (little-endian integers).
#include <cstdint>
#include <string>

class TBodyBuilder {
 public:
  TBodyBuilder() = default;
  explicit TBodyBuilder(uint8_t code) { U8(code); }
  TBodyBuilder(uint8_t code, uint8_t subCode) {
    U8(code);
    U8(subCode);
  }

  TBodyBuilder& U8(uint8_t v);
  TBodyBuilder& Bool(bool v);
  TBodyBuilder& U16(uint16_t v);
  TBodyBuilder& I32(int32_t v);
  TBodyBuilder& U32(uint32_t v);
  TBodyBuilder& Double(double v);
  // Raw bytes, no length (the text field that ends a body).
  TBodyBuilder& Text(const std::string& s);
  // A u8 length, then the bytes; a text longer than 255 bytes is cut.
  TBodyBuilder& LText(const std::string& s);

  const std::string& Bytes() const { return bytes_; }
  operator const std::string&() const { return bytes_; }

 private:
  std::string bytes_;
};

// F4 44, the body's length (u16), the body; not scrambled.
std::string WireFrame(const std::string& body);
// Every byte XORed with the key.
std::string WireScramble(std::string bytes, uint8_t key);
