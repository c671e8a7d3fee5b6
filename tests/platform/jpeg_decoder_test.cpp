/*
 * Tests the JPEG decoder's ijl calls on pictures encoded on the spot. The calls work through one
 * TIjlProperties: ijlInit prepares it, ijlReadParams takes size and channels from the header, and
 * ijlReadRegion decodes a rectangle into a buffer the caller owns. Open covers the first two steps
 * and ReadRegion the third, so one opened picture can serve many regions. Broken input is made by
 * cutting a good file short or by rewriting the size in its header.
 */
#include "platform/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/jpeg_writer.h"

namespace {

// The header's height and width, big-endian after the first start-of-frame
// marker.
void SetFrameSize(std::vector<uint8_t>& file, uint16_t width, uint16_t height) {
  // Stopping at i + 8 keeps the last byte written inside the file. After the marker come two bytes
  // of length and one of precision, so the height starts at i + 5 and the width at i + 7. A height
  // of 300 is stored as 1 and 44.
  for (size_t i = 0; i + 8 < file.size(); ++i)
    if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) {
      file[i + 5] = uint8_t(height >> 8);
      file[i + 6] = uint8_t(height);
      file[i + 7] = uint8_t(width >> 8);
      file[i + 8] = uint8_t(width);
      return;
    }
  // FAIL leaves just this helper; the calling test runs on.
  FAIL() << "no start-of-frame marker";
}

// The properties point into file, so both live together. A copy of this struct would still point
// at the first one's bytes, which is why Open fills it in place.
struct TOpened {
  std::vector<uint8_t> file;
  TIjlProperties p;
  int32_t params = 0;
};

// ASSERT macros need a function returning void, so the result of the header read goes into params,
// where a test can also expect a failure.
void Open(TOpened& o, const std::vector<uint8_t>& file) {
  o.file = file;
  ASSERT_EQ(ijlInit(&o.p), ijlOk);
  o.p.InputBytes = o.file.data();
  o.p.InputSize = uint32_t(o.file.size());
  o.params = ijlRead(&o.p, ijlReadParams);
}

// Fills the output with 0xEE first, so that bytes the decoder leaves alone can be recognised. A 65
// by 50 BGR region with 1 byte of padding takes (195 + 1) * 50 = 9800 bytes. The region must not
// have negative sides, as they would become huge sizes here.
int32_t ReadRegion(TIjlProperties& p, const TRect& r, TIjlColour colour, std::vector<uint8_t>& out,
                   int32_t padding = 0) {
  const int32_t w = r.Right - r.Left, h = r.Bottom - r.Top;
  const size_t pixel = colour == ijlBgr ? 3 : 2;
  out.assign((size_t(w) * pixel + size_t(padding)) * size_t(h), 0xEE);
  p.Region = r;
  p.OutputBytes = out.data();
  p.OutputWidth = w;
  p.OutputHeight = h;
  p.OutputPadding = padding;
  p.OutputColour = colour;
  return ijlRead(&p, ijlReadRegion);
}

TEST(JpegDecoderParams, ReportSizeAndChannelsOfEachKind) {
  struct Case {
    int components;
    bool progressive;
  } cases[] = {{3, false}, {3, true}, {1, false}, {4, false}};
  // Four channels are fine for the header read, although decoding a region of such a picture is
  // refused further down.
  for (const Case& c : cases) {
    JpegPicture picture = BlockPattern(40, 24);
    picture.components = c.components;
    picture.progressive = c.progressive;
    TOpened o;
    Open(o, EncodeJpeg(picture));
    EXPECT_EQ(o.params, ijlOk) << c.components;
    EXPECT_EQ(o.p.Width, 40);
    EXPECT_EQ(o.p.Height, 24);
    EXPECT_EQ(o.p.Channels, c.components);
  }
}

TEST(JpegDecoderParams, RefuseWhatIsNotAReadablePicture) {
  const std::vector<uint8_t> good = EncodeJpeg(BlockPattern(16, 16));
  std::vector<uint8_t> huge = good;
  // Just the header is changed, to one more than the largest side, so the refusal has to come from
  // the size it states.
  SetFrameSize(huge, uint16_t(JpegMaxSide + 1), 16);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t result;
  } cases[] = {
      {"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, ijlErrBadData},
      {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 30), ijlErrBadData},
      {"start marker only", std::vector<uint8_t>{0xFF, 0xD8}, ijlErrBadData},
      {"wider than allowed", huge, ijlErrTooLarge},
  };
  for (const Case& c : cases) {
    TOpened o;
    Open(o, c.bytes);
    EXPECT_EQ(o.params, c.result) << c.what;
    // A refused header must not leave a size behind.
    EXPECT_EQ(o.p.Width, 0) << c.what;
  }
}

TEST(JpegDecoderParams, NeedInitAndInput) {
  TIjlProperties p;
  EXPECT_EQ(ijlRead(&p, ijlReadParams), ijlErrNotInitialised);
  ASSERT_EQ(ijlInit(&p), ijlOk);
  EXPECT_EQ(ijlRead(&p, ijlReadParams), ijlErrNoInput);
  const std::vector<uint8_t> file = EncodeJpeg(BlockPattern(8, 8));
  p.InputBytes = file.data();
  p.InputSize = uint32_t(file.size());
  // A wrong mode is an error of that call alone: the next read with the same properties succeeds.
  EXPECT_EQ(ijlRead(&p, 3), ijlErrBadArgument);
  EXPECT_EQ(ijlRead(&p, ijlReadParams), ijlOk);
  ASSERT_EQ(ijlFree(&p), ijlOk);
  EXPECT_FALSE(p.Initialised);
  EXPECT_EQ(p.InputBytes, nullptr);
  EXPECT_EQ(ijlRead(&p, ijlReadParams), ijlErrNotInitialised);
  EXPECT_EQ(ijlRead(nullptr, ijlReadParams), ijlErrBadArgument);
}

// Regions must be exactly the matching part of a whole-picture decode, at
// any offset, whatever the sampling and the scan order.
TEST(JpegDecoderRegion, MatchesTheWholePictureAtEveryOffset) {
  struct Kind {
    bool fullChroma;
    bool progressive;
  } kinds[] = {{true, false}, {false, false}, {false, true}};
  // The picture's 200 by 130 is no multiple of 16, so regions at the right and bottom edge end in
  // partly used blocks. The list also has a single pixel in the last corner and a 2 by 2 region
  // across the block border at 16.
  const TRect regions[] = {{0, 0, 64, 64},      {64, 64, 128, 128}, {3, 5, 70, 41},
                           {130, 90, 200, 130}, {0, 0, 200, 130},   {199, 129, 200, 130},
                           {17, 33, 50, 47},    {15, 15, 17, 17}};
  for (const Kind& k : kinds) {
    JpegPicture picture = BlockPattern(200, 130);
    picture.fullChroma = k.fullChroma;
    picture.progressive = k.progressive;
    const std::vector<uint8_t> file = EncodeJpeg(picture);
    int32_t w = 0, h = 0;
    const std::vector<uint32_t> whole = DecodeJpegWhole(file, w, h);
    TOpened o;
    Open(o, file);
    ASSERT_EQ(o.params, ijlOk);
    for (const TRect& r : regions) {
      std::vector<uint8_t> out;
      ASSERT_EQ(ReadRegion(o.p, r, ijlBgr, out), ijlOk);
      const int32_t rw = r.Right - r.Left;
      int mismatches = 0;
      for (int32_t y = r.Top; y < r.Bottom; ++y)
        for (int32_t x = r.Left; x < r.Right; ++x) {
          // The region's rows are packed without padding. In region 3,5 to 70,41 the row is 67
          // pixels, so picture pixel 4,6 starts at (1 * 67 + 1) * 3 = 204. The bytes are blue,
          // green, red and are put together as 0xRRGGBB.
          const uint8_t* px = &out[(size_t(y - r.Top) * size_t(rw) + size_t(x - r.Left)) * 3];
          const uint32_t v = uint32_t(px[2]) << 16 | uint32_t(px[1]) << 8 | px[0];
          if (v != whole[size_t(y) * size_t(w) + size_t(x)]) ++mismatches;
        }
      EXPECT_EQ(mismatches, 0) << "region " << r.Left << "," << r.Top << " chroma " << k.fullChroma
                               << " progressive " << k.progressive;
    }
  }
}

TEST(JpegDecoderRegion, Rgb565IsTheColourCutTo565AndPaddingIsKept) {
  const std::vector<uint8_t> file = EncodeJpeg(BlockPattern(96, 80));
  TOpened o;
  Open(o, file);
  const TRect r{10, 20, 75, 70};
  std::vector<uint8_t> bgr, rgb565;
  ASSERT_EQ(ReadRegion(o.p, r, ijlBgr, bgr, 1), ijlOk);
  ASSERT_EQ(ReadRegion(o.p, r, ijlRgb565, rgb565, 2), ijlOk);
  // The region is 75 - 10 = 65 wide and 70 - 20 = 50 high, which gives rows of 196 and 132 bytes.
  const size_t w = 65, bgrPitch = w * 3 + 1, pitch565 = w * 2 + 2;
  for (size_t y = 0; y < 50; ++y) {
    EXPECT_EQ(bgr[y * bgrPitch + w * 3], 0xEE) << "padding of row " << y;
    EXPECT_EQ(rgb565[y * pitch565 + w * 2], 0xEE);
    EXPECT_EQ(rgb565[y * pitch565 + w * 2 + 1], 0xEE);
    for (size_t x = 0; x < w; ++x) {
      const uint8_t* c = &bgr[y * bgrPitch + x * 3];
      // The low bits are cut, not rounded: red 255, green 128, blue 7 give 31, 32 and 0, packed as
      // 0xFC00.
      const uint16_t expected = uint16_t((c[2] >> 3) << 11 | (c[1] >> 2) << 5 | (c[0] >> 3));
      uint16_t got;
      std::memcpy(&got, &rgb565[y * pitch565 + x * 2], 2);
      ASSERT_EQ(got, expected) << x << "," << y;
    }
  }
}

TEST(JpegDecoderRegion, GreyComesOutWithEqualChannels) {
  JpegPicture picture = BlockPattern(32, 16);
  picture.components = 1;
  TOpened o;
  Open(o, EncodeJpeg(picture));
  std::vector<uint8_t> out;
  ASSERT_EQ(ReadRegion(o.p, TRect{0, 0, 32, 16}, ijlBgr, out), ijlOk);
  // Steps of 3 stay on pixel starts because no padding was asked for.
  for (size_t i = 0; i < out.size(); i += 3) {
    EXPECT_EQ(out[i], out[i + 1]);
    EXPECT_EQ(out[i], out[i + 2]);
  }
}

TEST(JpegDecoderRegion, RefusesBadRegionsAndColours) {
  JpegPicture cmykPicture = BlockPattern(16, 16);
  cmykPicture.components = 4;
  TOpened cmyk;
  Open(cmyk, EncodeJpeg(cmykPicture));
  std::vector<uint8_t> out;
  EXPECT_EQ(ReadRegion(cmyk.p, TRect{0, 0, 8, 8}, ijlBgr, out), ijlErrUnsupported);

  TOpened o;
  Open(o, EncodeJpeg(BlockPattern(64, 64)));
  // In order: left of the picture, one column too wide, past the right edge, no width, and right
  // before left.
  const TRect bad[] = {{-1, 0, 8, 8}, {0, 0, 65, 8}, {60, 60, 70, 64}, {5, 5, 5, 9}, {8, 8, 4, 12}};
  for (const TRect& r : bad) {
    o.p.Region = r;
    std::vector<uint8_t> buffer(1024, 0xEE);
    o.p.OutputBytes = buffer.data();
    // Filled in by hand, as ReadRegion cannot size a buffer for a reversed region.
    o.p.OutputWidth = std::max(0, r.Right - r.Left);
    o.p.OutputHeight = std::max(0, r.Bottom - r.Top);
    o.p.OutputPadding = 0;
    o.p.OutputColour = ijlBgr;
    EXPECT_EQ(ijlRead(&o.p, ijlReadRegion), ijlErrBadRegion) << r.Left << "," << r.Right;
    EXPECT_EQ(buffer[0], 0xEE);
  }
  std::vector<uint8_t> buffer(64 * 3 * 8);
  o.p.Region = TRect{0, 0, 8, 8};
  o.p.OutputBytes = buffer.data();
  // Nine columns would fit the buffer, 9 * 3 * 8 = 216 of 1536 bytes, so the mismatch with the
  // region is what gets refused.
  o.p.OutputWidth = 9;
  o.p.OutputHeight = 8;
  EXPECT_EQ(ijlRead(&o.p, ijlReadRegion), ijlErrBadRegion) << "output wider than the region";
  // Width goes back to 8 so that the null buffer is the one thing wrong.
  o.p.OutputWidth = 8;
  o.p.OutputBytes = nullptr;
  EXPECT_EQ(ijlRead(&o.p, ijlReadRegion), ijlErrBadRegion) << "no output buffer";
}

TEST(JpegDecoderRegion, TruncatedDataFailsOnlyWhereItIsMissing) {
  JpegPicture picture = BlockPattern(64, 512);
  picture.quality = 100;
  std::vector<uint8_t> file = EncodeJpeg(picture);
  // Half the data still covers the top 64 rows but no longer the rows from 448 on.
  file.resize(file.size() / 2);
  TOpened o;
  Open(o, file);
  ASSERT_EQ(o.params, ijlOk) << "the header is complete";
  std::vector<uint8_t> out;
  EXPECT_EQ(ReadRegion(o.p, TRect{0, 0, 64, 64}, ijlBgr, out), ijlOk);
  EXPECT_EQ(ReadRegion(o.p, TRect{0, 448, 64, 512}, ijlBgr, out), ijlErrTruncated);
}

TEST(JpegDecoderRegion, HugeHeaderWithoutDataFailsQuickly) {
  std::vector<uint8_t> file = EncodeJpeg(BlockPattern(16, 16));
  // The largest side itself is accepted; one more is ijlErrTooLarge above.
  SetFrameSize(file, uint16_t(JpegMaxSide), uint16_t(JpegMaxSide));
  TOpened o;
  Open(o, file);
  ASSERT_EQ(o.params, ijlOk);
  std::vector<uint8_t> out;
  EXPECT_LT(ReadRegion(o.p, TRect{JpegMaxSide - 64, JpegMaxSide - 64, JpegMaxSide, JpegMaxSide},
                       ijlBgr, out),
            0);
}

TEST(JpegDecoderErrors, EveryCodeHasAText) {
  for (int32_t code = 1; code >= -9; --code) {
    const char* text = ijlErrorStr(code);
    // Has to stop the test on null, since strlen reads the text next.
    ASSERT_NE(text, nullptr);
    EXPECT_GT(std::strlen(text), 0u);
  }
  EXPECT_STRNE(ijlErrorStr(ijlErrTruncated), ijlErrorStr(ijlErrBadData));
}

}  // namespace
