#include "tools/tga_writer.h"

#include <algorithm>

namespace {

void PutValue(std::vector<uint8_t>& out, uint32_t value, unsigned bytes) {
  for (unsigned i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutWord(std::vector<uint8_t>& out, uint16_t value) {
  PutValue(out, value, 2);
}

// Runs of two or more equal values become run packets, the rest raw packets.
void PutRow(std::vector<uint8_t>& out, const uint32_t* row, size_t count, unsigned bytes) {
  size_t i = 0;
  while (i < count) {
    size_t run = 1;
    while (i + run < count && run < 128 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      const auto packet = TgaRunPacket(static_cast<unsigned>(run), row[i], bytes);
      out.insert(out.end(), packet.begin(), packet.end());
      i += run;
      continue;
    }
    // Raw values up to, not including, the start of the next run.
    size_t raw = 1;
    while (i + raw < count && raw < 128 &&
           (i + raw + 1 >= count || row[i + raw] != row[i + raw + 1]))
      ++raw;
    const auto packet = TgaRawPacket(std::vector<uint32_t>(row + i, row + i + raw), bytes);
    out.insert(out.end(), packet.begin(), packet.end());
    i += raw;
  }
}

}  // namespace

std::vector<uint8_t> TgaRunPacket(unsigned count, uint32_t value, unsigned bytesPerValue) {
  std::vector<uint8_t> out{static_cast<uint8_t>(0x80 | (count - 1))};
  PutValue(out, value, bytesPerValue);
  return out;
}

std::vector<uint8_t> TgaRawPacket(const std::vector<uint32_t>& values, unsigned bytesPerValue) {
  std::vector<uint8_t> out{static_cast<uint8_t>(values.size() - 1)};
  for (uint32_t v : values) PutValue(out, v, bytesPerValue);
  return out;
}

std::vector<uint8_t> EncodeTga(const TgaPicture& picture) {
  std::vector<uint8_t> out;
  out.push_back(static_cast<uint8_t>(picture.id.size()));
  out.push_back(picture.colourMapType);
  out.push_back(picture.imageType);
  PutWord(out, picture.mapFirst);
  PutWord(out, picture.mapLength.value_or(static_cast<uint16_t>(picture.map.size())));
  out.push_back(picture.mapEntryBits);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, picture.width);
  PutWord(out, picture.height);
  out.push_back(picture.depth);
  out.push_back(picture.descriptor);
  out.insert(out.end(), picture.id.begin(), picture.id.end());
  for (uint32_t entry : picture.map) PutValue(out, entry, (picture.mapEntryBits + 7u) / 8u);
  if (picture.data) {
    out.insert(out.end(), picture.data->begin(), picture.data->end());
    return out;
  }
  const unsigned bytes = (picture.depth + 7u) / 8u;
  if (picture.imageType < 9) {
    for (uint32_t v : picture.values) PutValue(out, v, bytes);
    return out;
  }
  const size_t width = picture.width ? picture.width : 1;
  for (size_t at = 0; at < picture.values.size(); at += width) {
    const size_t count = std::min(width, picture.values.size() - at);
    PutRow(out, picture.values.data() + at, count, bytes);
  }
  return out;
}
