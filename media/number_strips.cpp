/*
 * Turns numbers and text into one source cell and one destination rectangle per character, and
 * hands each pair to Blit. The load functions fill the picture indexes and need the picture store
 * to exist; while an index is negative, Blit draws nothing. Characters are tested against the
 * screen one by one, so a run that is partly outside still shows the rest.
 */
#include "media/number_strips.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "media/picture_store.h"
#include "platform/types.h"

std::array<int32_t, NumberStripCount> NumberPictures{-1, -1, -1, -1, -1, -1, -1,
                                                     -1, -1, -1, -1, -1, -1};
std::array<int32_t, 6> WordPictures{-1, -1, -1, -1, -1, -1};

namespace {

constexpr int32_t ScreenRight = 800;
constexpr int32_t ScreenBottom = 600;

struct TStrip {
  const char* Name;
  int32_t Width;
  int32_t Height;
  int32_t Step;  // from one digit's cell to the next
};

// The position in this table is both the Strip argument and the index into NumberPictures, so
// reordering rows changes what callers draw.
constexpr std::array<TStrip, NumberStripCount> Strips{{
    {"Number_sr", 16, 17, 16},
    {"Number_sw", 16, 17, 16},
    {"Number_sb", 16, 17, 16},
    {"Number_LB", 26, 35, 26},
    {"Number_LR", 26, 35, 26},
    {"Number_MR", 12, 15, 12},
    {"Number_MW", 12, 15, 12},
    {"Number_MB", 12, 15, 12},
    {"Number_MR1", 20, 28, 20},
    {"Number_MR2", 10, 12, 11},
    {"Number_MW2", 10, 12, 11},
    {"Number_MB2", 10, 12, 11},
    {"Number_LY", 26, 35, 26},
}};

struct TDigitSize {
  int32_t Width;
  int32_t Height;
  int32_t CentreStep;  // added to the centring offset per digit
};

// Sizes 7 to 9 move the number by its whole width: it ends at X.
constexpr std::array<TDigitSize, NumberSizeCount> DigitSizes{{
    {4, 6, 2},
    {8, 10, 4},
    {12, 14, 6},
    {16, 17, 8},
    {20, 27, 10},
    {26, 35, 13},
    {32, 41, 16},
    {12, 15, 12},
    {20, 28, 20},
    {10, 12, 10},
}};

constexpr std::array<const char*, 6> WordNames{"Word_LR", "Word_SR", "Word_LD",
                                               "Word_SD", "Word_LB", "Word_SB"};

constexpr int32_t CapitalWidth = 27, CapitalHeight = 36;
constexpr int32_t SmallWidth = 24, SmallHeight = 39;

// The 64-bit parameters keep the sums from wrapping for extreme 32-bit coordinates. An empty size
// is refused, which also drops letters whose side Scaled made 0.
bool OnScreen(int64_t left, int64_t top, int64_t width, int64_t height) {
  return width > 0 && height > 0 && left >= 0 && top >= 0 && left + width <= ScreenRight &&
         top + height <= ScreenBottom;
}

void Blit(int32_t picture, const TRect& dest, const TRect& source, bool software) {
  if (!PicDB || picture < 0) return;
  if (software)
    PicDB->DrawScaledColorKey(picture, dest, source);
  else
    PicDB->DrawStretch(picture, dest, source, true, 0);
}

// A scaled cell side, rounded half to even; 0 when it cannot be on screen.
int32_t Scaled(int32_t side, float scale) {
  // At scale 0.5 a side of 27 becomes 13.5 and then 14. The range is tested before the conversion
  // because a double too large for int32_t has no defined result; a NaN fails the test as well.
  const double size = std::nearbyint(double(side) * double(scale));
  return size > 0 && size <= ScreenRight ? int32_t(size) : 0;
}

}  // namespace

void LoadNumberPictures() {
  if (!PicDB) return;
  for (size_t i = 0; i < Strips.size(); ++i) NumberPictures[i] = PicDB->GetIndex(Strips[i].Name);
}

void LoadWordPictures() {
  if (!PicDB) return;
  for (size_t i = 0; i < WordNames.size(); ++i) WordPictures[i] = PicDB->GetIndex(WordNames[i]);
}

void DrawNumberEndingAt(int32_t X, int32_t Y, int32_t Value, uint8_t Strip, uint8_t Size,
                        int32_t DigitWidth) {
  // With X 100, DigitWidth 16 and Value 123 the run starts at 68, and in size 3 its digits stand
  // at 68, 84 and 100. DigitWidth has to equal the width of Size for this, since DrawNumber
  // advances by its own table.
  const auto digits = int32_t(std::to_string(std::llabs(int64_t{Value})).size());
  DrawNumber(X - DigitWidth * (digits - 1), Y, Value, Strip, Size, false, false);
}

void DrawNumber(int32_t X, int32_t Y, int32_t Value, uint8_t Strip, uint8_t Size, bool Centre,
                bool Software) {
  if (Strip >= NumberStripCount || Size >= NumberSizeCount) return;
  // Widening first gives the lowest int32_t a positive counterpart.
  const std::string digits = std::to_string(std::llabs(int64_t{Value}));
  const TStrip& strip = Strips[Strip];
  const TDigitSize& size = DigitSizes[Size];
  // Three digits in size 3 shift left by 24, half of their 48 pixels.
  const int64_t offset = Centre ? int64_t(digits.size()) * size.CentreStep : 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    const int64_t left = int64_t{X} + int64_t(i) * size.Width - offset;
    if (!OnScreen(left, Y, size.Width, size.Height)) continue;
    const int32_t d = digits[i] - '0';
    const TRect dest{int32_t(left), Y, int32_t(left) + size.Width, Y + size.Height};
    // Cells may lie further apart than they are wide: with width 10 and step 11, digit 3 is
    // columns 33 to 43.
    const TRect source{strip.Step * d, 0, strip.Step * d + strip.Width, strip.Height};
    Blit(NumberPictures[Strip], dest, source, Software);
  }
}

void DrawLetterText(int32_t X, int32_t Y, const std::string& Text, uint8_t Colour, float Scale,
                    int32_t StepX, int32_t StepY, bool Centre, bool Software) {
  // Colour + 1 must also be a valid index, as the small letters are read from there.
  if (size_t(Colour) + 1 >= WordPictures.size()) return;
  const int32_t capitalW = Scaled(CapitalWidth, Scale), capitalH = Scaled(CapitalHeight, Scale);
  const int32_t smallW = Scaled(SmallWidth, Scale), smallH = Scaled(SmallHeight, Scale);

  struct TPlaced {
    int64_t Left, Top;
    int32_t Width, Height, Picture;
    TRect Source;
  };
  // Letters are collected before drawing because centring needs the total advance, known only
  // after the last character.
  std::vector<TPlaced> placed;
  int64_t dx = 0, dy = 0;
  for (const char ch : Text) {
    if (ch >= 'A' && ch <= 'Z') {
      const int32_t top = CapitalHeight * (ch - 'A');
      placed.push_back({X + dx, Y + dy, capitalW, capitalH, WordPictures[Colour],
                        TRect{0, top, CapitalWidth, top + CapitalHeight}});
    } else if (ch >= 'a' && ch <= 'z') {
      const int32_t top = SmallHeight * (ch - 'a');
      placed.push_back({X + dx, Y + dy, smallW, smallH, WordPictures[size_t(Colour) + 1],
                        TRect{0, top, SmallWidth, top + SmallHeight}});
    }
    // Runs for every char of Text, so a space leaves a gap, and a character stored in several
    // bytes leaves one gap per byte.
    dx += StepX;
    dy += StepY;
  }
  const int64_t shiftX = Centre ? -dx / 2 : 0, shiftY = Centre ? -dy / 2 : 0;
  // Drawing from last to first puts earlier letters on top where a step smaller than the letter
  // makes them overlap.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    const int64_t left = it->Left + shiftX, top = it->Top + shiftY;
    if (!OnScreen(left, top, it->Width, it->Height)) continue;
    const TRect dest{int32_t(left), int32_t(top), int32_t(left) + it->Width,
                     int32_t(top) + it->Height};
    Blit(it->Picture, dest, it->Source, Software);
  }
}
