#pragma once
// The renderer of the game's texts on the back surface: code page 874 text
// in the default font, size 10 bold with an optional shadow and wrapping of
// texts too wide for their room, or one line in size 12 or 14. Colours come
// as 16-bit values and are mapped through a fixed table first.
//
// The text goes onto the main window's back surface (Form1->DXDraw1), locked
// for the draw; without a main window, or while its surface cannot be
// locked, nothing is drawn but the end position is still answered.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/emblems.h"
#include "platform/text_output.h"
#include "platform/types.h"

class TDXDraw;
class TDirectDrawSurface;

constexpr size_t WrapCacheEntries = 1001;
constexpr size_t WrapLineSlots = 31;
// The word breaker reads the text from a buffer of this many bytes with its
// terminating zero; a longer text is broken from its first 2,047 bytes.
constexpr size_t WrapBufferBytes = 2048;
// A text is counted at this many pixels a byte against its width: a longer one is broken into
// lines of at most width / WrapPixelsPerByte bytes.
constexpr int32_t WrapPixelsPerByte = 8;

// A wrapped text: Key is the text itself (neither the width nor the colours
// take part), Lines its lines in order; an empty line ends the text.
struct TWrapEntry {
  std::string Key;
  std::array<std::string, WrapLineSlots> Lines;
};

// The canvas colour a 16-bit colour value stands for: the listed values
// give their colours, any other value is taken as a canvas colour as it
// is (low byte red, high byte green, no blue).
TTextColor MapTextColor(uint16_t Value);

class Tdq_Chinese {
 public:
  // Style 2 draws a black shadow one pixel right and down first. A text
  // wider than MaxWidth (at 8 pixels a byte) is wrapped into lines
  // LineHeight apart. BackColor 0 draws over what is there, any other
  // value fills each line's box first. Surface and Flag are not used: the
  // text always goes to the back surface. EndPos: the right end of the
  // last line drawn, and Y moved down by LineHeight for every line of a
  // wrapped text. Text is in code page 874 unless CodePage says Big5.
  void TextOut(int32_t X, int32_t Y, int32_t Style, uint16_t ForeColor, uint16_t BackColor,
               int32_t MaxWidth, int32_t LineHeight, const std::string& Text,
               TDirectDrawSurface* Surface, int32_t Flag, TPoint& EndPos,
               TTextCodePage CodePage = TTextCodePage::Thai874);
  // One line in size 12 or 14, without shadow or wrapping; Style, MaxWidth
  // and LineHeight are not used. The weight is the canvas's: bold once any
  // TextOut has run.
  void TextOut12(int32_t X, int32_t Y, int32_t Style, uint16_t ForeColor, uint16_t BackColor,
                 int32_t MaxWidth, int32_t LineHeight, const std::string& Text,
                 TDirectDrawSurface* Surface, int32_t Flag, TPoint& EndPos);
  void TextOut14(int32_t X, int32_t Y, int32_t Style, uint16_t ForeColor, uint16_t BackColor,
                 int32_t MaxWidth, int32_t LineHeight, const std::string& Text,
                 TDirectDrawSurface* Surface, int32_t Flag, TPoint& EndPos);

  // The wrapped texts, taken in order and kept while the renderer lives; at
  // most WrapCacheEntries. A further text is wrapped anew at every draw.
  std::vector<TWrapEntry> WrapCache;
  // The canvas font's weight, which TextOut leaves bold.
  bool CanvasBold = false;

 private:
  const TWrapEntry& Wrapped(const std::string& Text, int32_t MaxWidth);
  void OneLine(int32_t X, int32_t Y, int32_t Size, uint16_t ForeColor, uint16_t BackColor,
               const std::string& Text, TPoint& EndPos);
  TWrapEntry scratch_;
};

extern std::unique_ptr<Tdq_Chinese> TextRenderer;
extern int32_t TextSystemReady;
// 0 on a simplified-Chinese system, 1 otherwise.
extern uint16_t FontSet;

// The system locale (LC_ALL, LC_CTYPE or LANG, the first one set) is
// Chinese of the People's Republic.
bool IsSimplifiedChineseLocale();

// Makes the renderer once; later calls do nothing until FreeTextSystem.
void InitTextSystem(TDXDraw& Display);
void FreeTextSystem();
