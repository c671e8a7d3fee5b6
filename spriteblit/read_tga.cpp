/*
 * Turns a TGA file into 16-bit pixels and one alpha byte per pixel. Load reads the whole file into
 * Stream and hands it to Decode, which makes all its checks on the header before it writes a
 * pixel. Past that point nothing is an error: data that runs out is replaced by empty pixels.
 * Header, picture id, colour map and pixel values come in that order from one forward-only cursor,
 * so each part must be read or skipped exactly for the next to start in the right place.
 */
#include "spriteblit/read_tga.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace {

constexpr size_t kHeaderSize = 18;

enum class Kind { Mapped, TrueColour, Grey };

// Reads from the file in memory; a read that would pass its end fails and
// leaves the rest of the file unread.
class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> data) : data_(data) {}

  // pos_ never exceeds the size, so the subtraction cannot wrap, whereas pos_ + n could. With 20
  // bytes and pos_ at 18, Take(4) finds 2 < 4, moves pos_ to 20 and returns null. The pointer
  // returned is valid only as long as the file data.
  const uint8_t* Take(size_t n) {
    if (data_.size() - pos_ < n) {
      pos_ = data_.size();
      return nullptr;
    }
    const uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
  }

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

// Low byte first, put together byte by byte, so neither the alignment of p nor the byte order of
// the machine matters.
uint16_t Word(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Nothing is masked here: callers must pass 5-bit channels, with 6 bits for green in RGB565.
uint16_t Pack(unsigned r, unsigned g, unsigned b, bool as565) {
  return static_cast<uint16_t>(as565 ? r << 11 | g << 5 | b : r << 10 | g << 5 | b);
}

uint16_t FromGrey(uint8_t c, bool as565) {
  return as565 ? Pack(c >> 3, c >> 2, c >> 3, true) : Pack(c >> 3, c >> 3, c >> 3, false);
}

// 15-bit values are x-R5-G5-B5; a map entry keeps its top bit in RGB555.
uint16_t From15(uint16_t v, bool as565, bool mapEntry) {
  // Green grows from 5 to 6 bits by doubling, so 31 becomes 62 and white 0x7FFF turns into 0xFFDF,
  // not 0xFFFF.
  if (as565) return Pack((v >> 10) & 31, ((v >> 5) & 31) * 2, v & 31, true);
  return mapEntry ? v : static_cast<uint16_t>(v & 0x7FFF);
}

// 16-bit values are read as RGB565.
uint16_t From16(uint16_t v, bool as565) {
  // For RGB555 the lowest green bit is dropped: (v >> 6) & 31 keeps the upper five of the six.
  return as565 ? v : Pack(v >> 11, (v >> 6) & 31, v & 31, false);
}

uint16_t FromBgr(const uint8_t* p, bool as565) {
  return as565 ? Pack(p[2] >> 3, p[1] >> 2, p[0] >> 3, true)
               : Pack(p[2] >> 3, p[1] >> 3, p[0] >> 3, false);
}

struct Pixel {
  uint16_t value = 0;
  uint8_t alpha = 0;
};

constexpr Pixel kMissing{0, 0};

bool DepthKnown(unsigned depth) {
  return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

[[noreturn]] void Fail(const char* message) {
  throw std::runtime_error(message);
}

}  // namespace

void TTgaLoader::LoadAs565(const std::string& fileName, std::span<uint16_t> pixels,
                           std::span<uint8_t> alpha, uint16_t& width, uint16_t& height) {
  Load(fileName, true, pixels, alpha, width, height);
}

void TTgaLoader::LoadAs555(const std::string& fileName, std::span<uint16_t> pixels,
                           std::span<uint8_t> alpha, uint16_t& width, uint16_t& height) {
  Load(fileName, false, pixels, alpha, width, height);
}

void TTgaLoader::Load(const std::string& fileName, bool as565, std::span<uint16_t> pixels,
                      std::span<uint8_t> alpha, uint16_t& width, uint16_t& height) {
  // Cleared first so that every throw below leaves both at 0. Decode does it again because it can
  // be called directly.
  width = height = 0;
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot open file \"" + fileName + "\"");
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  file.seekg(0, std::ios::beg);
  if (size < 0 || !file) throw std::runtime_error("Cannot read file \"" + fileName + "\"");
  // An empty file gets through to Decode, which rejects it for its missing header.
  Stream.resize(static_cast<size_t>(size));
  if (!file.read(reinterpret_cast<char*>(Stream.data()), size))
    throw std::runtime_error("Cannot read file \"" + fileName + "\"");
  Decode(Stream, as565, pixels, alpha, width, height);
}

void TTgaLoader::Decode(std::span<const uint8_t> file, bool as565, std::span<uint16_t> pixels,
                        std::span<uint8_t> alpha, uint16_t& width, uint16_t& height) {
  width = height = 0;
  Cursor in(file);
  const uint8_t* header = in.Take(kHeaderSize);
  if (header == nullptr) Fail("Tga file header too short");
  const unsigned idLength = header[0];
  const unsigned mapType = header[1];
  const unsigned imageType = header[2];
  const unsigned mapFirst = Word(header + 3);
  const unsigned mapLength = Word(header + 5);
  const unsigned mapEntryBits = header[7];
  const unsigned w = Word(header + 12);
  const unsigned h = Word(header + 14);
  const unsigned depth = header[16];
  const unsigned descriptor = header[17];

  Kind kind;
  // Bit 3 marks run-length coding, so types 9, 10 and 11 fall to the same kinds as 1, 2 and 3.
  // Type 8 becomes 0 and is refused.
  switch (imageType & ~8u) {
    case 1:
      kind = Kind::Mapped;
      break;
    case 2:
      kind = Kind::TrueColour;
      break;
    case 3:
      kind = Kind::Grey;
      break;
    default:
      Fail("Tga image type not supported");
  }
  const bool runLength = imageType >= 9;
  if (kind == Kind::Mapped) {
    // Pixels index the map with a single byte and the map is stored from entry 0, hence at most
    // 256 entries and no offset.
    if (mapFirst != 0 || mapLength > 256) Fail("Tga file pallete error !");
    if (!DepthKnown(mapEntryBits)) Fail("Tga colour map entry size not supported");
  }
  if (!DepthKnown(depth) || (kind == Kind::TrueColour && depth == 8))
    Fail("Tga pixel depth not supported");
  const size_t count = size_t{w} * h;
  if (count > pixels.size() || count > alpha.size()) Fail("Tga picture larger than its buffers");

  // Set only after the last check that can throw, which keeps a failed load at 0 x 0.
  width = static_cast<uint16_t>(w);
  height = static_cast<uint16_t>(h);
  in.Take(idLength);

  // Entries the file does not supply, and indices past the map, give pixel 0
  // with alpha 0.
  std::array<uint16_t, 256> map{};
  std::array<uint8_t, 256> mapAlpha{};
  // Rounds up to whole bytes: 15 and 16 bits take 2, 24 take 3, 32 take 4.
  const size_t entryBytes = (mapEntryBits + 7) / 8;
  if (kind == Kind::Mapped) {
    for (unsigned i = 0; i < mapLength; ++i) {
      const uint8_t* e = in.Take(entryBytes);
      if (e == nullptr) break;
      switch (mapEntryBits) {
        case 8:
          map[i] = FromGrey(e[0], as565);
          break;
        case 15:
          map[i] = From15(Word(e), as565, true);
          break;
        case 16:
          map[i] = From16(Word(e), as565);
          break;
        default:
          map[i] = FromBgr(e, as565);
          break;
      }
      mapAlpha[i] = mapEntryBits == 32 ? e[3] : 0xFF;
    }
  } else if (mapType == 1) {
    // A picture without indices may still carry a colour map; it is skipped so that the pixel
    // values start in the right place.
    in.Take(size_t{mapLength} * entryBytes);
  }

  // With these four bits at 0 the alpha of the map is ignored and every valid index counts as
  // opaque, 31.
  const bool mapAlphaUsed = (descriptor & 0x0F) != 0;
  const size_t valueBytes = (depth + 7) / 8;
  bool ended = false;
  auto next = [&]() -> Pixel {
    const uint8_t* v = ended ? nullptr : in.Take(valueBytes);
    if (v == nullptr) {
      ended = true;
      return kMissing;
    }
    switch (kind) {
      case Kind::Mapped:
        if (v[0] >= mapLength) return kMissing;
        return {map[v[0]], static_cast<uint8_t>(mapAlphaUsed ? mapAlpha[v[0]] >> 3 : 31)};
      case Kind::Grey:
        return {FromGrey(v[0], as565), 31};
      case Kind::TrueColour:
        break;
    }
    switch (depth) {
      case 15:
        return {From15(Word(v), as565, false), 31};
      case 16:
        return {From16(Word(v), as565), 31};
      case 24:
        return {FromBgr(v, as565), 31};
      default:
        // The 8-bit alpha is brought to the 0..31 scale: 255 gives 31, 128 gives 16.
        return {FromBgr(v, as565), static_cast<uint8_t>(v[3] >> 3)};
    }
  };

  for (unsigned r = 0; r < h; ++r) {
    // Without bit 0x20 the file starts with the bottom row: for h = 4 its first row is written to
    // row 3.
    const size_t row = (descriptor & 0x20) ? r : h - 1 - r;
    auto put = [&](unsigned column, const Pixel& p) {
      const size_t at = row * w + ((descriptor & 0x10) ? w - 1 - column : column);
      pixels[at] = p.value;
      alpha[at] = p.alpha;
    };
    if (!runLength) {
      for (unsigned c = 0; c < w; ++c) put(c, next());
      continue;
    }
    // A packet that runs past the end of the row is cut there: its surplus
    // values are read and dropped, and the next row starts a new packet.
    unsigned c = 0;
    while (c < w) {
      const uint8_t* packet = ended ? nullptr : in.Take(1);
      if (packet == nullptr) {
        ended = true;
        // The loop goes on to the last column instead of stopping, so a short file still
        // overwrites whatever the buffers held before.
        put(c++, kMissing);
        continue;
      }
      // The low seven bits hold the count less one, so a packet covers 1 to 128 pixels: 0x82
      // repeats one value three times, 0x02 is followed by three values.
      const unsigned n = (packet[0] & 0x7F) + 1u;
      if (packet[0] & 0x80) {
        const Pixel p = next();
        for (unsigned k = 0; k < n && c < w; ++k) put(c++, p);
      } else {
        for (unsigned k = 0; k < n && !ended; ++k) {
          const Pixel p = next();
          if (c < w) put(c++, p);
        }
      }
    }
  }
}
