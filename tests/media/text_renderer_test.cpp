/*
 * Checks text drawing by rendering onto a back surface and comparing pixels, the returned end
 * position and the cache of wrapped lines. The fixture builds a form with a surface, a word
 * breaker and the global TextRenderer, and takes them down again after each test. Most tests fill
 * the surface with one background colour, draw through Out, and collect the pixels that differ or
 * that carry a given colour. The cache lives in the renderer and outlasts single draws, so within
 * a test an earlier draw can decide the lines of a later one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/main_window.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/text_output.h"
#include "platform/thai_break.h"

namespace {

// Has to differ from each colour the tests draw, because Changed recognises drawn pixels only by
// their not having this value.
constexpr uint16_t Background = 0x1863;
constexpr uint16_t White = 0xFFFF;
constexpr TTextFont Font10{10, true};

// Gives the surface value a text colour ends up as, after the same mapping the renderer is
// expected to use. White maps to 248, 252, 248 and comes out as 0xFFFF again, which is why tests
// can search for White directly.
uint16_t PixelOf(uint16_t colourValue) {
  return TextPixel(MapTextColor(colourValue), false);
}

int32_t Width10(const std::string& text) {
  return MeasureText(text, Font10).Width;
}

using PixelSet = std::set<std::pair<int32_t, int32_t>>;

// Form1 is set first and cleared last, since it points at a member that dies with the fixture. The
// surface is initialized before the text system gets it, and the text system is freed before the
// break handle is closed.
class TextRenderer_ : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1 = &form_;
    form_.DXDraw1->Initialize();
    form_.BreakHandle = InitTEBreak();
    InitTextSystem(*form_.DXDraw1);
    ASSERT_TRUE(TextRenderer);
    Back().Fill(Background);
  }
  void TearDown() override {
    FreeTextSystem();
    CloseTEBreak(form_.BreakHandle);
    form_.BreakHandle = nullptr;
    Form1 = nullptr;
  }

  TDirectDrawSurface& Back() { return *form_.DXDraw1->Surface(); }
  // Draws in size 10 on the back surface and returns the end position, which the renderer hands
  // back through its last parameter.
  TPoint Out(int32_t x, int32_t y, int32_t style, uint16_t fore, uint16_t back, int32_t maxWidth,
             int32_t lineHeight, const std::string& text) {
    TPoint end;
    TextRenderer->TextOut(x, y, style, fore, back, maxWidth, lineHeight, text, &Back(), 1, end);
    return end;
  }
  // The pixels of a value inside a rectangle of the back surface.
  PixelSet PixelsOf(uint16_t value, const TRect& area) {
    PixelSet found;
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x)
        if (Back().Pixel(x, y) == value) found.insert({x, y});
    return found;
  }
  PixelSet Changed(const TRect& area) {
    PixelSet found;
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x)
        if (Back().Pixel(x, y) != Background) found.insert({x, y});
    return found;
  }

  TForm1 form_;
};

const TRect Screen{0, 0, 800, 600};

TEST(TextColours, EveryListedValueAndAnyOtherMapAsTheTableSays) {
  struct Case {
    uint16_t value;
    uint8_t r, g, b;
  };
  // Most rows widen the 5-6-5 bits, but some do not: 0xC618 loses its red part, and 0xFD55 gives
  // the same grey as 0xAD55. The last three rows are values outside the table, where the low byte
  // becomes red, the high byte green, and blue is 0: 0x1234 gives 0x34, 0x12, 0.
  const Case cases[] = {
      {0x0000, 0, 0, 0},       {0x0015, 0, 0, 168},     {0x001F, 0, 0, 248},
      {0x0540, 0, 168, 0},     {0x0575, 0, 172, 168},   {0x07E0, 0, 252, 0},
      {0x07FE, 0, 252, 248},   {0x07FF, 0, 252, 248},   {0x0841, 8, 8, 8},
      {0x528A, 80, 80, 80},    {0x8410, 128, 128, 128}, {0xA800, 168, 0, 0},
      {0xA815, 168, 0, 168},   {0xAAA0, 168, 84, 0},    {0xAD55, 168, 168, 168},
      {0xAD60, 168, 172, 0},   {0xC618, 0, 192, 192},   {0xF800, 248, 0, 0},
      {0xF81F, 248, 0, 248},   {0xFC00, 248, 128, 0},   {0xFD55, 168, 168, 168},
      {0xFE04, 248, 192, 32},  {0xFFE0, 248, 252, 0},   {0xFFFF, 248, 252, 248},
      {0x1234, 0x34, 0x12, 0}, {0x0001, 1, 0, 0},       {0xFFFE, 0xFE, 0xFF, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(MapTextColor(c.value), TextRgb(c.r, c.g, c.b));
  }
}

// Equal sets mean that no pixel of a blended shade appears, so the glyph edges are not smoothed.
// The pixel comparisons in the other tests depend on this.
TEST_F(TextRenderer_, DrawsInTheMappedColourOnly) {
  for (const uint16_t fore : {uint16_t(0xC618), uint16_t(0x1234), uint16_t(0xFD55)}) {
    SCOPED_TRACE(fore);
    Back().Fill(Background);
    Out(10, 10, 1, fore, 0, 400, 20, "Colour");
    const PixelSet changed = Changed(Screen);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(PixelsOf(PixelOf(fore), Screen), changed);
  }
}

TEST_F(TextRenderer_, BackColourFillsTheCellZeroDrawsOver) {
  const std::string text = "Box";
  const int32_t height = MeasureText(text, Font10).Height;
  const TRect cell{20, 30, 20 + Width10(text), 30 + height};
  Out(20, 30, 1, White, 0x0015, 400, 20, text);
  // Box and glyph pixels together add up to the area of the measured cell, so the cell has no
  // gaps. The box takes the height of the text, not the line height of 20.
  EXPECT_EQ(PixelsOf(PixelOf(0x0015), Screen).size() + PixelsOf(White, Screen).size(),
            size_t((cell.Right - cell.Left) * (cell.Bottom - cell.Top)));
  EXPECT_EQ(Changed(Screen), Changed(cell));

  Back().Fill(Background);
  Out(20, 30, 1, White, 0, 400, 20, text);
  EXPECT_EQ(Changed(Screen), PixelsOf(White, Screen));
}

// Whether a text wraps depends on its length at 8 pixels a byte, not on its measured width: 12 * 8
// = 96 fits in 96 but not in 95. A text that fits stays on its line and leaves the cache alone. A
// wrapped one drops the space at the break and ends one line height below its last line, at 100 +
// 2 * 20 = 140.
TEST_F(TextRenderer_, TwelveBytesFitNinetySixButWrapAtNinetyFive) {
  const std::string text = "abcdef ghijk";
  ASSERT_EQ(text.size(), 12u);

  EXPECT_EQ(Out(50, 100, 1, White, 0, 96, 20, text), (TPoint{50 + Width10(text), 100}));
  EXPECT_TRUE(TextRenderer->WrapCache.empty());
  const int32_t height = MeasureText(text, Font10).Height;
  EXPECT_TRUE(Changed(TRect{0, 100 + height, 800, 600}).empty());

  Back().Fill(Background);
  const TPoint end = Out(50, 100, 1, White, 0, 95, 20, text);
  ASSERT_EQ(TextRenderer->WrapCache.size(), 1u);
  const TWrapEntry& entry = TextRenderer->WrapCache[0];
  EXPECT_EQ(end, (TPoint{50 + Width10("ghijk"), 140}));
  EXPECT_EQ(entry.Key, text);
  EXPECT_EQ(entry.Lines[0], "abcdef");
  EXPECT_EQ(entry.Lines[1], "ghijk");
  EXPECT_EQ(entry.Lines[2], "");
  EXPECT_FALSE(Changed(TRect{0, 120 + height / 2, 800, 600}).empty());
}

// The cache key is the text alone. At width 200 a line holds 25 bytes, at 400 it would hold 50,
// enough for these 80 bytes in two lines and an end at 10 + 2 * 20 = 50. The first end lies below
// 50, so getting the same end again shows that the old lines were used. Colours and line height do
// not make a new entry either.
TEST_F(TextRenderer_, ATextKeepsTheLinesOfItsFirstWrapping) {
  const std::string text =
      "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
  const TPoint first = Out(10, 10, 1, White, 0, 200, 20, text);
  const PixelSet firstPicture = Changed(Screen);
  ASSERT_EQ(TextRenderer->WrapCache.size(), 1u);
  const auto lines = TextRenderer->WrapCache[0].Lines;
  EXPECT_GT(first.Y, 50);

  Back().Fill(Background);
  const TPoint second = Out(10, 10, 1, White, 0, 400, 20, text);
  EXPECT_EQ(second, first);
  EXPECT_EQ(Changed(Screen), firstPicture);
  ASSERT_EQ(TextRenderer->WrapCache.size(), 1u);
  EXPECT_EQ(TextRenderer->WrapCache[0].Lines, lines);

  Out(10, 10, 1, 0xF800, 0x0015, 200, 16, text);
  EXPECT_EQ(TextRenderer->WrapCache.size(), 1u);
}

TEST_F(TextRenderer_, StyleTwoAddsABlackShadowOnePixelRightAndDown) {
  const std::string text = "Shadow";
  for (const bool wrapped : {false, true}) {
    SCOPED_TRACE(wrapped);
    // Six bytes need 48 pixels, so a width of 40 sends the word down the wrapping path and 400
    // does not. Both paths have to treat styles alike.
    const int32_t maxWidth = wrapped ? 40 : 400;
    Back().Fill(Background);
    Out(30, 40, 1, White, 0, maxWidth, 20, text);
    const PixelSet plain = Changed(Screen);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(PixelsOf(White, Screen), plain);

    for (const int32_t style : {0, 3}) {
      Back().Fill(Background);
      Out(30, 40, style, White, 0, maxWidth, 20, text);
      EXPECT_EQ(Changed(Screen), plain) << "style " << style;
    }

    Back().Fill(Background);
    Out(30, 40, 2, White, 0, maxWidth, 20, text);
    const uint16_t black = TextPixel(TextRgb(0, 0, 0), false);
    // Where a glyph and its shadow overlap, the glyph wins, so White is tested before the shadow
    // offset.
    for (int32_t y = 30; y < 100; ++y)
      for (int32_t x = 20; x < 120; ++x) {
        uint16_t expected = Background;
        if (plain.count({x, y}))
          expected = White;
        else if (plain.count({x - 1, y - 1}))
          expected = black;
        ASSERT_EQ(Back().Pixel(x, y), expected) << x << "," << y;
      }
  }
}

// With wrapping, Y moves on by one line height per line, here 100 + 3 * 20; an unwrapped text
// keeps its starting Y. X follows the last line, not the widest one. An empty text ends where it
// starts, even with a negative width.
TEST_F(TextRenderer_, EndPosFollowsTheLastLineDrawn) {
  EXPECT_EQ(Out(40, 100, 1, White, 0, 80, 20, "first\rsecond\rthird"),
            (TPoint{40 + Width10("third"), 160}));
  EXPECT_EQ(Out(40, 100, 1, White, 0, 400, 20, "single"), (TPoint{40 + Width10("single"), 100}));
  EXPECT_EQ(Out(40, 100, 1, White, 0, -1, 20, ""), (TPoint{40, 100}));
}

// Drawing stops at the first empty line, so Y advances by a single line height of 30, although the
// cache still holds "third" behind the gap. Two carriage returns in a row therefore hide what
// follows them.
TEST_F(TextRenderer_, AnEmptyLineEndsTheText) {
  const int32_t height = MeasureText("first", Font10).Height;
  EXPECT_EQ(Out(40, 100, 1, White, 0, 80, 30, "first\r\rthird"),
            (TPoint{40 + Width10("first"), 130}));
  EXPECT_FALSE(Changed(TRect{0, 100, 800, 100 + height}).empty());
  EXPECT_TRUE(Changed(TRect{0, 100 + height, 800, 600}).empty());
  const TWrapEntry& entry = TextRenderer->WrapCache.at(0);
  EXPECT_EQ(entry.Lines[1], "");
  EXPECT_EQ(entry.Lines[2], "third");
}

// At a line height of 12 the box of the second line reaches into the descenders of the first. The
// glyph pixels found when the first line is drawn alone must still be there, so a box may not be
// painted over glyphs already drawn.
TEST_F(TextRenderer_, BoxesOfCloseLinesLeaveTheLineAboveReadable) {
  const std::string above = "gjpqy";
  Out(40, 100, 1, White, 0x0015, 400, 12, above);
  const PixelSet alone = PixelsOf(White, Screen);
  ASSERT_FALSE(alone.empty());

  // The joined text has 11 bytes, 88 pixels by the byte rule, so it wraps at 80.
  Back().Fill(Background);
  Out(40, 100, 1, White, 0x0015, 80, 12, above + "\rAbove");
  const PixelSet both = PixelsOf(White, Screen);
  for (const auto& p : alone) EXPECT_TRUE(both.count(p)) << p.first << "," << p.second;

  const int32_t height = MeasureText(above, Font10).Height;
  const int32_t right = 40 + std::max(Width10(above), Width10("Above"));
  for (int32_t y = 100; y < 112 + height; ++y)
    for (int32_t x = 40; x < 40 + std::min(Width10(above), Width10("Above")); ++x)
      EXPECT_NE(Back().Pixel(x, y), Background) << x << "," << y;
  EXPECT_TRUE(Changed(TRect{right, 0, 800, 600}).empty());

  // Without a box the lines simply lie over each other.
  for (const int32_t style : {1, 2}) {
    // Two separate draws set the pattern for the wrapped one. With style 2 the shadow of the
    // second line may cover white pixels of the first, so the white sets match only if the lines
    // overlap in the same order as in two calls.
    Back().Fill(Background);
    Out(40, 100, style, White, 0, 400, 4, above);
    Out(40, 104, style, White, 0, 400, 4, "Above");
    const PixelSet single = Changed(Screen), singleWhite = PixelsOf(White, Screen);
    Back().Fill(Background);
    Out(40, 100, style, White, 0, 80, 4, above + "\rAbove");
    EXPECT_EQ(Changed(Screen), single) << "style " << style;
    EXPECT_EQ(PixelsOf(White, Screen), singleWhite) << "style " << style;
  }
}

TEST_F(TextRenderer_, TheThaiBreakerWrapsBetweenWords) {
  const std::vector<std::string> words = {cp874("สวัสดี"), cp874("ครับ"),   " ",
                                          cp874("ยินดี"),  cp874("ต้อนรับ"), cp874("สู่"),
                                          cp874("โลก"),  cp874("ของ"),   cp874("เรา")};
  std::string sentence;
  // Byte offsets at which a line may end. Code page 874 uses one byte per Thai character, so these
  // offsets also count characters.
  std::set<size_t> boundaries = {0};
  for (const std::string& word : words) {
    sentence += word;
    boundaries.insert(sentence.size());
  }
  if (!form_.BreakHandle) GTEST_SKIP() << "libthai has no dictionary here";
  const TPoint end = Out(0, 0, 1, White, 0, 80, 20, sentence);
  ASSERT_EQ(TextRenderer->WrapCache.size(), 1u);
  size_t pos = 0;
  int32_t lines = 0;
  // Lines is a fixed-size list, and the first empty entry marks its end. Spaces are skipped ahead
  // of each line because wrapping drops them at a break. A width of 80 allows 10 bytes a line, and
  // after the last line the whole sentence must have been used up.
  for (const std::string& line : TextRenderer->WrapCache[0].Lines) {
    if (line.empty()) break;
    ++lines;
    while (pos < sentence.size() && sentence[pos] == ' ') ++pos;
    EXPECT_LE(line.size(), 10u);
    ASSERT_EQ(sentence.compare(pos, line.size(), line), 0) << lines;
    pos += line.size();
    EXPECT_TRUE(boundaries.count(pos)) << "line " << lines << " ends inside a word";
  }
  EXPECT_EQ(pos, sentence.size());
  EXPECT_GT(lines, 1);
  EXPECT_EQ(end.Y, 20 * lines);
}

// At most 31 lines of a text are drawn: 31 * 10 = 310, with "line30" as the last, and the other
// nine are dropped. The second text would need about 60 lines of 50 bytes and stops at the same
// limit, yet its key keeps all 3000 bytes.
TEST_F(TextRenderer_, StaysInsideTheCacheLimits) {
  std::string many;
  for (int32_t i = 0; i < 40; ++i) many += (i ? "\rline" : "line") + std::to_string(i);
  EXPECT_EQ(Out(0, 0, 1, White, 0, 80, 10, many).Y, 310);
  EXPECT_EQ(TextRenderer->WrapCache[0].Lines[30], "line30");

  std::string huge;
  while (huge.size() < 3000) huge += "word ";
  const TPoint end = Out(0, 0, 1, White, 0, 400, 10, huge);
  ASSERT_EQ(TextRenderer->WrapCache.size(), 2u);
  EXPECT_EQ(TextRenderer->WrapCache[1].Key, huge);
  EXPECT_EQ(end.Y, 310);

  // Entries are pushed straight into the cache to fill it without drawing. A further text must
  // still be wrapped and drawn while the size stays at the limit, and the second round shows the
  // same for a repeated text.
  while (TextRenderer->WrapCache.size() < WrapCacheEntries) {
    TWrapEntry filler;
    filler.Key = "filler " + std::to_string(TextRenderer->WrapCache.size());
    filler.Lines[0] = "x";
    TextRenderer->WrapCache.push_back(filler);
  }
  for (int32_t round = 0; round < 2; ++round) {
    Back().Fill(Background);
    EXPECT_EQ(Out(40, 100, 1, White, 0, 80, 20, "one more\rtext"),
              (TPoint{40 + Width10("text"), 140}));
    EXPECT_FALSE(Changed(TRect{0, 120, 800, 600}).empty());
    EXPECT_EQ(TextRenderer->WrapCache.size(), WrapCacheEntries);
  }
}

// Sizes 12 and 14 ignore the room given, here 8 pixels, and never touch the cache. Style 2 adds no
// shadow, as the changed pixels are all white. Their weight is whatever the canvas holds: regular
// at first, bold once a size 10 text has been drawn, so the first TextOut12 has to come before the
// call to Out.
TEST_F(TextRenderer_, SizesTwelveAndFourteenDrawOneLineInTheCanvasWeight) {
  const std::string text = "Bigger text that is wider than its room";
  TPoint end;
  TextRenderer->TextOut12(10, 20, 2, White, 0, 8, 5, text, &Back(), 1, end);
  EXPECT_EQ(end, (TPoint{10 + MeasureText(text, TTextFont{12, false}).Width, 20}));
  EXPECT_EQ(Changed(Screen), PixelsOf(White, Screen));
  EXPECT_TRUE(TextRenderer->WrapCache.empty());

  Out(0, 0, 1, White, 0, 400, 20, "x");
  TextRenderer->TextOut12(10, 20, 1, White, 0, 400, 20, text, &Back(), 1, end);
  EXPECT_EQ(end.X, 10 + MeasureText(text, TTextFont{12, true}).Width);
  TextRenderer->TextOut14(10, 20, 1, 0xF800, 0x0015, 400, 20, text, &Back(), 1, end);
  EXPECT_EQ(end, (TPoint{10 + MeasureText(text, TTextFont{14, true}).Width, 20}));
  const int32_t height = MeasureText(text, TTextFont{14, true}).Height;
  EXPECT_EQ(Back().Pixel(10, 20 + height - 1), PixelOf(0x0015));
  EXPECT_FALSE(PixelsOf(PixelOf(0xF800), Screen).empty());
}

// A second InitTextSystem keeps the existing renderer, and a second FreeTextSystem does nothing
// more. Without a surface the layout still runs: 10 bytes need 80 pixels, more than 72, so two
// lines end at 6 + 2 * 20 = 46. The renderer made after freeing starts with an empty cache.
TEST(TextSystem, MadeOnceFreedOnceAndDrawsNothingWithoutAWindow) {
  TDXDraw draw;
  InitTextSystem(draw);
  ASSERT_TRUE(TextRenderer);
  EXPECT_EQ(TextSystemReady, 1);
  Tdq_Chinese* first = TextRenderer.get();
  InitTextSystem(draw);
  EXPECT_EQ(TextRenderer.get(), first);

  TPoint end;
  TextRenderer->TextOut(5, 6, 2, White, 0x0015, 72, 20, "left\rright", nullptr, 1, end);
  EXPECT_EQ(end, (TPoint{5 + Width10("right"), 46}));

  FreeTextSystem();
  EXPECT_FALSE(TextRenderer);
  EXPECT_EQ(TextSystemReady, 0);
  FreeTextSystem();
  InitTextSystem(draw);
  EXPECT_TRUE(TextRenderer);
  EXPECT_TRUE(TextRenderer->WrapCache.empty());
  FreeTextSystem();
}

}  // namespace
