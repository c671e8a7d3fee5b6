#pragma once
// Text on 16-bit pixels, where the game drew with GDI on a surface's canvas:
// FreeType glyphs placed by HarfBuzz (Thai shaping, so that vowels and tone
// marks stack), fonts found through fontconfig.
//
// Fonts: a font file in the program folder's "font\" folder wins (the first
// by name that has Thai letters, or Chinese ones for Big5 text; a bold face
// there is preferred for bold); otherwise Loma (fonts-thai-tlwg) for Thai
// and AR PL UMing TW (fonts-arphic-uming) for Big5. A face without a bold
// variant is emboldened by one pixel.
//
// Sizes are Windows point sizes at 96 dpi: the em is size x 96 / 72 pixels,
// rounded (10 -> 13, 12 -> 16, 14 -> 19), as the canvas font of the same size.
//
// Glyphs are rendered monochrome: every pixel is either the text colour or
// left alone, as GDI text on a 16-bit surface looks, and so that a colour
// keyed surface never gets blended fringes of key colour.
//
// Shaped lines are kept in a least-recently-used cache keyed by the text,
// size, weight and code page, and glyph images in a cache of their own, so a
// label drawn every frame is shaped once. Any thread may draw; one lock
// guards the caches.
#include <cstdint>
#include <string>

enum class TTextCodePage : uint8_t { Thai874, Big5 };

struct TTextFont {
  int32_t Size = 10;  // points at 96 dpi
  bool Bold = false;
};

// A colour as the canvas takes it: red in the low byte, then green, then
// blue (0x00BBGGRR).
using TTextColor = uint32_t;
constexpr TTextColor TextRgb(uint8_t red, uint8_t green, uint8_t blue) {
  return TTextColor(red) | TTextColor(green) << 8 | TTextColor(blue) << 16;
}

// The 16-bit pixels drawn into; Pitch is in bytes. A target with no pixels,
// no size or a pitch shorter than a row draws nothing.
struct TTextTarget {
  uint16_t* Bits = nullptr;
  int32_t Pitch = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool Rgb555 = false;
};

// What a text is drawn with. With Opaque the line's cell (its width by the
// font's height, from (x, y)) is filled with BackColor first, as a solid
// canvas brush does; otherwise the text goes over what is there.
struct TTextStyle {
  TTextFont Font;
  TTextColor Color = 0;
  bool Opaque = false;
  TTextColor BackColor = 0;
  TTextCodePage CodePage = TTextCodePage::Thai874;
};

struct TTextExtent {
  int32_t Width = 0;
  int32_t Height = 0;  // the font's ascent plus descent, for any text
};

TTextExtent MeasureText(const std::string& text, const TTextFont& font,
                        TTextCodePage codePage = TTextCodePage::Thai874);

// Draws one line (no wrapping) with the top left of its cell at (x, y),
// clipped to the target; answers the line's width.
int32_t DrawText(const TTextTarget& target, int32_t x, int32_t y, const std::string& text,
                 const TTextStyle& style);

// The pixel value of a canvas colour in the target's format.
uint16_t TextPixel(TTextColor color, bool rgb555);

// The font file used for a font and code page (empty when none is found).
std::string TextFontFile(const TTextFont& font, TTextCodePage codePage);

struct TTextCacheStats {
  uint64_t Shaped = 0;  // lines shaped since the caches were last cleared
  uint64_t Reused = 0;  // lines found already shaped
  uint64_t GlyphsRendered = 0;
};
TTextCacheStats TextCacheStats();

// Forgets the shaped lines; unless shapeOnly, also the glyph images and the
// fonts, so that the next text looks for its fonts again (after the font
// folder changed). A change of the program folder does this by itself.
void ClearTextCaches(bool shapeOnly = false);
