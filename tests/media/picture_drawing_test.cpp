#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "media/picture_store.h"
#include "platform/display.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/software_store.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {

constexpr int32_t W = 800, H = 600;
constexpr uint16_t BackFill = 0x1111, BufferFill = 0x2222;

// A 10 x 4 picture: (0, 0) pure green (the key), (1, 0) black (the
// near-black 1), every other pixel a colour of its own.
uint32_t GridColour(int32_t x, int32_t y) {
  if (x == 0 && y == 0) return 0x00FF00;
  if (x == 1 && y == 0) return 0x000000;
  return uint32_t(40 + x * 20) << 16 | uint32_t(30 + y * 40) << 8 | 100;
}

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSoftwareStore(draw, store, buffer, BufferFill);
    ASSERT_EQ(draw.SurfaceWidth(), W);
    ASSERT_EQ(draw.SurfaceHeight(), H);
    BmpPicture grid;
    grid.width = 10;
    grid.height = 4;
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 10; ++x) grid.pixels.push_back(GridColour(x, y));
    folder.Write("pic\\images.Bmg", EncodePack({{"grid.bmp", EncodeBmp(grid)}}));
    store.RegisterPack(AppPath + "pic\\images.Bmg");
    pic = store.GetIndex("grid");
    ASSERT_EQ(pic, 0);
    back().Fill(BackFill);
  }
  TDirectDrawSurface& back() { return *draw.Surface(); }
  uint16_t At(int32_t x, int32_t y) const { return buffer[size_t(y) * W + size_t(x)]; }
  uint16_t Pic(int32_t x, int32_t y) const {
    return store.Bitmaps[0].Pixels[size_t(y) * 10 + size_t(x)];
  }
  std::vector<uint16_t> BackPixels() {
    std::vector<uint16_t> v;
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) v.push_back(back().Pixel(x, y));
    return v;
  }

  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
  int32_t pic = -1;
};

TEST_F(Drawing, NoPictureLeavesBothTargetsAlone) {
  std::vector<uint16_t> other(size_t(W) * H, 0x3333);
  const TRect r{0, 0, 5, 4};
  const TRect d{0, 0, 20, 8};
  const std::vector<std::function<void(int32_t)>> ops = {
      [&](int32_t i) { store.Draw(i, 0, 0, false); },
      [&](int32_t i) { store.DrawRect(i, 0, 0, r, false); },
      [&](int32_t i) { store.DrawStretch(i, d, r, false); },
      [&](int32_t i) { store.DrawAlpha(i, d, r, 255, false); },
      [&](int32_t i) { store.DrawColorKey(i, 0, 0); },
      [&](int32_t i) { store.DrawColorKey(i, 0, 0, other.data()); },
      [&](int32_t i) { store.DrawColorKeyRect(i, 0, 0, r); },
      [&](int32_t i) { store.DrawColorKeyRect(i, 0, 0, r, nullptr, true); },
      [&](int32_t i) { store.DrawLightAlpha(i, 0, 0, 200); },
      [&](int32_t i) { store.DrawLightAlphaRect(i, 0, 0, r, 200, true); },
      [&](int32_t i) { store.DrawScaledColorKey(i, d, r); },
      [&](int32_t i) { store.DrawJpeg(i, 0, 0, 0); },
  };
  for (int32_t index : {-1, 1, 1000}) {
    for (const auto& op : ops) op(index);
  }
  EXPECT_EQ(BackPixels(), std::vector<uint16_t>(size_t(W) * H, BackFill));
  EXPECT_EQ(buffer, std::vector<uint16_t>(size_t(W) * H, BufferFill));
  EXPECT_EQ(other, std::vector<uint16_t>(size_t(W) * H, 0x3333));
  EXPECT_EQ(store.SlotCount, 0);
}

TEST_F(Drawing, SurfaceDrawHonoursTheKeyColour) {
  store.Draw(pic, 5, 6, true);
  EXPECT_EQ(back().Pixel(5, 6), BackFill) << "key pixel skipped";
  EXPECT_EQ(back().Pixel(6, 6), 0x0001) << "black is drawn as near-black";
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 2; x < 10; ++x) ASSERT_EQ(back().Pixel(5 + x, 6 + y), Pic(x, y));
  store.Draw(pic, 5, 6, false);
  EXPECT_EQ(back().Pixel(5, 6), 0) << "opaque draws write the key too";
}

TEST_F(Drawing, FirstSurfaceDrawFixesTheKey) {
  store.Draw(pic, 0, 0, true, 0x0001);
  EXPECT_EQ(back().Pixel(1, 0), BackFill);
  back().Fill(BackFill);
  store.Draw(pic, 0, 0, true, 0);
  EXPECT_EQ(back().Pixel(1, 0), BackFill) << "a later key colour changes nothing";
  EXPECT_EQ(back().Pixel(0, 0), 0);
}

TEST_F(Drawing, AlphaDrawTurnsTheKeyToNearBlackForGood) {
  store.DrawAlpha(pic, TRect{0, 10, 10, 14}, TRect{0, 0, 10, 4}, 255, true);
  EXPECT_EQ(back().Pixel(1, 10), BackFill) << "near-black left out of the blend";
  EXPECT_EQ(back().Pixel(4, 11), Pic(4, 1)) << "alpha 255 is the source";
  back().Fill(BackFill);
  store.Draw(pic, 0, 0, true);
  EXPECT_EQ(back().Pixel(1, 0), BackFill) << "pixels of 1 are skipped";
  EXPECT_EQ(back().Pixel(0, 0), 0) << "pixels of 0 are drawn";

  back().Fill(BackFill);
  store.DrawAlpha(pic, TRect{0, 0, 10, 4}, TRect{0, 0, 10, 4}, 0, true);
  EXPECT_EQ(back().Pixel(4, 1), BackFill) << "alpha 0 leaves what is there";
}

TEST_F(Drawing, RectAndStretchDraws) {
  store.DrawRect(pic, 100, 100, TRect{2, 1, 5, 3}, false);
  EXPECT_EQ(back().Pixel(100, 100), Pic(2, 1));
  EXPECT_EQ(back().Pixel(102, 101), Pic(4, 2));
  EXPECT_EQ(back().Pixel(103, 100), BackFill);
  EXPECT_EQ(back().Pixel(100, 102), BackFill);

  store.DrawStretch(pic, TRect{200, 200, 220, 208}, TRect{0, 0, 10, 4}, false);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 10; ++x) {
      ASSERT_EQ(back().Pixel(200 + 2 * x, 200 + 2 * y), Pic(x, y));
      ASSERT_EQ(back().Pixel(201 + 2 * x, 201 + 2 * y), Pic(x, y));
    }
  store.DrawRect(pic, 795, 598, TRect{0, 0, 10, 4}, false);
  EXPECT_EQ(back().Pixel(799, 599), Pic(4, 1)) << "clipped at the surface's edge";
}

TEST_F(Drawing, ColourKeyBlitsClipAtTheBufferEdges) {
  struct Case {
    int32_t x, y;
  } cases[] = {{0, 0}, {300, 200}, {-3, -2}, {795, 598}, {-9, 0}, {799, 599}, {-10, -4}, {800, 0}};
  for (const Case& c : cases) {
    buffer.assign(size_t(W) * H, BufferFill);
    store.DrawColorKey(pic, c.x, c.y);
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 10; ++x) {
        const int32_t bx = c.x + x, by = c.y + y;
        if (bx < 0 || by < 0 || bx >= W || by >= H) continue;
        const uint16_t expected = Pic(x, y) == 0 ? BufferFill : Pic(x, y);
        ASSERT_EQ(At(bx, by), expected) << c.x << "," << c.y << " pixel " << x << "," << y;
      }
  }
}

TEST_F(Drawing, ColourKeyIntoAnotherBufferLeavesTheTargetAlone) {
  std::vector<uint16_t> other(size_t(W) * H, 0x3333);
  store.DrawColorKey(pic, 10, 10, other.data());
  EXPECT_EQ(other[size_t(11) * W + 13], Pic(3, 1));
  EXPECT_EQ(buffer, std::vector<uint16_t>(size_t(W) * H, BufferFill));
}

TEST_F(Drawing, SourceRectanglesAreCutToThePicture) {
  store.DrawColorKeyRect(pic, 100, 100, TRect{-2, -1, 3, 2});
  EXPECT_EQ(At(101, 100), BufferFill) << "nothing where the rectangle left the picture";
  EXPECT_EQ(At(102, 101), BufferFill) << "the key pixel (0, 0)";
  EXPECT_EQ(At(103, 101), Pic(1, 0));
  EXPECT_EQ(At(104, 102), Pic(2, 1));
  EXPECT_EQ(At(105, 102), BufferFill);
  EXPECT_EQ(At(102, 103), BufferFill);

  buffer.assign(size_t(W) * H, BufferFill);
  store.DrawColorKeyRect(pic, 0, 0, TRect{8, 2, 400, 900});
  EXPECT_EQ(At(0, 0), Pic(8, 2));
  EXPECT_EQ(At(1, 1), Pic(9, 3));
  EXPECT_EQ(At(2, 0), BufferFill);
  store.DrawColorKeyRect(pic, 0, 0, TRect{20, 0, 30, 4});
  store.DrawColorKeyRect(pic, 0, 0, TRect{5, 3, 2, 4});
  EXPECT_EQ(At(0, 3), BufferFill);
}

TEST_F(Drawing, MirroredRectTakesTheReversedPicture) {
  store.DrawColorKeyRect(pic, 50, 60, TRect{0, 0, 5, 4}, nullptr, true);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t i = 0; i < 5; ++i) ASSERT_EQ(At(50 + i, 60 + y), Pic(9 - i, y)) << i << "," << y;
    EXPECT_EQ(At(55, 60 + y), BufferFill);
  }
  buffer.assign(size_t(W) * H, BufferFill);
  store.DrawColorKeyRect(pic, 0, 0, TRect{8, 0, 10, 1}, nullptr, true);
  EXPECT_EQ(At(0, 0), Pic(1, 0)) << "near-black at mirrored x 8";
  EXPECT_EQ(At(1, 0), BufferFill) << "the key at mirrored x 9";
}

TEST_F(Drawing, LightAlphaAddsLikeTheLibraryIntoTheTarget) {
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = uint16_t(i * 2654435761u >> 16);
  std::vector<uint16_t> reference = buffer;
  const fv_Rect whole{0, 0, 10, 4};
  const fv_Rect part{2, 1, 7, 4};
  store.DrawLightAlpha(pic, 30, 40, 200);
  fv_Clipper_LightAlpha_ColorKey_Blt(W, H, reference.data(), store.Bitmaps[0].Pixels.data(), W * 2,
                                     20, 30, 40, &whole, 200);
  store.DrawLightAlphaRect(pic, 797, 598, TRect{2, 1, 7, 4}, 64);
  fv_Clipper_LightAlpha_ColorKey_Blt(W, H, reference.data(), store.Bitmaps[0].Pixels.data(), W * 2,
                                     20, 797, 598, &part, 64);
  std::vector<uint16_t> mirrored;
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 10; ++x) mirrored.push_back(Pic(9 - x, y));
  store.DrawLightAlphaRect(pic, 100, 100, TRect{2, 1, 7, 4}, 255, true);
  fv_Clipper_LightAlpha_ColorKey_Blt(W, H, reference.data(), mirrored.data(), W * 2, 20, 100, 100,
                                     &part, 255);
  EXPECT_EQ(buffer, reference);
}

TEST_F(Drawing, ScaledBlitMatchesTheLibraryAndClips) {
  const fv_Rect src{0, 0, 10, 4};
  // Inside: exactly the library's blit.
  std::vector<uint16_t> reference = buffer;
  const fv_Rect inside{10, 20, 33, 31};
  fv_Reduce_ColorKey_Blt(reference.data(), store.Bitmaps[0].Pixels.data(), W * 2, 20, &inside,
                         &src);
  store.DrawScaledColorKey(pic, TRect{10, 20, 33, 31}, TRect{0, 0, 10, 4});
  EXPECT_EQ(buffer, reference);

  // Across the edges: the part of the same blit into a larger buffer that
  // falls inside the screen.
  const TRect edges[] = {{-7, -5, 16, 6}, {790, 590, 813, 613}, {-100, 300, 900, 330}};
  for (const TRect& d : edges) {
    buffer.assign(size_t(W) * H, BufferFill);
    const int32_t pad = 200, bw = W + 2 * pad, bh = H + 2 * pad;
    std::vector<uint16_t> big(size_t(bw) * bh, BufferFill);
    const fv_Rect shifted{d.Left + pad, d.Top + pad, d.Right + pad, d.Bottom + pad};
    fv_Reduce_ColorKey_Blt(big.data(), store.Bitmaps[0].Pixels.data(), bw * 2, 20, &shifted, &src);
    store.DrawScaledColorKey(pic, d, TRect{0, 0, 10, 4});
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x)
        ASSERT_EQ(At(x, y), big[size_t(y + pad) * bw + size_t(x + pad)])
            << d.Left << "," << d.Top << " at " << x << "," << y;
  }

  buffer.assign(size_t(W) * H, BufferFill);
  store.DrawScaledColorKey(pic, TRect{0, 0, 20, 8}, TRect{0, 0, 11, 4});
  store.DrawScaledColorKey(pic, TRect{-2000, -2000, 3000, 3000}, TRect{0, 0, 10, 4});
  store.DrawScaledColorKey(pic, TRect{20, 8, 0, 0}, TRect{0, 0, 10, 4});
  EXPECT_EQ(buffer, std::vector<uint16_t>(size_t(W) * H, BufferFill))
      << "a source past the picture, a destination past the work limit and an inverted one";
}

}  // namespace
