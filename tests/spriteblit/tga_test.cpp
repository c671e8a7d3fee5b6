// The TGA reader: every image type and depth, orientation, packets, the
// colour map, and damaged files.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "spriteblit/read_tga.h"
#include "spriteblit/spriteblit.h"
#include "tools/program_folder.h"
#include "tools/tga_writer.h"

namespace {

struct Picture {
  std::vector<uint16_t> pixels;
  std::vector<uint8_t> alpha;
  uint16_t width = 0, height = 0;
};

// Decodes into buffers of exactly `capacity` entries, so that any write past
// them is caught.
Picture Decode(const std::vector<uint8_t>& file, bool as565, size_t capacity = 64) {
  Picture p;
  // Neither filler is 0, so a part of the picture that is expected to be 0 must have been written
  // by the loader.
  p.pixels.assign(capacity, 0xEEEE);
  p.alpha.assign(capacity, 0xEE);
  TTgaLoader loader;
  loader.Decode(file, as565, p.pixels, p.alpha, p.width, p.height);
  // Cuts the buffers down to the picture, so that callers can compare whole vectors with their
  // expected pixels.
  p.pixels.resize(size_t{p.width} * p.height);
  p.alpha.resize(size_t{p.width} * p.height);
  return p;
}

// Returns the message of a refused file, or an empty string when it decodes. The handler also
// checks that a refusal sets both sizes to 0, which is why they start at 9, and leaves the
// 64-entry buffers as they were.
std::string FailureOf(const std::vector<uint8_t>& file, bool as565 = true) {
  std::vector<uint16_t> pixels(64, 0xEEEE);
  std::vector<uint8_t> alpha(64, 0xEE);
  uint16_t width = 9, height = 9;
  TTgaLoader loader;
  try {
    loader.Decode(file, as565, pixels, alpha, width, height);
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(pixels, std::vector<uint16_t>(64, 0xEEEE));
    EXPECT_EQ(alpha, std::vector<uint8_t>(64, 0xEE));
    return e.what();
  }
  return "";
}

// values holds one raw file value per pixel, in file order. Callers leave it empty when the header
// is what gets the file refused, or when they supply the packets in data themselves.
TgaPicture TrueColour(uint16_t w, uint16_t h, uint8_t depth, std::vector<uint32_t> values,
                      uint8_t descriptor = 0x20) {
  TgaPicture t;
  t.imageType = 2;
  t.width = w;
  t.height = h;
  t.depth = depth;
  t.descriptor = descriptor;
  t.values = std::move(values);
  return t;
}

// value is the raw number stored in the file: a colour for types 2 and 3, but an index into map
// for type 1.
struct FormatCase {
  const char* name;
  uint8_t type, depth, mapBits, descriptor;
  std::vector<uint32_t> map;
  uint32_t value;
  uint16_t as565, as555;
  uint8_t alpha;
  // Pixel and alpha of the value 0 in the same picture.
  uint16_t zero565, zero555;
  uint8_t zeroAlpha;
};

// Channels lose their low bits: 0xFF8040 gives 31, 32, 8 in 565, so 0xFC08, and 31, 16, 8 in 555,
// so 0x7E08. Alpha shrinks to 0..31, so 0x80 becomes 16, and is 31 where the format has none. A
// direct 32-bit pixel uses its alpha byte even with descriptor 0x20; a 32-bit map entry needs
// 0x28. In 555 output a direct 15-bit value loses its top bit (0x9234 becomes 0x1234), while a
// 15-bit map entry keeps it. For 16-bit grey and 16-bit indices the low byte counts: 0x7701 is
// index 1.
const FormatCase kFormats[] = {
    {"true 15", 2, 15, 0, 0x20, {}, 0x7FFF, 0xFFDF, 0x7FFF, 31, 0, 0, 31},
    {"true 15 top bit", 2, 15, 0, 0x20, {}, 0x9234, 0x2454, 0x1234, 31, 0, 0, 31},
    {"true 16", 2, 16, 0, 0x20, {}, 0xF800, 0xF800, 0x7C00, 31, 0, 0, 31},
    {"true 16 green", 2, 16, 0, 0x20, {}, 0x07E0, 0x07E0, 0x03E0, 31, 0, 0, 31},
    {"true 24", 2, 24, 0, 0x20, {}, 0xFF8040, 0xFC08, 0x7E08, 31, 0, 0, 31},
    {"true 32", 2, 32, 0, 0x28, {}, 0x80FF8040, 0xFC08, 0x7E08, 16, 0, 0, 0},
    {"true 32 opaque", 2, 32, 0, 0x20, {}, 0xFFFFFFFF, 0xFFFF, 0x7FFF, 31, 0, 0, 0},
    {"grey 8", 3, 8, 0, 0x20, {}, 0xFF, 0xFFFF, 0x7FFF, 31, 0, 0, 31},
    {"grey 8 half", 3, 8, 0, 0x20, {}, 0x80, 0x8410, 0x4210, 31, 0, 0, 31},
    {"grey 16", 3, 16, 0, 0x20, {}, 0x1280, 0x8410, 0x4210, 31, 0, 0, 31},
    {"mapped 24", 1, 8, 24, 0x20, {0, 0xFF8040}, 1, 0xFC08, 0x7E08, 31, 0, 0, 31},
    {"mapped 8", 1, 8, 8, 0x20, {0, 0xFF}, 1, 0xFFFF, 0x7FFF, 31, 0, 0, 31},
    {"mapped 15", 1, 8, 15, 0x20, {0, 0xFFFF}, 1, 0xFFDF, 0xFFFF, 31, 0, 0, 31},
    {"mapped 16", 1, 8, 16, 0x20, {0, 0xF800}, 1, 0xF800, 0x7C00, 31, 0, 0, 31},
    {"mapped 32 alpha", 1, 8, 32, 0x28, {0x10000000, 0x80FF8040}, 1, 0xFC08, 0x7E08, 16, 0, 0, 2},
    {"mapped 32 no alpha bits", 1, 8, 32, 0x20, {0, 0x80FF8040}, 1, 0xFC08, 0x7E08, 31, 0, 0, 31},
    {"mapped 24 alpha bits", 1, 8, 24, 0x28, {0, 0xFF8040}, 1, 0xFC08, 0x7E08, 31, 0, 0, 31},
    {"mapped 16-bit index", 1, 16, 24, 0x20, {0, 0xFF8040}, 0x7701, 0xFC08, 0x7E08, 31, 0, 0, 31},
};

TEST(SpriteblitTga, ReadsEveryTypeAndDepthInBothFormats) {
  for (const FormatCase& c : kFormats) {
    for (bool runLength : {false, true}) {
      TgaPicture t;
      // Adding 8 selects the run-length form of the same type: 1, 2, 3 become 9, 10, 11.
      t.imageType = static_cast<uint8_t>(c.type + (runLength ? 8 : 0));
      t.colourMapType = c.map.empty() ? 0 : 1;
      t.mapEntryBits = c.mapBits;
      t.map = c.map;
      t.width = 3;
      t.height = 2;
      t.depth = c.depth;
      t.descriptor = c.descriptor;
      t.values = {c.value, 0, c.value, c.value, c.value, 0};
      for (bool as565 : {true, false}) {
        const Picture p = Decode(EncodeTga(t), as565);
        const uint16_t v = as565 ? c.as565 : c.as555, z = as565 ? c.zero565 : c.zero555;
        const std::string what =
            std::string(c.name) + (runLength ? " rle" : "") + (as565 ? " 565" : " 555");
        ASSERT_EQ(p.width, 3) << what;
        ASSERT_EQ(p.height, 2) << what;
        EXPECT_EQ(p.pixels, (std::vector<uint16_t>{v, z, v, v, v, z})) << what;
        EXPECT_EQ(p.alpha, (std::vector<uint8_t>{c.alpha, c.zeroAlpha, c.alpha, c.alpha, c.alpha,
                                                 c.zeroAlpha}))
            << what;
      }
    }
  }
}

// Bit 0x20 means that the first file row is the top one, bit 0x10 that a row runs from right to
// left. With 0x10 alone, the file row 1 2 3 lands at the bottom as 3 2 1, which gives 6 5 4 3 2 1.
TEST(SpriteblitTga, OrientationBitsPlaceRowsAndColumns) {
  struct Case {
    uint8_t descriptor;
    std::vector<uint16_t> expected;
  };
  // File values 1..6 in a 3 x 2 picture, 16-bit so that they come out as is.
  const Case cases[] = {
      {0x00, {4, 5, 6, 1, 2, 3}},
      {0x20, {1, 2, 3, 4, 5, 6}},
      {0x10, {6, 5, 4, 3, 2, 1}},
      {0x30, {3, 2, 1, 6, 5, 4}},
  };
  for (const Case& c : cases) {
    TgaPicture t = TrueColour(3, 2, 16, {1, 2, 3, 4, 5, 6}, c.descriptor);
    EXPECT_EQ(Decode(EncodeTga(t), true).pixels, c.expected) << int{c.descriptor};
    t.imageType = 10;
    EXPECT_EQ(Decode(EncodeTga(t), true).pixels, c.expected) << int{c.descriptor} << " rle";
  }
  // The alpha byte follows its pixel.
  const Picture p = Decode(EncodeTga(TrueColour(2, 1, 32, {0x08000000, 0xF8000000}, 0x18)), true);
  // 0x18 is the right-to-left bit plus 8 alpha bits: 0x08 and 0xF8 shrink to 1 and 31, then swap
  // places with their pixels.
  EXPECT_EQ(p.alpha, (std::vector<uint8_t>{31, 1}));
}

TEST(SpriteblitTga, IdFieldIsSkipped) {
  TgaPicture t = TrueColour(2, 2, 24, {0x102030, 0x405060, 0x708090, 0xA0B0C0});
  const Picture plain = Decode(EncodeTga(t), true);
  t.id = "12345";
  const Picture withId = Decode(EncodeTga(t), true);
  EXPECT_EQ(withId.pixels, plain.pixels);
  EXPECT_EQ(withId.alpha, plain.alpha);
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(SpriteblitTga, RunAndRawPackets) {
  TgaPicture t = TrueColour(7, 1, 16, {});
  t.imageType = 10;
  t.data = Concat({TgaRunPacket(4, 9, 2), TgaRawPacket({1, 2, 3}, 2)});
  // A packet header holds its count less one, with the top bit set for a run: a run of 4 gives
  // 0x83, 3 raw pixels give 0x02. The second header sits at offset 3, after one header byte and
  // one 2-byte pixel.
  EXPECT_EQ((*t.data)[0], 0x83);
  EXPECT_EQ((*t.data)[3], 0x02);
  EXPECT_EQ(Decode(EncodeTga(t), true).pixels, (std::vector<uint16_t>{9, 9, 9, 9, 1, 2, 3}));
}

TEST(SpriteblitTga, PacketsPastTheRowEndAreCutThere) {
  TgaPicture t = TrueColour(4, 3, 16, {});
  t.imageType = 10;
  // A run of 6 and a raw packet of 6 in rows of 4: the surplus is dropped and
  // each next row starts with a new packet; the last run would pass the picture.
  t.data =
      Concat({TgaRunPacket(6, 7, 2), TgaRawPacket({1, 2, 3, 4, 5, 6}, 2), TgaRunPacket(128, 8, 2)});
  // The dropped values 5 and 6 must still be consumed from the file, or their bytes would be taken
  // for the next packet's header.
  const Picture p = Decode(EncodeTga(t), true, 12);
  EXPECT_EQ(p.pixels, (std::vector<uint16_t>{7, 7, 7, 7, 1, 2, 3, 4, 8, 8, 8, 8}));
}

TEST(SpriteblitTga, ColourMapLimits) {
  TgaPicture t;
  t.imageType = 1;
  t.colourMapType = 1;
  t.mapEntryBits = 16;
  t.width = 2;
  t.height = 1;
  t.depth = 8;
  t.descriptor = 0x20;
  t.values = {255, 3};
  // These are the 256 entries that an 8-bit index can reach. 16-bit entries pass through unchanged
  // in 565, so index 255 gives 255 * 3 = 765. One entry more, or the same map starting at entry 1,
  // is refused below.
  for (int i = 0; i < 256; ++i) t.map.push_back(static_cast<uint32_t>(i * 3));
  EXPECT_EQ(Decode(EncodeTga(t), true).pixels, (std::vector<uint16_t>{765, 9}));

  TgaPicture longer = t;
  longer.map.push_back(0);
  EXPECT_EQ(FailureOf(EncodeTga(longer)), "Tga file pallete error !");
  TgaPicture offset = t;
  offset.mapFirst = 1;
  EXPECT_EQ(FailureOf(EncodeTga(offset)), "Tga file pallete error !");

  // An index past the map gives pixel 0 with alpha 0.
  TgaPicture shortMap = t;
  shortMap.map = {0x1111, 0x2222};
  shortMap.values = {1, 5};
  const Picture p = Decode(EncodeTga(shortMap), true);
  EXPECT_EQ(p.pixels, (std::vector<uint16_t>{0x2222, 0}));
  EXPECT_EQ(p.alpha, (std::vector<uint8_t>{31, 0}));
}

TEST(SpriteblitTga, RefusesWhatItCannotRead) {
  const std::vector<uint8_t> good = EncodeTga(TrueColour(2, 2, 24, {1, 2, 3, 4}));
  EXPECT_EQ(FailureOf(std::vector<uint8_t>(good.begin(), good.begin() + 17)),
            "Tga file header too short");
  // 8 and 12 are 0 and 4 with the run-length bit added, so that bit alone does not make a type
  // readable.
  for (uint8_t type : {0, 4, 8, 12, 32, 255}) {
    TgaPicture t = TrueColour(2, 2, 24, {1, 2, 3, 4});
    t.imageType = type;
    EXPECT_EQ(FailureOf(EncodeTga(t)), "Tga image type not supported") << int{type};
  }
  // Depth 8 is read for grey and mapped pictures but refused for type 2, so the check depends on
  // the type.
  for (uint8_t depth : {0, 8, 12, 33}) {
    EXPECT_EQ(FailureOf(EncodeTga(TrueColour(2, 2, depth, {}))), "Tga pixel depth not supported")
        << int{depth};
  }
  TgaPicture map = TrueColour(1, 1, 8, {0});
  map.imageType = 1;
  map.mapEntryBits = 12;
  map.map = {0};
  EXPECT_EQ(FailureOf(EncodeTga(map)), "Tga colour map entry size not supported");
  // 9 x 8 is 72 pixels, more than the 64 entries FailureOf provides.
  EXPECT_EQ(FailureOf(EncodeTga(TrueColour(9, 8, 24, {}))), "Tga picture larger than its buffers");
}

// A truncated file keeps what it has; the rest of the picture is pixel 0 with
// alpha 0. Cut at every byte, in every type, nothing is written past the
// picture's own pixels.
TEST(SpriteblitTga, TruncatedFilesNeverWritePastThePicture) {
  for (uint8_t type : {1, 2, 3, 9, 10, 11}) {
    TgaPicture t;
    t.imageType = type;
    t.colourMapType = (type & 7) == 1;
    t.mapEntryBits = 32;
    if (t.colourMapType) t.map = {0xFF000000, 0xFF112233, 0x80445566};
    t.width = 5;
    t.height = 3;
    t.depth = (type & 7) == 2 ? 32 : 8;
    t.descriptor = 0x28;
    // True-colour values differ from pixel to pixel. The others run 0 0 0 0 1 1 1 1 2 and so on,
    // which gives the run-length types real runs and stays within the three map entries.
    for (uint32_t i = 0; i < 15; ++i)
      t.values.push_back((type & 7) == 2 ? 0xFF000000u | i * 0x10101u : (i / 4) % 3);
    const std::vector<uint8_t> whole = EncodeTga(t);
    const Picture full = Decode(whole, true, 15);
    // Shorter cuts would be refused for their header. For the mapped types the first cuts fall
    // inside the colour map.
    for (size_t cut = 18; cut < whole.size(); ++cut) {
      const Picture p = Decode(std::vector<uint8_t>(whole.begin(), whole.begin() + cut), true, 15);
      ASSERT_EQ(p.pixels.size(), 15u);
      // Rows are stored top to bottom, so what was read is a prefix.
      size_t known = 0;
      // Alpha must be compared as well: 0xFF030303 becomes pixel 0 just like a missing pixel, and
      // its alpha of 31 tells the two apart.
      while (known < 15 && p.pixels[known] == full.pixels[known] &&
             p.alpha[known] == full.alpha[known])
        ++known;
      for (size_t i = known; i < 15; ++i) {
        EXPECT_TRUE(p.alpha[i] == 0 || p.alpha[i] == full.alpha[i]) << int{type} << " cut " << cut;
        if (p.pixels[i] != full.pixels[i] || p.alpha[i] != full.alpha[i]) {
          EXPECT_EQ(p.pixels[i], 0) << int{type} << " cut " << cut << " at " << i;
          EXPECT_EQ(p.alpha[i], 0) << int{type} << " cut " << cut << " at " << i;
        }
      }
    }
  }
}

TEST(SpriteblitTga, LoadsFromAFileThroughTheExport) {
  ProgramFolder folder;
  TgaPicture t = TrueColour(2, 1, 32, {0x80FF8040, 0xFF0000FF});
  folder.Write("pic.tga", EncodeTga(t));
  const std::string path = folder.PathOf("pic.tga");

  // The export receives bare pointers without a capacity, so the caller must provide room for the
  // largest picture.
  std::vector<uint16_t> pixels(fv_TgaMaxPixels, 0xEEEE);
  std::vector<uint8_t> alpha(fv_TgaMaxPixels, 0xEE);
  uint16_t width = 0, height = 0;
  fv_Init(0);
  // 1 selects 565 output and 0 further down selects 555, as the same first pixel shows: 0xFC08,
  // then 0x7E08.
  fv_CheckMMX_Bit16(1);
  fv_LoadTga(path.c_str(), pixels.data(), alpha.data(), &width, &height);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 1);
  EXPECT_EQ(pixels[0], 0xFC08);
  EXPECT_EQ(pixels[1], 0x001F);
  EXPECT_EQ(alpha[0], 16);
  EXPECT_EQ(alpha[1], 31);
  EXPECT_EQ(pixels[2], 0xEEEE);
  fv_CheckMMX_Bit16(0);
  fv_LoadTga(path.c_str(), pixels.data(), alpha.data(), &width, &height);
  EXPECT_EQ(pixels[0], 0x7E08);

  // Failures: a missing file, a bad map, a picture above the maximum.
  TgaPicture big = TrueColour(1025, 1024, 24, {});
  folder.Write("big.tga", EncodeTga(big));
  TgaPicture badMap = TrueColour(1, 1, 8, {0});
  badMap.imageType = 1;
  badMap.mapEntryBits = 24;
  badMap.mapFirst = 1;
  folder.Write("map.tga", EncodeTga(badMap));
  for (const char* name : {"missing.tga", "big.tga", "map.tga"}) {
    pixels[0] = 0xEEEE;
    // Sizes other than 0 before the call prove that the failure itself writes the zeros. The
    // export reports an error that way, while the loader class below throws.
    width = height = 5;
    fv_LoadTga(folder.PathOf(name).c_str(), pixels.data(), alpha.data(), &width, &height);
    EXPECT_EQ(width, 0) << name;
    EXPECT_EQ(height, 0) << name;
    EXPECT_EQ(pixels[0], 0xEEEE) << name;
  }

  TTgaLoader loader;
  uint16_t w = 1, h = 1;
  EXPECT_THROW(loader.LoadAs565(folder.PathOf("missing.tga"), pixels, alpha, w, h),
               std::runtime_error);
  loader.LoadAs565(path, pixels, alpha, w, h);
  EXPECT_EQ(w, 2);
  fv_Free();
}

}  // namespace
