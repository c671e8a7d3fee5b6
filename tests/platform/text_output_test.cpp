/*
 * Draws Thai and Chinese text into 16-bit pixel buffers held in memory and checks the result pixel
 * by pixel. A GuardedPixels supplies the buffer and its target, DrawText writes to it, and the
 * test then reads the pixels back as sets of positions, by coordinate or as a picture. MeasureText
 * gives the cell that a drawn line is compared with, so drawing and measuring are held to the same
 * numbers. Fonts come from the system or from a font folder a test sets up for a while. The caches
 * behind the drawing are shared between tests, so their counters are compared as differences.
 */
#include "platform/text_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/program_folder.h"

namespace {

constexpr TTextColor kWhite = TextRgb(255, 255, 255);
// The false picks the layout with six green bits, as in a GuardedPixels built without rgb555; ink
// looked up by this value in a 555 target would be looked up in the wrong layout.
const uint16_t kWhitePixel = TextPixel(kWhite, false);

const TTextFont kSize10Bold{10, true};
const TTextFont kSize12{12, false};
const TTextFont kSize14{14, false};

// Pixels with a guard band all round the part the text may draw into: the
// target's pitch spans the whole padded row, so a write past any edge lands in
// the guard.
class GuardedPixels {
 public:
  // The fills and text colours used here differ from this value; a stray write of the same value
  // would leave the guard looking untouched.
  static constexpr uint16_t kGuard = 0xA5A5;
  // In pixels, on all four sides. A write further left than the band still shows: with width 60
  // the stride is 108, so x = -30 lands in the row above at x = 78, inside that row's right band
  // (60 to 83).
  static constexpr int32_t kBand = 24;

  // The target keeps a raw pointer into pixels_, so the buffer is sized once here and not resized
  // later. A copy of the object would carry a target that still points into the source's buffer.
  GuardedPixels(int32_t width, int32_t height, uint16_t fill = 0, bool rgb555 = false)
      : width_(width), height_(height), stride_(width + 2 * kBand) {
    // The whole padded area starts as guard and the loop then overwrites the inner part. For 200
    // by 40 that is 248 by 88 pixels, with pixel (0, 0) at index 24 * 248 + 24 = 5976.
    pixels_.assign(size_t(stride_) * size_t(height + 2 * kBand), kGuard);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) Raw(x, y) = fill;
    }
    // The pitch is in bytes, two per pixel, and covers the padded row: 496 for a width of 200.
    // Width and height name the inner part alone, so it is up to the drawing to stop there.
    target_ = TTextTarget{&Raw(0, 0), stride_ * 2, width, height, rgb555};
  }

  const TTextTarget& Target() const { return target_; }
  // Coordinates are those of the target, and the guard may be read too: x from -24 to width + 23,
  // y likewise. Nothing checks the range.
  uint16_t At(int32_t x, int32_t y) const {
    return pixels_[size_t(y + kBand) * size_t(stride_) + size_t(x + kBand)];
  }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  bool GuardIntact() const {
    for (int32_t y = -kBand; y < height_ + kBand; ++y) {
      for (int32_t x = -kBand; x < width_ + kBand; ++x) {
        const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
        if (!inside && At(x, y) != kGuard) return false;
      }
    }
    return true;
  }

  // Positions are in target coordinates and come from the inner part only, so two results can be
  // compared or subtracted when the text was drawn at the same origin.
  std::set<std::pair<int32_t, int32_t>> Pixels(uint16_t value) const {
    std::set<std::pair<int32_t, int32_t>> found;
    for (int32_t y = 0; y < height_; ++y) {
      for (int32_t x = 0; x < width_; ++x) {
        if (At(x, y) == value) found.emplace(x, y);
      }
    }
    return found;
  }

  // Hands over the target's own pointer and pitch, so the picture starts at pixel (0, 0) and the
  // guard columns are stepped over between rows.
  TPngImage Image() const {
    return ImageFromPixels16(target_.Bits, target_.Pitch, width_, height_, target_.Rgb555);
  }

 private:
  uint16_t& Raw(int32_t x, int32_t y) {
    return pixels_[size_t(y + kBand) * size_t(stride_) + size_t(x + kBand)];
  }

  int32_t width_;
  int32_t height_;
  int32_t stride_;
  std::vector<uint16_t> pixels_;
  TTextTarget target_;
};

// Opaque is left as TTextStyle sets it, which the tests count on to be transparent; a test that
// wants a filled cell sets Opaque and BackColor itself.
TTextStyle Style(const TTextFont& font, TTextColor color = kWhite,
                 TTextCodePage codePage = TTextCodePage::Thai874) {
  TTextStyle style;
  style.Font = font;
  style.Color = color;
  style.CodePage = codePage;
  return style;
}

// The origin is fixed at (4, 4), so the ink of "น" and of "นี" lines up and Minus leaves just what
// the mark added. Text is read as Thai874 whatever it holds, and ink past the 80 by 40 target is
// lost.
std::set<std::pair<int32_t, int32_t>> InkOf(const std::string& text, const TTextFont& font) {
  GuardedPixels pixels(80, 40);
  DrawText(pixels.Target(), 4, 4, text, Style(font));
  return pixels.Pixels(kWhitePixel);
}

// set_difference needs both ranges sorted by the same order, which std::set gives: by x, then by
// y.
std::set<std::pair<int32_t, int32_t>> Minus(const std::set<std::pair<int32_t, int32_t>>& a,
                                            const std::set<std::pair<int32_t, int32_t>>& b) {
  std::set<std::pair<int32_t, int32_t>> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
  return out;
}

// The first is the topmost row, the second the lowest, both inclusive, with y growing downwards.
// Empty ink gives {INT_MAX, INT_MIN}, which would let some comparisons pass for nothing, so
// callers assert that there is ink first.
std::pair<int32_t, int32_t> RowSpan(const std::set<std::pair<int32_t, int32_t>>& ink) {
  int32_t top = INT_MAX;
  int32_t bottom = INT_MIN;
  for (const auto& [x, y] : ink) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  return {top, bottom};
}

}  // namespace

// A point is 1/72 inch, so at 96 dpi 10 points are 13.3 pixels, 12 are 16 and 14 are 18.7. An
// empty text has no width but keeps the height of its font's line.
TEST(TextOutput, SizesFollowWindowsPointsAt96Dpi) {
  const TTextExtent empty10 = MeasureText("", kSize10Bold);
  const TTextExtent empty12 = MeasureText("", kSize12);
  const TTextExtent empty14 = MeasureText("", kSize14);
  EXPECT_EQ(empty10.Width, 0);
  EXPECT_GT(empty10.Height, 13);
  EXPECT_LT(empty10.Height, empty12.Height);
  EXPECT_LT(empty12.Height, empty14.Height);

  // A Chinese character is one em wide: 16 pixels at 12 points.
  EXPECT_EQ(MeasureText(cp950("中文"), kSize12, TTextCodePage::Big5).Width, 32);

  const std::string text = cp874("ชื่อ ABC");
  const TTextExtent at10 = MeasureText(text, kSize10Bold);
  const TTextExtent at14 = MeasureText(text, kSize14);
  EXPECT_GT(at10.Width, 0);
  EXPECT_GT(at14.Width, at10.Width);
  // The height belongs to the font, not to the text: marks above the letters do not make the cell
  // taller.
  EXPECT_EQ(at10.Height, empty10.Height);
  EXPECT_GT(MeasureText(text + "D", kSize12).Width, MeasureText(text, kSize12).Width);
}

TEST(TextOutput, DrawsInTheExactColourInsideItsCellAndAnswersItsWidth) {
  struct Case {
    TTextColor Color;
    bool Rgb555;
    uint16_t Pixel;
  };
  // Channels lose their low bits. Green 192 is 48 in six bits, 48 << 5 = 0x600, and blue 192 is 24
  // = 0x18, together 0x0618; in 555 green is 24, 24 << 5 = 0x300, hence 0x0318. The third case has
  // values that are no multiple of 8 or 4: 0x34 gives 6 and 0x12 gives 4, so 0x3080.
  const Case cases[] = {
      {TextRgb(0, 192, 192), false, 0x0618},   {TextRgb(248, 252, 248), false, 0xFFFF},
      {TextRgb(0x34, 0x12, 0), false, 0x3080}, {TextRgb(0, 192, 192), true, 0x0318},
      {TextRgb(248, 0, 0), true, 0x7C00},
  };
  const std::string text = cp874("ทดสอบ Test");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pixel);
    EXPECT_EQ(TextPixel(c.Color, c.Rgb555), c.Pixel);
    GuardedPixels pixels(200, 40, 0, c.Rgb555);
    TTextStyle style = Style(kSize12, c.Color);
    const int32_t width = DrawText(pixels.Target(), 10, 5, text, style);
    const TTextExtent extent = MeasureText(text, kSize12);
    EXPECT_EQ(width, extent.Width);
    const auto ink = pixels.Pixels(c.Pixel);
    EXPECT_GT(ink.size(), 50u);
    // Monochrome: nothing but the colour and the untouched background.
    EXPECT_EQ(ink.size() + pixels.Pixels(0).size(), size_t(200 * 40));
    // A glyph may reach one pixel past the cell to the left or right, but this text must stay
    // within the cell's rows.
    for (const auto& [x, y] : ink) {
      EXPECT_GE(x, 10 - 1);
      EXPECT_LT(x, 10 + width + 1);
      EXPECT_GE(y, 5);
      EXPECT_LT(y, 5 + extent.Height);
    }
  }
}

TEST(TextOutput, OpaqueBoxFillsTheCellTransparentKeepsTheBackground) {
  const std::string text = cp874("ป้าย");
  const uint16_t red = TextPixel(TextRgb(248, 0, 0), false);
  // Neither the red nor the white pixel value, so a pixel left alone can be told from box and ink.
  const uint16_t grey = 0x528A;
  const TTextExtent extent = MeasureText(text, kSize10Bold);

  GuardedPixels opaque(100, 40, grey);
  TTextStyle style = Style(kSize10Bold);
  style.Opaque = true;
  style.BackColor = TextRgb(248, 0, 0);
  DrawText(opaque.Target(), 20, 6, text, style);
  for (int32_t y = 0; y < opaque.Height(); ++y) {
    for (int32_t x = 0; x < opaque.Width(); ++x) {
      // The cell is half open: it begins at the drawing origin and ends just before origin plus
      // extent. The box must match it exactly, since a pixel outside has to be grey still.
      const bool inBox = x >= 20 && x < 20 + extent.Width && y >= 6 && y < 6 + extent.Height;
      const uint16_t p = opaque.At(x, y);
      if (inBox) {
        EXPECT_TRUE(p == red || p == kWhitePixel) << x << "," << y;
      } else {
        EXPECT_EQ(p, grey) << x << "," << y;
      }
    }
  }
  EXPECT_FALSE(opaque.Pixels(kWhitePixel).empty());

  GuardedPixels clear(100, 40, grey);
  DrawText(clear.Target(), 20, 6, text, Style(kSize10Bold));
  EXPECT_TRUE(clear.Pixels(red).empty());
  // White and grey together make up the 4000 pixels, so no blended or other colour was written.
  EXPECT_EQ(clear.Pixels(kWhitePixel).size() + clear.Pixels(grey).size(), size_t(100 * 40));
}

TEST(TextOutput, ClipsAtEveryEdgeWithoutWritingOutside) {
  const std::string text = cp874("ผู้เล่นที่ชื่อยาว Name");
  const TTextExtent extent = MeasureText(text, kSize14);
  struct Case {
    int32_t X;
    int32_t Y;
    bool SomeVisible;
  };
  // The target is 60 by 30. The fifth case leaves the last 6 columns and 12 rows of the cell in
  // view; the sixth ends the cell 5 pixels left of the target, too far for a glyph's overhang to
  // show. In the INT_MAX cases X plus the line's width does not fit in int32_t, so the clipping
  // has to cope with sums beyond that range.
  const Case cases[] = {
      {-20, 10, true},
      {10, -8, true},
      {60 - 10, 10, true},
      {10, 30 - 12, true},
      {-extent.Width + 6, -extent.Height + 12, true},
      {-extent.Width - 5, 10, false},
      {70, 10, false},
      {10, 40, false},
      {INT_MIN, INT_MIN, false},
      {INT_MAX, INT_MAX, false},
      {INT_MAX - 10, 5, false},
  };
  for (const bool opaque : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << (opaque ? " opaque" : ""));
      GuardedPixels pixels(60, 30);
      TTextStyle style = Style(kSize14);
      style.Opaque = opaque;
      style.BackColor = TextRgb(0, 0, 168);
      DrawText(pixels.Target(), c.X, c.Y, text, style);
      EXPECT_TRUE(pixels.GuardIntact());
      // The target starts as 0 and both text and box colours have nonzero pixels, so fewer zeros
      // than 1800 means something was drawn. A hidden line must leave the count at exactly 1800.
      EXPECT_EQ(pixels.Pixels(0).size() < size_t(60 * 30), c.SomeVisible);
    }
  }
}

// A line cut by the target's right or left edge at any column draws, in what
// is left, exactly the pixels of the whole line: the glyph rows are drawn in
// steps of several pixels, and no step may reach past the cut or lose one.
TEST(TextOutput, ACutLineKeepsThePixelsOfTheWholeLine) {
  const std::string text = cp874("สวัสดี") + "Wm 0123";
  const TTextStyle style = Style(kSize14);
  GuardedPixels whole(200, 30, 0x1111);
  DrawText(whole.Target(), 40, 6, text, style);
  const int32_t width = MeasureText(text, kSize14).Width;
  // Keeps both loops below from running zero or few times and passing without having tested a cut.
  ASSERT_GT(width, 40);
  // The target is as wide as the cut, so its right edge falls inside the line. A stride of 3
  // shares no factor with 2, 4 or 8, so the cuts 41, 44, 47, 50 and on meet steps of such sizes at
  // differing offsets.
  for (int32_t cut = 41; cut < 40 + width; cut += 3) {
    SCOPED_TRACE(testing::Message() << "right edge " << cut);
    GuardedPixels right(cut, 30, 0x1111);
    DrawText(right.Target(), 40, 6, text, style);
    ASSERT_TRUE(right.GuardIntact());
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x < cut; ++x) ASSERT_EQ(right.At(x, y), whole.At(x, y)) << x << "," << y;
  }
  for (int32_t shift = 1; shift < width; shift += 3) {
    SCOPED_TRACE(testing::Message() << "left edge " << shift);
    GuardedPixels left(200, 30, 0x1111);
    // The origin comes to -shift, while the whole line began at 40, so column x here is column x +
    // shift + 40 there. With shift 1, column 0 matches column 41; columns that would map to 200 or
    // more have no counterpart and are not compared.
    DrawText(left.Target(), 40 - shift - 40, 6, text, style);
    ASSERT_TRUE(left.GuardIntact());
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x + shift + 40 < 200; ++x)
        ASSERT_EQ(left.At(x, y), whole.At(x + shift + 40, y)) << x << "," << y;
  }
}

TEST(TextOutput, UnusableTargetsDrawNothingButStillMeasure) {
  std::vector<uint16_t> pixels(10 * 10, 7);
  const std::string text = cp874("ก");
  const int32_t width = MeasureText(text, kSize12).Width;
  // In turn: no pixels, a pitch one byte short of the 20 that ten pixels need, no width, and a
  // negative height. The returned width must not depend on the target, as callers may use it for
  // layout.
  const TTextTarget targets[] = {
      {nullptr, 20, 10, 10, false},
      {pixels.data(), 19, 10, 10, false},
      {pixels.data(), 20, 0, 10, false},
      {pixels.data(), 20, 10, -1, false},
  };
  for (const TTextTarget& target : targets) {
    EXPECT_EQ(DrawText(target, 0, 0, text, Style(kSize12)), width);
  }
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint16_t p) { return p == 7; }));
}

// The tone mark goes above the upper vowel, not through it. What the tone
// adds to "นี" is the tone, what the vowel adds to "น" is the vowel: in every
// column they share the tone lies above the vowel, it reaches at most the
// vowel's top row, and it sits higher than on the bare letter.
TEST(TextOutput, ThaiToneMarksStackAboveUpperVowels) {
  struct Case {
    const char* Letter;
    const char* WithVowel;
    const char* WithTone;
    const char* ToneOnly;
  };
  const Case cases[] = {{"น", "นี", "นี้", "น้"}, {"ท", "ที", "ที่", "ท่"}, {"ป", "ปั", "ปั้", "ป้"}};
  for (const TTextFont& font : {kSize10Bold, kSize12, kSize14}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << Cp874ToUtf8(cp874(c.WithTone)) << " size " << font.Size);
      const auto letter = InkOf(cp874(c.Letter), font);
      // Subtracting the letter's ink leaves the vowel, and subtracting letter and vowel leaves the
      // tone. Pixels where a mark overlaps what is under it drop out of the mark's set.
      const auto vowel = Minus(InkOf(cp874(c.WithVowel), font), letter);
      const auto tone = Minus(InkOf(cp874(c.WithTone), font), InkOf(cp874(c.WithVowel), font));
      const auto bareTone = Minus(InkOf(cp874(c.ToneOnly), font), letter);
      // RowSpan of an empty set would make the row checks below pass or fail for no reason, so
      // missing ink ends the test here.
      ASSERT_FALSE(vowel.empty());
      ASSERT_FALSE(tone.empty());
      ASSERT_FALSE(bareTone.empty());
      for (const auto& [x, y] : tone) {
        for (const auto& [vx, vy] : vowel) {
          if (vx == x) {
            EXPECT_LT(y, vy) << "column " << x;
          }
        }
      }
      // Equal rows are allowed, as the tone's lowest pixel may stand beside the vowel's highest
      // one in another column; in a shared column the loop above demands strictly above.
      EXPECT_LE(RowSpan(tone).second, RowSpan(vowel).first);
      // Smaller y is higher, so the tone over a vowel must end above where it ends on the bare
      // letter. A tone drawn at one fixed height would fail here.
      EXPECT_LT(RowSpan(tone).second, RowSpan(bareTone).second);
      // The marks sit on their letter, not beside it.
      EXPECT_EQ(MeasureText(cp874(c.WithTone), font).Width,
                MeasureText(cp874(c.Letter), font).Width);
    }
  }
}

TEST(TextOutput, Big5TextDrawsWithTheChineseFont) {
  const std::string thaiFont = TextFontFile(kSize12, TTextCodePage::Thai874);
  const std::string chineseFont = TextFontFile(kSize12, TTextCodePage::Big5);
  // Matches by part of the file name, so these checks need the Loma and uming fonts on the machine
  // that runs them.
  EXPECT_NE(thaiFont.find("Loma"), std::string::npos) << thaiFont;
  EXPECT_NE(chineseFont.find("uming"), std::string::npos) << chineseFont;
  EXPECT_NE(TextFontFile(kSize10Bold, TTextCodePage::Thai874).find("Loma-Bold"), std::string::npos);

  const std::string big5 = cp950("中文測試");
  // Four characters of two bytes each; the width check at the end counts on the four.
  ASSERT_EQ(big5.size(), 8u);
  for (const TTextFont& font : {kSize10Bold, kSize12}) {
    GuardedPixels asBig5(120, 30);
    DrawText(asBig5.Target(), 2, 2, big5, Style(font, kWhite, TTextCodePage::Big5));
    GuardedPixels asThai(120, 30);
    // The same bytes read as Thai874 give other characters, so equal ink would mean that the code
    // page was ignored.
    DrawText(asThai.Target(), 2, 2, big5, Style(font));
    const auto ink = asBig5.Pixels(kWhitePixel);
    EXPECT_GT(ink.size(), 80u);
    EXPECT_NE(ink, asThai.Pixels(kWhitePixel));
  }
  // The Chinese font has no bold face: bold strikes each glyph a pixel wider.
  EXPECT_GT(InkOf(big5, kSize10Bold).size(), 0u);
  // One extra pixel for each of the four characters gives the 4, so the widening is part of the
  // measured width and not only of the drawn ink.
  EXPECT_EQ(MeasureText(big5, kSize10Bold, TTextCodePage::Big5).Width,
            MeasureText(big5, TTextFont{10, false}, TTextCodePage::Big5).Width + 4);
}

TEST(TextOutput, AFontInTheGameFontFolderWins) {
  const std::string loma = TextFontFile(kSize12, TTextCodePage::Thai874);
  const std::string text = cp874("ภาษาไทย");
  // Taken before the game folder exists, so this text's line has already been drawn in the system
  // font when the folder appears.
  const auto lomaInk = InkOf(text, kSize12);
  const std::string other = "/usr/share/fonts/truetype/tlwg/Kinnari.ttf";
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(other, bytes));
  {
    ProgramFolder game;
    game.Write("Font\\Mine.TTF", bytes);
    // A file that is no font stands beside the real one and must not spoil the choice.
    game.Write("Font\\readme.txt", "not a font");
    EXPECT_EQ(TextFontFile(kSize12, TTextCodePage::Thai874), game.PathOf("Font/Mine.TTF"));
    // It has no Chinese letters, so Big5 keeps its own font.
    EXPECT_NE(TextFontFile(kSize12, TTextCodePage::Big5).find("uming"), std::string::npos);
    // No bold face in the folder: its regular face is made bold.
    EXPECT_EQ(TextFontFile(kSize10Bold, TTextCodePage::Thai874), game.PathOf("Font/Mine.TTF"));
    // The same text and size were drawn before in the system font, so this also fails if an
    // earlier line or its glyphs are reused after the font has changed.
    EXPECT_NE(InkOf(text, kSize12), lomaInk);
  }
  {
    // The first folder's scope has ended, so this also shows that its font is no longer chosen; a
    // folder with no font in it leaves the system font in place.
    ProgramFolder game;
    game.MakeFolder("font");
    EXPECT_EQ(TextFontFile(kSize12, TTextCodePage::Thai874), loma);
  }
}

TEST(TextOutput, RepeatedTextsAreShapedOnce) {
  const std::string label = cp874("ชาวบ้าน");
  std::vector<uint16_t> pixels(100 * 40);
  const TTextTarget target{pixels.data(), 200, 100, 40, false};
  // Fills the caches first, so that the counts taken next do not depend on which tests ran before.
  DrawText(target, 0, 0, label, Style(kSize10Bold));
  const TTextCacheStats before = TextCacheStats();
  for (int frame = 0; frame < 5; ++frame) {
    // The x changes with the frame, so a line must be found again wherever it is drawn. Five
    // rounds of one draw and one measure give the 10 reuses expected below, which means both calls
    // share the cached line.
    DrawText(target, frame, 0, label, Style(kSize10Bold));
    MeasureText(label, kSize10Bold);
  }
  TTextCacheStats after = TextCacheStats();
  EXPECT_EQ(after.Shaped, before.Shaped);
  EXPECT_EQ(after.Reused, before.Reused + 10);
  EXPECT_EQ(after.GlyphsRendered, before.GlyphsRendered);

  // Another size, another code page or another text is a line of its own.
  DrawText(target, 0, 0, label, Style(kSize12));
  DrawText(target, 0, 0, label, Style(kSize10Bold, kWhite, TTextCodePage::Big5));
  DrawText(target, 0, 0, label + "x", Style(kSize10Bold));
  // Three draws, three new lines. The counts hold only while no earlier call in the same process
  // has used these same combinations, so keep this label out of other tests.
  EXPECT_EQ(TextCacheStats().Shaped, after.Shaped + 3);

  // Called with true, this drops the shaped lines but keeps the rendered glyphs: the next draw
  // shapes once more and renders nothing.
  ClearTextCaches(true);
  after = TextCacheStats();
  DrawText(target, 0, 0, label, Style(kSize10Bold));
  EXPECT_EQ(TextCacheStats().Shaped, after.Shaped + 1);
  EXPECT_EQ(TextCacheStats().GlyphsRendered, after.GlyphsRendered);
}

// The three sizes of one Thai sentence against tests/platform/golden/
// thai_sizes.png. To accept a deliberate change of the drawing, run the test
// with CLIENT_UPDATE_GOLDEN=1 or --update_expected, look at the new picture
// and check it in.
TEST(TextOutputGolden, ThaiSentenceInEachSize) {
  const std::string sentence = cp874("สวัสดีครับ ยินดีต้อนรับสู่โลกของเรา");
  const TTextFont fonts[] = {kSize10Bold, kSize12, kSize14};
  int32_t width = 0;
  // Two pixels above and two below the lines; the 8 added to the width are 4 on either side,
  // matching the origin (4, 2) of the first line.
  int32_t height = 4;
  for (const TTextFont& font : fonts) {
    const TTextExtent extent = MeasureText(sentence, font);
    width = std::max(width, extent.Width + 8);
    height += extent.Height;
  }
  GuardedPixels pixels(width, height, 0x0841);
  int32_t y = 2;
  for (const TTextFont& font : fonts) {
    TTextStyle style = Style(font, TextRgb(248, 252, 0));
    // Only the middle line gets a filled cell, so one picture covers both ways of drawing.
    style.Opaque = font.Size == 12;
    style.BackColor = TextRgb(0, 0, 168);
    DrawText(pixels.Target(), 4, y, sentence, style);
    y += MeasureText(sentence, font).Height;
  }
  // Comes before the golden step, so a drawing that writes outside its target cannot be stored as
  // the expected picture.
  ASSERT_TRUE(pixels.GuardIntact());
  const TPngImage drawn = pixels.Image();
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/platform/golden/thai_sizes.png";
  // A true answer means the picture was written rather than compared; the test then reports itself
  // skipped, not passed.
  if (UpdateOrCompareGolden(drawn, golden)) GTEST_SKIP() << "wrote " << golden;
}

// Lines whose letters reach outside their cell (a mark with no letter under
// it hangs left of the line's start, stacked marks and tails go above and
// below, a bold letter's last column past the line's width), each over an
// opaque cell, against tests/platform/golden/text_outside_cell.png; then the
// same lines cut by a target's top, bottom, left and right edges and its
// corners draw, in what is left, exactly the pixels of the whole line.
TEST(TextOutputGolden, LettersOutsideTheirCellAndCutAtEachEdge) {
  struct Line {
    std::string Text;
    TTextFont Font;
    TTextCodePage CodePage;
  };
  const Line lines[] = {
      {cp874("่้กข ญฎฏฐฤ ปั้ปี่ฟื้ ฝุ่น"), kSize10Bold, TTextCodePage::Thai874},
      {cp874("ำญี่ปุ่น jgyQ_f ฎฏ"), kSize12, TTextCodePage::Thai874},
      {cp874("๊ฟ้ปุ๋ย Wjf|"), kSize14, TTextCodePage::Thai874},
      {cp950("中文字體 jy"), kSize12, TTextCodePage::Big5},
  };
  constexpr int32_t kLeft = 12;
  // Room between cells for marks and tails. Half of it, 7 rows, goes to the line above and half to
  // the line below when the windows are cut, so ink reaching further than 7 rows from its cell
  // would turn up in a neighbour's window and fail the comparison.
  constexpr int32_t kGap = 14;
  int32_t width = 0;
  int32_t height = kGap;
  for (const Line& line : lines) {
    const TTextExtent extent = MeasureText(line.Text, line.Font, line.CodePage);
    width = std::max(width, kLeft + extent.Width + kLeft);
    height += extent.Height + kGap;
  }
  const uint16_t background = 0x0841;
  GuardedPixels whole(width, height, background);
  struct Placed {
    int32_t X, Y;
    TTextExtent Extent;
  };
  std::vector<Placed> placed;
  size_t outside = 0;
  int32_t y = kGap;
  for (const Line& line : lines) {
    TTextStyle style = Style(line.Font, TextRgb(248, 252, 0), line.CodePage);
    style.Opaque = true;
    style.BackColor = TextRgb(0, 0, 168);
    DrawText(whole.Target(), kLeft, y, line.Text, style);
    const TTextExtent extent = MeasureText(line.Text, line.Font, line.CodePage);
    placed.push_back(Placed{kLeft, y, extent});
    // Looks for ink near this line but outside its cell. The total only has to be above zero: it
    // proves that the chosen texts do overhang, without which the cuts below would test less than
    // they claim.
    for (const auto& [px, py] : whole.Pixels(TextPixel(style.Color, false))) {
      const bool inCell =
          px >= kLeft && px < kLeft + extent.Width && py >= y && py < y + extent.Height;
      if (!inCell && py > y - kGap && py < y + extent.Height + kGap) ++outside;
    }
    y += extent.Height + kGap;
  }
  ASSERT_TRUE(whole.GuardIntact());
  EXPECT_GT(outside, 0u) << "no letter reaches outside its cell";
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/platform/golden/text_outside_cell.png";
  // When the picture is written, the skip leaves the test here and the window checks do not run;
  // they need a run that compares.
  if (UpdateOrCompareGolden(whole.Image(), golden)) GTEST_SKIP() << "wrote " << golden;

  for (size_t i = 0; i < std::size(lines); ++i) {
    const Line& line = lines[i];
    const Placed& at = placed[i];
    TTextStyle style = Style(line.Font, TextRgb(248, 252, 0), line.CodePage);
    style.Opaque = true;
    style.BackColor = TextRgb(0, 0, 168);
    // Windows of the whole picture, each as a target of its own; every edge
    // of a window crosses the line somewhere, one edge or two at a time.
    struct Window {
      int32_t Left, Top, Right, Bottom;
    };
    std::vector<Window> windows;
    // Neighbouring lines' bands meet without overlapping: one ends 7 rows below its cell, where
    // the next, 14 rows further down, begins 7 rows above its own.
    const int32_t top = at.Y - kGap / 2;
    const int32_t bottom = at.Y + at.Extent.Height + kGap / 2;
    // Runs from 3 rows above the cell to 2 below, so overhanging marks are cut too. Row cut is the
    // first row of one window and the last of the other, and both stay at least 5 rows high.
    for (int32_t cut = at.Y - 3; cut < at.Y + at.Extent.Height + 3; cut += 2) {
      windows.push_back({0, cut, width, bottom});
      windows.push_back({0, top, width, cut + 1});
    }
    for (int32_t cut = at.X - 3; cut < at.X + at.Extent.Width + 3; cut += 5) {
      windows.push_back({cut, top, width, bottom});
      windows.push_back({0, top, cut + 1, bottom});
    }
    const int32_t midX = at.X + at.Extent.Width / 2;
    const int32_t midY = at.Y + at.Extent.Height / 2;
    windows.push_back({0, top, midX, midY});
    windows.push_back({midX, top, width, midY});
    windows.push_back({0, midY, midX, bottom});
    windows.push_back({midX, midY, width, bottom});
    // Six by four pixels in the middle of the line, smaller than the cell in both directions, so
    // the line runs past it on all four sides.
    windows.push_back({midX - 3, midY - 2, midX + 3, midY + 2});
    for (const Window& w : windows) {
      SCOPED_TRACE(testing::Message() << "line " << i << " window " << w.Left << "," << w.Top
                                      << " to " << w.Right << "," << w.Bottom);
      // The window's pixels before the line was drawn are the background.
      GuardedPixels cut(w.Right - w.Left, w.Bottom - w.Top, background);
      // Moves the line's origin into the window's coordinates, often below zero: a line at x 12
      // seen from a window starting at 50 is drawn at -38.
      DrawText(cut.Target(), at.X - w.Left, at.Y - w.Top, line.Text, style);
      ASSERT_TRUE(cut.GuardIntact());
      for (int32_t cy = 0; cy < cut.Height(); ++cy) {
        for (int32_t cx = 0; cx < cut.Width(); ++cx) {
          // Window position plus its left and top corner gives the place in the whole picture. The
          // first difference ends the test, which spares a flood of messages from one wrong glyph.
          ASSERT_EQ(cut.At(cx, cy), whole.At(cx + w.Left, cy + w.Top)) << cx << "," << cy;
        }
      }
    }
  }
}
