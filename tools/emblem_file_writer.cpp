/*
 * Builds emblem pixels and writes them as file records or reply bodies; the pixel block has a
 * fixed size, so no length goes before it.
 */
#include "tools/emblem_file_writer.h"

#include "tools/body_builder.h"

std::array<uint8_t, 288> SolidEmblemPixels(uint8_t colour) {
  std::array<uint8_t, 288> p;
  // Each byte holds two pixels of four bits: colour 5 gives 0x55, and higher bits of the colour
  // are dropped.
  p.fill(uint8_t((colour & 15) << 4 | (colour & 15)));
  return p;
}

std::array<uint8_t, 288> BlankEmblemPixels() {
  std::array<uint8_t, 288> p;
  p.fill(255);
  return p;
}

std::string EmblemFileBytes(const std::vector<TEmblemFixture>& records) {
  std::string out;
  for (const TEmblemFixture& r : records) {
    for (int i = 0; i < 4; ++i) out += char(r.ArmyId >> (8 * i));
    out.append(r.Pixels.begin(), r.Pixels.end());
    out += char(r.Version);
    // Fills the record up to 4 + 288 + 1 + 3 = 296 bytes.
    out.append(3, '\0');
  }
  return out;
}

std::string EmblemListBody(const std::vector<TEmblemFixture>& armies) {
  TBodyBuilder b(39, 31);
  for (const TEmblemFixture& a : armies) b.U32(a.ArmyId).U8(a.Version);
  return b;
}

// The version comes before the pixels here, but after them in the file.
std::string EmblemDataBody(const std::vector<TEmblemFixture>& armies) {
  TBodyBuilder b(39, 32);
  for (const TEmblemFixture& a : armies)
    b.U32(a.ArmyId).U8(a.Version).Text(std::string(a.Pixels.begin(), a.Pixels.end()));
  return b;
}

std::string EnsignFileBytes(const std::array<uint8_t, 288>& pixels) {
  return std::string(pixels.begin(), pixels.end());
}
