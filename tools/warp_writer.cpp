#include "tools/warp_writer.h"

#include <algorithm>

#include "games/warp_table.h"

std::string WarpFile(const std::vector<WarpEntry>& entries) {
  std::string out(TFWarp::RecordSize, '\0');
  for (const WarpEntry& e : entries) {
    std::string r(TFWarp::RecordSize, '\0');
    const size_t n = std::min(e.name.size(), TFWarp::NameChars);
    r[TFWarp::NameAt] = char(n);
    std::string plain(TFWarp::NameChars, '\0');
    std::copy_n(e.name.begin(), n, plain.begin());
    for (size_t i = 0; i < TFWarp::NameChars; ++i)
      r[TFWarp::NameAt + 1 + TFWarp::NamePlaces[i]] = plain[i];
    const auto word = [&r](size_t at, uint16_t value, uint16_t key) {
      const uint16_t v = uint16_t(value + 1) ^ key;
      r[at] = char(v & 0xFF);
      r[at + 1] = char(v >> 8);
    };
    const auto cardinal = [&r](size_t at, uint32_t value, uint32_t key) {
      const uint32_t v = (value + 1) ^ key;
      for (size_t k = 0; k < 4; ++k) r[at + k] = char((v >> (8 * k)) & 0xFF);
    };
    word(TFWarp::WarpIdAt, e.warpId, TFWarp::WarpIdKey);
    word(TFWarp::MarkIdAt, e.markId, TFWarp::MarkIdKey);
    cardinal(TFWarp::Value1At, e.value1, TFWarp::Value1Key);
    cardinal(TFWarp::Value2At, e.value2, TFWarp::Value2Key);
    out += r;
  }
  return out;
}
