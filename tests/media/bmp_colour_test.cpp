#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media/bmp_decoder.h"
#include "tools/bmp_writer.h"

namespace {

// Every 24-bit pixel decodes through the colour rule, with a tint and
// without: the edges of each case (near black, the green key, channels at
// the top of their range) and a sweep of the rest.
TEST(BmpColour, EachPixelOfA24BitPictureGoesThroughTheColourRule) {
  BmpPicture picture;
  picture.width = 61;  // rows padded to four bytes
  std::vector<uint32_t>& px = picture.pixels;
  px = {0x000000, 0x070707, 0x080000, 0x000800, 0x000008, 0x070007, 0x000700, 0x00FF00,
        0x01FF00, 0x00FF01, 0x00FE00, 0xFFFFFF, 0xF8FCF8, 0x7F7F7F, 0x040307, 0x070400};
  for (uint32_t i = 0; px.size() % size_t(picture.width) != 0 || px.size() < 61 * 40; ++i)
    px.push_back((i * 2654435761u) & 0xFFFFFF);
  picture.height = int32_t(px.size() / size_t(picture.width));
  const std::vector<uint8_t> file = EncodeBmp(picture);
  for (const uint32_t tint : {0u, 0x102030u, 0x000001u}) {
    SCOPED_TRACE(tint);
    TBmpImage image;
    ASSERT_TRUE(DecodeBmp(file, tint, image));
    ASSERT_EQ(image.Width, picture.width);
    ASSERT_EQ(image.Height, picture.height);
    for (size_t i = 0; i < px.size(); ++i) {
      const uint32_t c = px[i];
      ASSERT_EQ(image.Pixels[i], BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), tint))
          << "pixel " << i << " colour " << std::hex << c;
    }
  }
  // The rule itself at its edges.
  EXPECT_EQ(BitmapColour(0, 255, 0, 0), 0);
  EXPECT_EQ(BitmapColour(0, 0, 0, 0), 1);
  EXPECT_EQ(BitmapColour(0, 7, 0, 0), (1 << 5) | 1);
  EXPECT_EQ(BitmapColour(255, 255, 255, 0), 0xFFFF);
}

// Rows of every width up to a few wide steps, untinted: the edge colours at every place of a
// row, so that each reaches both the wide step and the pixels after it; the top row is the
// file's last, so a read past a row's end would leave the file.
TEST(BmpColour, RowsOfEveryWidthDecodeAsTheColourRuleSays) {
  const uint32_t edges[] = {0x000000, 0x070707, 0x080000, 0x000800, 0x000008, 0x00FF00,
                            0x01FF00, 0x00FF01, 0x00FE00, 0xFFFFFF, 0xF8FCF8, 0x040307};
  constexpr size_t edgeCount = sizeof edges / sizeof edges[0];
  for (int32_t width = 1; width <= 70; ++width) {
    SCOPED_TRACE(width);
    BmpPicture picture;
    picture.width = width;
    picture.height = 3;
    for (int32_t i = 0; i < width * picture.height; ++i)
      picture.pixels.push_back(i % 5 == 4 ? (uint32_t(i) * 2654435761u) & 0xFFFFFF
                                          : edges[size_t(i) % edgeCount]);
    TBmpImage image;
    ASSERT_TRUE(DecodeBmp(EncodeBmp(picture), 0, image));
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
      const uint32_t c = picture.pixels[i];
      ASSERT_EQ(image.Pixels[i], BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0))
          << "pixel " << i << " colour " << std::hex << c;
    }
  }
}

}  // namespace
