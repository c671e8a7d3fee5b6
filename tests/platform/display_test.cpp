#include "platform/display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"

namespace {
using TGrid = std::vector<std::string>;

// Pictures written as rows of hex digits, one digit a pixel value.
void Paint(TDirectDrawSurface& s, const TGrid& rows) {
  s.SetSize(int32_t(rows[0].size()), int32_t(rows.size()));
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  ASSERT_TRUE(s.Lock(bits, pitch));
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x)
      bits[y * size_t(pitch / 2) + x] =
          uint16_t(std::stoi(std::string(1, rows[y][x]), nullptr, 16));
  }
  s.Unlock();
}

TGrid Dump(const TDirectDrawSurface& s) {
  TGrid rows;
  for (int32_t y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int32_t x = 0; x < s.Width(); ++x) {
      const uint16_t p = s.Pixel(x, y);
      row += p < 16 ? "0123456789ABCDEF"[p] : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

const TGrid kNine = {"123", "456", "789"};
const TGrid kEmpty = {"000000", "000000", "000000", "000000"};
}  // namespace

TEST(DisplaySurface, SizeLockAndPitch) {
  TDirectDrawSurface s;
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  EXPECT_FALSE(s.Lock(bits, pitch)) << "a surface without pixels cannot be locked";

  s.SetSize(5, 3);
  EXPECT_EQ(s.Width(), 5);
  EXPECT_EQ(s.Height(), 3);
  EXPECT_EQ(s.ClientRect(), Rect(0, 0, 5, 3));
  EXPECT_EQ(s.Format(), sfRgb565);
  ASSERT_TRUE(s.Lock(bits, pitch));
  EXPECT_GE(pitch, 10);
  EXPECT_EQ(pitch % 2, 0);
  EXPECT_FALSE(s.Lock(bits, pitch)) << "a locked surface cannot be locked again";
  bits[2 * (pitch / 2) + 4] = 0xBEEF;  // the last pixel, reached through the pitch
  s.Unlock();
  EXPECT_EQ(s.Pixel(4, 2), 0xBEEF);
  EXPECT_EQ(s.Pixel(5, 2), 0) << "outside reads 0";
  EXPECT_EQ(s.Pixel(-1, 0), 0);

  s.SetSize(4, 0);
  EXPECT_EQ(s.Width(), 0);
  EXPECT_FALSE(s.Lock(bits, pitch));
}

TEST(DisplaySurface, FillRectIsClipped) {
  struct Case {
    const char* name;
    TRect rect;
    TGrid expected;
  };
  const Case cases[] = {
      {"whole", Rect(0, 0, 6, 4), {"777777", "777777", "777777", "777777"}},
      {"over the top left", Rect(-2, -1, 2, 2), {"770000", "770000", "000000", "000000"}},
      {"over the bottom right", Rect(4, 3, 9, 9), {"000000", "000000", "000000", "000077"}},
      {"empty", Rect(3, 1, 3, 4), kEmpty},
      {"inverted", Rect(4, 3, 1, 1), kEmpty},
      {"outside", Rect(6, 0, 9, 4), kEmpty},
  };
  for (const Case& c : cases) {
    TDirectDrawSurface s;
    s.SetSize(6, 4);
    s.FillRect(c.rect, 7);
    EXPECT_EQ(Dump(s), c.expected) << c.name;
  }
  TDirectDrawSurface s;
  s.SetSize(2, 2);
  s.Fill(0x10003);  // only the pixel's 16 bits count
  EXPECT_EQ(Dump(s), (TGrid{"33", "33"}));
}

TEST(DisplaySurface, DrawClipsSourceAndDestination) {
  struct Case {
    const char* name;
    int32_t x, y;
    TRect src;
    TGrid expected;
  };
  const Case cases[] = {
      {"whole at the origin", 0, 0, Rect(0, 0, 3, 3), {"123000", "456000", "789000", "000000"}},
      {"cut by the right and bottom",
       4,
       2,
       Rect(0, 0, 3, 3),
       {"000000", "000000", "000012", "000045"}},
      {"cut by the left and top",
       -1,
       -1,
       Rect(0, 0, 3, 3),
       {"560000", "890000", "000000", "000000"}},
      {"part of the source", 2, 1, Rect(1, 1, 3, 3), {"000000", "005600", "008900", "000000"}},
      {"source rect before the source",
       0,
       0,
       Rect(-1, -1, 2, 2),
       {"000000", "012000", "045000", "000000"}},
      {"source rect past the source",
       0,
       0,
       Rect(1, 2, 9, 9),
       {"890000", "000000", "000000", "000000"}},
      {"source rect with left past right", 0, 0, Rect(2, 0, 1, 3), kEmpty},
      {"source rect with top past bottom", 0, 0, Rect(0, 3, 3, 0), kEmpty},
      {"empty source rect", 0, 0, Rect(1, 1, 1, 3), kEmpty},
      {"right of the destination", 6, 0, Rect(0, 0, 3, 3), kEmpty},
      {"left of the destination", -3, 0, Rect(0, 0, 3, 3), kEmpty},
      {"source rect outside the source", 0, 0, Rect(3, 0, 6, 3), kEmpty},
  };
  TDirectDrawSurface source;
  Paint(source, kNine);
  for (const Case& c : cases) {
    TDirectDrawSurface dest;
    dest.SetSize(6, 4);
    dest.Draw(c.x, c.y, c.src, &source, false);
    EXPECT_EQ(Dump(dest), c.expected) << c.name;
  }
}

TEST(DisplaySurface, ColourKeySkipsKeyPixelsOnlyWhenTransparent) {
  TDirectDrawSurface source;
  Paint(source, {"1203", "4000"});
  source.TransparentColor = 0;
  TDirectDrawSurface dest;
  Paint(dest, {"EEEEE", "EEEEE"});
  dest.Draw(1, 0, &source, true);
  EXPECT_EQ(Dump(dest), (TGrid{"E12E3", "E4EEE"}));
  dest.Draw(1, 0, &source, false);
  EXPECT_EQ(Dump(dest), (TGrid{"E1203", "E4000"}));

  // The key is the source's, whatever the destination's says.
  source.TransparentColor = 2;
  dest.TransparentColor = 1;
  Paint(dest, {"EEEEE", "EEEEE"});
  dest.Draw(0, 0, &source, true);
  EXPECT_EQ(Dump(dest), (TGrid{"1E03E", "4000E"}));
}

// Rows long enough for the keyed blit's eight-pixel steps and their tails, at
// odd places: every key pixel leaves what is below, every other replaces it.
TEST(DisplaySurface, ColourKeyHoldsOnRowsOfEveryLength) {
  for (const uint16_t key : {uint16_t(0), uint16_t(0xF81F), uint16_t(0xFFFF)}) {
    for (const int32_t width : {7, 8, 9, 16, 23, 37, 64}) {
      for (const int32_t x : {0, 3}) {
        TDirectDrawSurface source;
        source.SetSize(width, 2);
        source.TransparentColor = key;
        uint16_t* bits = nullptr;
        int32_t pitch = 0;
        ASSERT_TRUE(source.Lock(bits, pitch));
        for (int32_t y = 0; y < 2; ++y)
          for (int32_t i = 0; i < width; ++i)
            bits[y * (pitch / 2) + i] = (i + y) % 3 == 0 ? key : uint16_t(0x8000 + 97 * i + y);
        source.Unlock();
        TDirectDrawSurface dest;
        dest.SetSize(80, 2);
        dest.Fill(0x1234);
        dest.Draw(x, 0, &source, true);
        for (int32_t y = 0; y < 2; ++y)
          for (int32_t px = 0; px < 80; ++px) {
            const int32_t i = px - x;
            const bool drawn = i >= 0 && i < width && (i + y) % 3 != 0;
            ASSERT_EQ(dest.Pixel(px, y), drawn ? uint16_t(0x8000 + 97 * i + y) : 0x1234)
                << "key " << key << " width " << width << " at " << x << ": " << px << "," << y;
          }
      }
    }
  }
}

// The trade of a whole frame: only the surface's exact, unpadded pixels,
// never while it is locked; a refused trade changes nothing on either side.
TEST(DisplaySurface, SwapPixelsTradesOnlyAWholeUnpaddedFrame) {
  struct TCase {
    int32_t width, height;
    size_t pixels;
    bool locked;
    bool trades;
  };
  const TCase cases[] = {
      {16, 3, 48, false, true},  {32, 2, 64, false, true},  {16, 3, 47, false, false},
      {16, 3, 64, false, false}, {20, 2, 40, false, false},  // rows padded to 32 pixels
      {16, 3, 48, true, false},  {0, 0, 0, false, false},
  };
  for (const TCase& c : cases) {
    TDirectDrawSurface s;
    s.SetSize(c.width, c.height);
    if (c.width > 0) s.Fill(7);
    uint16_t* bits = nullptr;
    int32_t pitch = 0;
    if (c.locked) ASSERT_TRUE(s.Lock(bits, pitch));
    std::vector<uint16_t> frame(c.pixels);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint16_t(100 + i);
    EXPECT_EQ(s.SwapPixels(frame), c.trades) << c.width << " x " << c.height << ", " << c.pixels;
    if (c.locked) s.Unlock();
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x)
        ASSERT_EQ(s.Pixel(x, y), c.trades ? uint16_t(100 + y * c.width + x) : 7) << x << "," << y;
    for (size_t i = 0; i < frame.size(); ++i)
      ASSERT_EQ(frame[i], c.trades ? 7 : uint16_t(100 + i)) << i;
  }
}

namespace {
// One row of pixels as a surface of one row, and back.
void DisplayPaintRow(TDirectDrawSurface& s, const std::vector<uint16_t>& row) {
  s.SetSize(int32_t(row.size()), 1);
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  ASSERT_TRUE(s.Lock(bits, pitch));
  std::copy(row.begin(), row.end(), bits);
  s.Unlock();
}
std::vector<uint16_t> DisplayRowOf(const TDirectDrawSurface& s) {
  std::vector<uint16_t> row;
  for (int32_t x = 0; x < s.Width(); ++x) row.push_back(s.Pixel(x, 0));
  return row;
}
}  // namespace

// Rows wide enough for runs of every length and place, with keys of every value's kind: each
// pixel that is not the key lands, each key pixel leaves the destination's, wherever the row
// starts in the source and the destination.
TEST(DisplaySurface, ColourKeyHoldsForEveryRunOfAWideRow) {
  struct Case {
    std::string name;
    uint16_t key;
    std::vector<uint16_t> row;
  };
  std::vector<Case> cases;
  constexpr size_t Width = 41;
  for (const uint16_t key : {uint16_t(0), uint16_t(0x7FFF), uint16_t(0xFFFF), uint16_t(0x8001)}) {
    // Pixels that differ from the key in its highest bit alone, in its lowest alone, or in all.
    const uint16_t near[] = {uint16_t(key ^ 0x8000), uint16_t(key ^ 1), uint16_t(~key)};
    const std::string k = std::to_string(key);
    cases.push_back({"all key " + k, key, std::vector<uint16_t>(Width, key)});
    cases.push_back({"no key " + k, key, std::vector<uint16_t>(Width, near[0])});
    for (size_t at = 0; at < Width; ++at) {
      std::vector<uint16_t> one(Width, near[at % 3]);
      one[at] = key;
      cases.push_back({"key at " + std::to_string(at) + " " + k, key, one});
      std::vector<uint16_t> lone(Width, key);
      lone[at] = near[at % 3];
      cases.push_back({"drawn at " + std::to_string(at) + " " + k, key, lone});
    }
    for (size_t run = 1; run <= 13; ++run) {
      std::vector<uint16_t> runs(Width);
      for (size_t x = 0; x < Width; ++x)
        runs[x] = (x / run) % 2 ? key : uint16_t(near[x % 3] + (x / run) % 3);
      // The pixel a run's step added may be the key itself: it is still a pixel of the row.
      cases.push_back({"runs of " + std::to_string(run) + " " + k, key, runs});
    }
  }
  for (const Case& c : cases) {
    TDirectDrawSurface source;
    DisplayPaintRow(source, c.row);
    source.TransparentColor = c.key;
    for (const int32_t from : {0, 1, 3}) {
      for (const int32_t to : {0, 2}) {
        TDirectDrawSurface dest;
        DisplayPaintRow(dest, std::vector<uint16_t>(Width + 2, 0x1234));
        dest.Draw(to, 0, Rect(from, 0, int32_t(Width), 1), &source, true);
        std::vector<uint16_t> expected(Width + 2, 0x1234);
        for (size_t x = size_t(from); x < Width; ++x)
          if (c.row[x] != c.key) expected[x - size_t(from) + size_t(to)] = c.row[x];
        EXPECT_EQ(DisplayRowOf(dest), expected) << c.name << ", from " << from << " to " << to;
      }
    }
  }
}

namespace {
// A keyed picture 160 pixels wide whose rows are what a window's frame is:
// long opaque runs at every place and length (a row of one run, of two, a
// row all key, a row all opaque), and a few rows of many short runs.
constexpr int32_t kDisplayRunsWidth = 160;
constexpr uint16_t kDisplayRunsKey = 0xF81F;

uint16_t DisplayRunsPixel(int32_t x, int32_t y) {
  const int32_t kind = y % 8;
  bool opaque = true;
  if (kind == 0) opaque = false;
  if (kind == 2) opaque = x >= y % 37 && x < 160 - y % 23;
  if (kind == 3) opaque = (x >= 5 + y && x < 40 + y) || x >= 90 + y % 11;
  if (kind == 4) opaque = x % 7 != 3;
  if (kind == 5) opaque = (x / 3) % 2 == 0;
  if (kind == 6) opaque = x < 17 || (x >= 64 && x < 65) || x >= 159;
  if (kind == 7) opaque = (x / 24) % 2 == 1;
  return opaque ? uint16_t(0x0800 + 131 * x + y) : kDisplayRunsKey;
}

void DisplayPaintRuns(TDirectDrawSurface& s, int32_t height, uint16_t shift = 0) {
  s.SetSize(kDisplayRunsWidth, height);
  s.TransparentColor = kDisplayRunsKey;
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  ASSERT_TRUE(s.Lock(bits, pitch));
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < kDisplayRunsWidth; ++x) {
      const uint16_t p = DisplayRunsPixel(x, y);
      bits[y * (pitch / 2) + x] = p == kDisplayRunsKey ? p : uint16_t(p + shift);
    }
  s.Unlock();
}

// What a keyed blit of the rectangle at (x, y) leaves over a fill of 0x1234,
// pixel by pixel.
std::vector<uint16_t> DisplayKeyedExpected(const TDirectDrawSurface& source, int32_t destW,
                                           int32_t destH, int32_t x, int32_t y, const TRect& r) {
  std::vector<uint16_t> out(size_t(destW) * size_t(destH), 0x1234);
  for (int32_t sy = std::max(r.Top, 0); sy < std::min(r.Bottom, source.Height()); ++sy)
    for (int32_t sx = std::max(r.Left, 0); sx < std::min(r.Right, source.Width()); ++sx) {
      const int32_t dx = x + sx - r.Left;
      const int32_t dy = y + sy - r.Top;
      const uint16_t p = source.Pixel(sx, sy);
      if (dx < 0 || dy < 0 || dx >= destW || dy >= destH || p == source.TransparentColor) continue;
      out[size_t(dy) * size_t(destW) + size_t(dx)] = p;
    }
  return out;
}

std::vector<uint16_t> DisplayPixelsOf(const TDirectDrawSurface& s) {
  std::vector<uint16_t> out;
  for (int32_t y = 0; y < s.Height(); ++y)
    for (int32_t x = 0; x < s.Width(); ++x) out.push_back(s.Pixel(x, y));
  return out;
}

// The keyed blit of `source` onto a fresh destination, against the pixel by
// pixel answer.
void DisplayExpectKeyed(const TDirectDrawSurface& source, int32_t x, int32_t y, const TRect& r,
                        const std::string& what) {
  TDirectDrawSurface dest;
  dest.SetSize(120, 40);
  dest.Fill(0x1234);
  dest.Draw(x, y, r, &source, true);
  EXPECT_EQ(DisplayPixelsOf(dest), DisplayKeyedExpected(source, 120, 40, x, y, r)) << what;
}
}  // namespace

// A picture drawn keyed again and again, unchanged, as the windows' frames
// are, lands the same each time: every rectangle of it, cut by its own edges and
// the destination's, starting and ending inside runs and between them.
TEST(DisplaySurface, ColourKeyHoldsWhenThePictureIsDrawnOverAndOver) {
  TDirectDrawSurface source;
  DisplayPaintRuns(source, 48);
  struct Blit {
    int32_t X, Y;
    TRect R;
  };
  const Blit blits[] = {
      {0, 0, Rect(0, 0, 120, 40)},   {-7, -3, Rect(0, 0, 160, 48)},  {10, 5, Rect(3, 1, 50, 30)},
      {0, 0, Rect(17, 8, 65, 40)},   {-30, 2, Rect(40, 0, 159, 38)}, {90, 30, Rect(0, 0, 160, 48)},
      {4, 4, Rect(-5, -5, 30, 30)},  {1, 0, Rect(63, 0, 66, 48)},    {0, 0, Rect(100, 10, 160, 11)},
      {2, 3, Rect(158, 0, 170, 48)},
  };
  for (int time = 0; time < 5; ++time)
    for (const Blit& p : blits)
      DisplayExpectKeyed(source, p.X, p.Y, p.R,
                         "time " + std::to_string(time) + " at " + std::to_string(p.X) + "," +
                             std::to_string(p.Y) + " from " + std::to_string(p.R.Left) + "," +
                             std::to_string(p.R.Top) + " to " + std::to_string(p.R.Right) + "," +
                             std::to_string(p.R.Bottom));
}

// Whatever writes to a picture, the next keyed blit of it shows the new
// pixels, however often the old ones were drawn before.
TEST(DisplaySurface, AKeyedPictureDrawnOftenShowsEveryChangeToIt) {
  TDirectDrawSurface other;
  DisplayPaintRuns(other, 48, 5);
  struct Change {
    const char* Name;
    std::function<void(TDirectDrawSurface&)> Apply;
  };
  const Change changes[] = {
      {"lock",
       [](TDirectDrawSurface& s) {
         uint16_t* bits = nullptr;
         int32_t pitch = 0;
         ASSERT_TRUE(s.Lock(bits, pitch));
         for (int32_t y = 0; y < 48; ++y)
           for (int32_t x = 0; x < 160; x += 2) bits[y * (pitch / 2) + x] = uint16_t(0x4000 + x);
         bits[3 * (pitch / 2) + 9] = kDisplayRunsKey;
         s.Unlock();
       }},
      {"fill rect", [](TDirectDrawSurface& s) { s.FillRect(Rect(10, 2, 70, 20), 0x0333); }},
      {"fill with the key", [](TDirectDrawSurface& s) { s.FillRect(Rect(0, 0, 60, 48), 0xF81F); }},
      {"fill", [](TDirectDrawSurface& s) { s.Fill(0x0777); }},
      {"draw onto it", [&](TDirectDrawSurface& s) { s.Draw(-20, 3, &other, false); }},
      {"keyed draw onto it", [&](TDirectDrawSurface& s) { s.Draw(7, -1, &other, true); }},
      {"stretch onto it",
       [&](TDirectDrawSurface& s) {
         s.StretchDraw(Rect(0, 0, 160, 24), Rect(0, 0, 80, 48), &other, false);
       }},
      {"blend onto it",
       [&](TDirectDrawSurface& s) {
         s.DrawAlpha(Rect(5, 5, 100, 40), Rect(0, 0, 160, 48), &other, false, 100);
       }},
      {"new size", [](TDirectDrawSurface& s) { DisplayPaintRuns(s, 30, 9); }},
      {"another key", [](TDirectDrawSurface& s) { s.TransparentColor = DisplayRunsPixel(20, 2); }},
      {"swap",
       [](TDirectDrawSurface& s) {
         std::vector<uint16_t> frame(160 * 48);
         for (size_t i = 0; i < frame.size(); ++i)
           frame[i] = i % 5 == 0 ? kDisplayRunsKey : uint16_t(0x2000 + i);
         ASSERT_TRUE(s.SwapPixels(frame));
       }},
  };
  for (const Change& c : changes) {
    TDirectDrawSurface source;
    DisplayPaintRuns(source, 48);
    for (int time = 0; time < 4; ++time)
      DisplayExpectKeyed(source, 0, 0, Rect(0, 0, 160, 48), std::string(c.Name) + " before");
    c.Apply(source);
    for (int time = 0; time < 4; ++time)
      DisplayExpectKeyed(source, -3, 1, Rect(0, 0, 160, 48),
                         std::string(c.Name) + " after, time " + std::to_string(time));
  }
}

TEST(DisplaySurface, DrawOntoItselfReadsThePictureBeforeTheBlit) {
  TDirectDrawSurface s;
  Paint(s, {"123456"});
  s.Draw(1, 0, Rect(0, 0, 5, 1), &s, false);
  EXPECT_EQ(Dump(s), (TGrid{"112345"}));
  Paint(s, {"123456"});
  s.Draw(0, 0, Rect(1, 0, 6, 1), &s, false);
  EXPECT_EQ(Dump(s), (TGrid{"234566"}));
}

TEST(DisplaySurface, StretchDrawScalesAndClips) {
  struct Case {
    const char* name;
    TGrid source;
    TRect dest, src;
    TGrid expected;
  };
  const Case cases[] = {
      {"doubled",
       {"12", "34"},
       Rect(0, 0, 4, 4),
       Rect(0, 0, 2, 2),
       {"1122", "1122", "3344", "3344"}},
      {"halved",
       {"0123", "4567", "89AB", "CDEF"},
       Rect(0, 0, 2, 2),
       Rect(0, 0, 4, 4),
       {"57EE", "DFEE", "EEEE", "EEEE"}},
      {"wider only",
       {"12", "34"},
       Rect(0, 1, 4, 3),
       Rect(0, 0, 2, 2),
       {"EEEE", "1122", "3344", "EEEE"}},
      {"destination before the surface",
       {"12", "34"},
       Rect(-2, -2, 2, 2),
       Rect(0, 0, 2, 2),
       {"44EE", "44EE", "EEEE", "EEEE"}},
      {"destination past the surface",
       {"12", "34"},
       Rect(2, 2, 6, 6),
       Rect(0, 0, 2, 2),
       {"EEEE", "EEEE", "EE11", "EE11"}},
      {"source rect before the source keeps the scale",
       {"12", "34"},
       Rect(0, 0, 3, 2),
       Rect(-1, 0, 2, 2),
       {"E12E", "E34E", "EEEE", "EEEE"}},
      {"inverted destination",
       {"12", "34"},
       Rect(4, 4, 0, 0),
       Rect(0, 0, 2, 2),
       {"EEEE", "EEEE", "EEEE", "EEEE"}},
      {"source rect with left past right",
       {"12", "34"},
       Rect(0, 0, 4, 4),
       Rect(2, 0, 0, 2),
       {"EEEE", "EEEE", "EEEE", "EEEE"}},
  };
  for (const Case& c : cases) {
    TDirectDrawSurface source;
    Paint(source, c.source);
    TDirectDrawSurface dest;
    Paint(dest, {"EEEE", "EEEE", "EEEE", "EEEE"});
    dest.StretchDraw(c.dest, c.src, &source, false);
    EXPECT_EQ(Dump(dest), c.expected) << c.name;
  }
  TDirectDrawSurface source;
  Paint(source, {"10", "01"});
  TDirectDrawSurface dest;
  Paint(dest, {"EEEE", "EEEE", "EEEE", "EEEE"});
  dest.StretchDraw(Rect(0, 0, 4, 4), Rect(0, 0, 2, 2), &source, true);
  EXPECT_EQ(Dump(dest), (TGrid{"11EE", "11EE", "EE11", "EE11"}));
}

TEST(DisplaySurface, DrawAlphaBlendsEachChannel) {
  struct Case {
    const char* name;
    TSurfaceFormat format;
    uint16_t src, dst;
    uint8_t alpha;
    uint16_t expected;
  };
  const Case cases[] = {
      {"opaque", sfRgb565, 0xF800, 0x001F, 255, 0xF800},
      {"invisible", sfRgb565, 0xF800, 0x001F, 0, 0x001F},
      {"half white over black, 565", sfRgb565, 0xFFFF, 0x0000, 128, 0x8410},
      {"half black over white, 565", sfRgb565, 0x0000, 0xFFFF, 128, 0x7BEF},
      {"green over red, 565", sfRgb565, 0x07E0, 0xF800, 51, 0xC9A0},
      {"half white over black, 555", sfRgb555, 0x7FFF, 0x0000, 128, 0x4210},
      {"opaque, 555", sfRgb555, 0x7C00, 0x001F, 255, 0x7C00},
  };
  for (const Case& c : cases) {
    auto ddraw = std::make_shared<TDirectDraw>(c.format);
    TDirectDrawSurface source(ddraw.get());
    source.SetSize(1, 1);
    source.Fill(c.src);
    TDirectDrawSurface dest(ddraw.get());
    dest.SetSize(1, 1);
    dest.Fill(c.dst);
    dest.DrawAlpha(Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), &source, false, c.alpha);
    EXPECT_EQ(dest.Pixel(0, 0), c.expected) << c.name;
  }

  // Scaled like a stretched draw, and the key colour still holds.
  TDirectDrawSurface source;
  Paint(source, {"F1"});
  source.TransparentColor = 1;
  TDirectDrawSurface dest;
  Paint(dest, {"0000", "0000"});
  dest.DrawAlpha(Rect(0, 0, 4, 2), Rect(0, 0, 2, 1), &source, true, 255);
  EXPECT_EQ(Dump(dest), (TGrid{"FF00", "FF00"}));
}

TEST(DisplaySurface, NothingIsDrawnFromOrOntoWhatCannotBeDrawn) {
  TDirectDrawSurface dest;
  Paint(dest, {"EE", "EE"});
  TDirectDrawSurface empty;
  dest.Draw(0, 0, nullptr, false);
  dest.Draw(0, 0, &empty, false);
  dest.StretchDraw(Rect(0, 0, 2, 2), Rect(0, 0, 1, 1), nullptr, false);
  dest.DrawAlpha(Rect(0, 0, 2, 2), Rect(0, 0, 1, 1), &empty, false, 255);
  EXPECT_EQ(Dump(dest), (TGrid{"EE", "EE"}));

  TDirectDrawSurface source;
  Paint(source, {"1"});
  // Far-off rectangles are clipped without overflow.
  dest.Draw(INT32_MIN, INT32_MAX, &source, false);
  dest.Draw(0, 0, Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), &source, false);
  dest.StretchDraw(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX),
                   Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), &source, false);
  dest.FillRect(Rect(INT32_MIN, INT32_MIN, INT32_MIN + 1, INT32_MAX), 3);
  EXPECT_EQ(Dump(dest), (TGrid{"1E", "EE"}));
}

class DisplayComponent : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessBackend()); }
  TDXDraw draw;
};

TEST_F(DisplayComponent, InitializeMakesSixteenBitSurfaces) {
  EXPECT_FALSE(draw.CanDraw());
  EXPECT_EQ(draw.Surface(), nullptr);
  draw.Flip();
  EXPECT_EQ(draw.FlipCount(), 0u);

  int initialised = 0;
  draw.OnInitializeSurface = [&] { ++initialised; };
  draw.Display.BitCount = 32;
  EXPECT_EQ(int32_t(draw.Display.BitCount), 16) << "the desktop always reads 16 bits";
  draw.Initialize();
  EXPECT_EQ(initialised, 1);
  EXPECT_TRUE(draw.CanDraw());
  ASSERT_NE(draw.Surface(), nullptr);
  ASSERT_NE(draw.Primary(), nullptr);
  EXPECT_EQ(draw.Surface()->ClientRect(), Rect(0, 0, 800, 600));
  EXPECT_EQ(draw.Primary()->ClientRect(), Rect(0, 0, 800, 600));
  EXPECT_EQ(draw.SurfaceWidth(), 800);
  EXPECT_EQ(draw.SurfaceHeight(), 600);
  EXPECT_EQ(draw.DDraw()->DisplayMode().RBitMask, 0xF800u);
  EXPECT_EQ(draw.DDraw()->DisplayMode().RGBBitCount, 16u);
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  ASSERT_TRUE(draw.Surface()->Lock(bits, pitch));
  EXPECT_EQ(pitch, 1600) << "the screen's rows are contiguous";
  draw.Surface()->Unlock();

  draw.Initialize();
  EXPECT_EQ(initialised, 1) << "a second Initialize changes nothing";
  draw.Finalize();
  EXPECT_FALSE(draw.CanDraw());
  EXPECT_EQ(draw.Surface(), nullptr);
}

TEST_F(DisplayComponent, Rgb555WhenAskedFor) {
  draw.Format = sfRgb555;
  draw.Initialize();
  EXPECT_EQ(draw.DDraw()->DisplayMode().RBitMask, 0x7C00u);
  EXPECT_EQ(draw.Surface()->Format(), sfRgb555);
  TDirectDrawSurface made(draw.DDraw());
  EXPECT_EQ(made.Format(), sfRgb555);
}

TEST_F(DisplayComponent, FlipShowsTheBackSurfaceOnThePrimaryPage) {
  draw.Initialize();
  draw.Surface()->FillRect(Rect(10, 20, 30, 40), 0xF800);
  EXPECT_EQ(draw.Primary()->Pixel(10, 20), 0) << "nothing shows before the flip";
  draw.Flip();
  EXPECT_EQ(draw.FlipCount(), 1u);
  EXPECT_EQ(draw.PresentCount(), 1u);
  EXPECT_EQ(draw.Primary()->Pixel(10, 20), 0xF800);
  EXPECT_EQ(draw.Primary()->Pixel(30, 20), 0);
  // The back surface keeps its picture after the flip.
  EXPECT_EQ(draw.Surface()->Pixel(29, 39), 0xF800);
  draw.Surface()->Fill(0);
  EXPECT_EQ(draw.Primary()->Pixel(10, 20), 0xF800);
  draw.Flip();
  EXPECT_EQ(draw.FlipCount(), 2u);
  EXPECT_EQ(draw.Primary()->Pixel(10, 20), 0);
}

TEST_F(DisplayComponent, AnotherThreadMayDrawAndFlip) {
  draw.Initialize();
  std::thread loader([&] {
    draw.Surface()->FillRect(Rect(0, 0, 800, 1), 0x1234);
    draw.Flip();
  });
  loader.join();
  EXPECT_EQ(draw.FlipCount(), 1u);
  EXPECT_EQ(draw.Primary()->Pixel(799, 0), 0x1234);
}

TEST_F(DisplayComponent, LostSurfacesCannotDrawUntilRestored) {
  int restored = 0;
  draw.OnRestoreSurface = [&] { ++restored; };
  draw.Initialize();
  TDirectDrawSurface cached(draw.DDraw());
  cached.SetSize(4, 4);
  TDirectDrawSurface alone;
  alone.SetSize(4, 4);

  draw.Restore();
  EXPECT_EQ(restored, 0) << "nothing to restore while nothing is lost";

  draw.LoseSurfaces();
  EXPECT_FALSE(draw.CanDraw());
  EXPECT_TRUE(cached.IsLost());
  EXPECT_FALSE(alone.IsLost()) << "a surface of no display is never lost";
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  EXPECT_FALSE(draw.Surface()->Lock(bits, pitch));
  EXPECT_FALSE(cached.Lock(bits, pitch));
  draw.Surface()->Fill(5);
  EXPECT_EQ(draw.Surface()->Pixel(0, 0), 0) << "a lost surface takes no drawing";
  draw.Flip();
  EXPECT_EQ(draw.FlipCount(), 0u);

  draw.Restore();
  EXPECT_EQ(restored, 1);
  EXPECT_TRUE(draw.CanDraw());
  EXPECT_TRUE(cached.Lock(bits, pitch));
  cached.Unlock();
  draw.Restore();
  EXPECT_EQ(restored, 1);
}

TEST_F(DisplayComponent, SurfacesOutliveTheDisplay) {
  auto cached = std::make_unique<TDirectDrawSurface>(nullptr);
  {
    TDXDraw other;
    other.Initialize();
    cached = std::make_unique<TDirectDrawSurface>(other.DDraw());
  }
  cached->SetSize(2, 2);
  cached->Fill(9);
  EXPECT_EQ(cached->Pixel(1, 1), 9);
}

TEST_F(DisplayComponent, ClipboardKeepsCodePageBytes) {
  draw.Initialize();
  EXPECT_EQ(draw.ClipboardText(), "");
  const std::string thai = "\xA1\xA2 abc";
  draw.SetClipboardText(thai);
  EXPECT_EQ(draw.ClipboardText(), thai);
  draw.SetClipboardText("");
  EXPECT_EQ(draw.ClipboardText(), "");
}
