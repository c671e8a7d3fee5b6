#include "media/text_system.h"

#include <algorithm>
#include <utility>

#include "core/frame_globals.h"
#include "platform/display.h"
#include "platform/environment.h"
#include "platform/thai_break.h"

std::unique_ptr<Tdq_Chinese> TextRenderer;
int32_t TextSystemReady = 0;
uint16_t FontSet = 1;

namespace {

constexpr int32_t WrapFontSize = 10;
constexpr int32_t ShadowStyle = 2;

struct TColourEntry {
  uint16_t Value;
  TTextColor Colour;
};

// The colours the game's texts ask for. Two of them are not what their
// 16-bit value says (0xC618 and 0xFD55); the texts were made with these.
constexpr std::array<TColourEntry, 24> ColourTable{{
    {0x0000, TextRgb(0, 0, 0)},       {0x0015, TextRgb(0, 0, 168)},
    {0x001F, TextRgb(0, 0, 248)},     {0x0540, TextRgb(0, 168, 0)},
    {0x0575, TextRgb(0, 172, 168)},   {0x07E0, TextRgb(0, 252, 0)},
    {0x07FE, TextRgb(0, 252, 248)},   {0x07FF, TextRgb(0, 252, 248)},
    {0x0841, TextRgb(8, 8, 8)},       {0x528A, TextRgb(80, 80, 80)},
    {0x8410, TextRgb(128, 128, 128)}, {0xA800, TextRgb(168, 0, 0)},
    {0xA815, TextRgb(168, 0, 168)},   {0xAAA0, TextRgb(168, 84, 0)},
    {0xAD55, TextRgb(168, 168, 168)}, {0xAD60, TextRgb(168, 172, 0)},
    {0xC618, TextRgb(0, 192, 192)},   {0xF800, TextRgb(248, 0, 0)},
    {0xF81F, TextRgb(248, 0, 248)},   {0xFC00, TextRgb(248, 128, 0)},
    {0xFD55, TextRgb(168, 168, 168)}, {0xFE04, TextRgb(248, 192, 32)},
    {0xFFE0, TextRgb(248, 252, 0)},   {0xFFFF, TextRgb(248, 252, 248)},
}};

// The back surface locked for one draw, released at the end of it.
class TBackCanvas {
 public:
  TBackCanvas() {
    surface_ = BackSurface();
    uint16_t* bits = nullptr;
    int32_t pitch = 0;
    if (!surface_ || !surface_->Lock(bits, pitch)) {
      surface_ = nullptr;
      return;
    }
    target_ = TTextTarget{bits, pitch, surface_->Width(), surface_->Height(),
                          surface_->Format() == sfRgb555};
  }
  ~TBackCanvas() {
    if (surface_) surface_->Unlock();
  }
  TBackCanvas(const TBackCanvas&) = delete;
  TBackCanvas& operator=(const TBackCanvas&) = delete;

  bool Usable() const { return surface_ != nullptr; }
  const TTextTarget& Target() const { return target_; }

 private:
  TDirectDrawSurface* surface_ = nullptr;
  TTextTarget target_;
};

// The rows from `first` to `last` (exclusive) of a target, as a target of
// their own whose row 0 is `first`.
TTextTarget Rows(const TTextTarget& target, int32_t first, int32_t last) {
  first = std::clamp(first, 0, target.Height);
  last = std::clamp(last, first, target.Height);
  TTextTarget rows = target;
  rows.Bits = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(target.Bits) +
                                          int64_t{first} * target.Pitch);
  rows.Height = last - first;
  return rows;
}

void DrawPass(const TTextTarget& target, int32_t rowOffset, int32_t x, int32_t y,
              const std::string& line, TTextStyle style, bool shadow) {
  if (target.Height <= 0) return;
  if (shadow) {
    TTextStyle black = style;
    black.Color = TextRgb(0, 0, 0);
    DrawText(target, x + 1, y + 1 - rowOffset, line, black);
  }
  DrawText(target, x, y - rowOffset, line, style);
}

// One line as the canvas draws it. Rows above coveredTo already hold the
// box of the line above; Loma's cell is taller than the line heights the
// texts were laid out with, so the box of this line would wipe out the
// bottom of the line above. There its letters go over what is there, box
// and all, and only the rows below get this line's box.
void DrawCanvasLine(const TTextTarget& target, int32_t x, int32_t y, const std::string& line,
                    const TTextStyle& style, bool shadow, int32_t coveredTo) {
  const int32_t split = style.Opaque ? std::clamp(coveredTo, 0, target.Height) : 0;
  DrawPass(Rows(target, split, target.Height), split, x, y, line, style, shadow);
  if (split > 0) {
    TTextStyle over = style;
    over.Opaque = false;
    DrawPass(Rows(target, 0, split), 0, x, y, line, over, shadow);
  }
}

TTextStyle StyleOf(int32_t size, bool bold, uint16_t foreColor, uint16_t backColor,
                   TTextCodePage codePage = TTextCodePage::Thai874) {
  TTextStyle style;
  style.CodePage = codePage;
  style.Font = TTextFont{size, bold};
  style.Color = MapTextColor(foreColor);
  style.BackColor = MapTextColor(backColor);
  style.Opaque = style.BackColor != 0;
  return style;
}

void CutLines(const std::string& broken, TWrapEntry& entry) {
  size_t pos = 0;
  for (size_t slot = 0; slot < WrapLineSlots; ++slot) {
    const size_t cr = broken.find('\r', pos);
    if (cr == std::string::npos) {
      entry.Lines[slot] = broken.substr(pos);
      return;
    }
    entry.Lines[slot] = broken.substr(pos, cr - pos);
    pos = cr + 1;
  }
}

}  // namespace

TTextColor MapTextColor(uint16_t Value) {
  for (const TColourEntry& entry : ColourTable)
    if (entry.Value == Value) return entry.Colour;
  return Value;
}

const TWrapEntry& Tdq_Chinese::Wrapped(const std::string& Text, int32_t MaxWidth) {
  for (const TWrapEntry& entry : WrapCache)
    if (entry.Key == Text) return entry;
  TWrapEntry* entry = &scratch_;
  if (WrapCache.size() < WrapCacheEntries && !Text.empty()) entry = &WrapCache.emplace_back();
  entry->Key = Text;
  entry->Lines.fill(std::string());

  const auto maxChars = uint8_t(MaxWidth / WrapPixelsPerByte);
  const size_t end = std::min(Text.find('\0'), WrapBufferBytes - 1);
  TTEBreak* breaker = WordBreakHandle();
  SetBreakParams(breaker, maxChars);
  const std::string broken = BreakString(breaker, Text.substr(0, end));
  CutLines(broken.empty() ? Text : broken, *entry);
  return *entry;
}

void Tdq_Chinese::TextOut(int32_t X, int32_t Y, int32_t Style, uint16_t ForeColor,
                          uint16_t BackColor, int32_t MaxWidth, int32_t LineHeight,
                          const std::string& Text, TDirectDrawSurface*, int32_t, TPoint& EndPos,
                          TTextCodePage CodePage) {
  EndPos = TPoint{X, Y};
  CanvasBold = true;
  const TTextStyle style = StyleOf(WrapFontSize, true, ForeColor, BackColor, CodePage);
  const bool shadow = Style == ShadowStyle;
  TBackCanvas canvas;

  if (int64_t(Text.size()) * WrapPixelsPerByte <= MaxWidth) {
    const int32_t width = MeasureText(Text, style.Font, CodePage).Width;
    if (canvas.Usable()) DrawCanvasLine(canvas.Target(), X, Y, Text, style, shadow, 0);
    EndPos = TPoint{X + width, Y};
    return;
  }

  const TWrapEntry& entry = Wrapped(Text, MaxWidth);
  int32_t y = Y;
  bool first = true;
  int32_t coveredTo = 0;
  for (const std::string& line : entry.Lines) {
    if (line.empty()) break;
    const TTextExtent extent = MeasureText(line, style.Font, CodePage);
    const int32_t cover = !first && LineHeight > 0 ? coveredTo : 0;
    if (canvas.Usable()) DrawCanvasLine(canvas.Target(), X, y, line, style, shadow, cover);
    coveredTo = y + extent.Height + (shadow ? 1 : 0);
    first = false;
    y += LineHeight;
    EndPos.X = X + extent.Width;
  }
  EndPos.Y = y;
}

void Tdq_Chinese::OneLine(int32_t X, int32_t Y, int32_t Size, uint16_t ForeColor,
                          uint16_t BackColor, const std::string& Text, TPoint& EndPos) {
  const TTextStyle style = StyleOf(Size, CanvasBold, ForeColor, BackColor);
  const int32_t width = MeasureText(Text, style.Font).Width;
  TBackCanvas canvas;
  if (canvas.Usable()) DrawText(canvas.Target(), X, Y, Text, style);
  EndPos = TPoint{X + width, Y};
}

void Tdq_Chinese::TextOut12(int32_t X, int32_t Y, int32_t, uint16_t ForeColor, uint16_t BackColor,
                            int32_t, int32_t, const std::string& Text, TDirectDrawSurface*, int32_t,
                            TPoint& EndPos) {
  OneLine(X, Y, 12, ForeColor, BackColor, Text, EndPos);
}

void Tdq_Chinese::TextOut14(int32_t X, int32_t Y, int32_t, uint16_t ForeColor, uint16_t BackColor,
                            int32_t, int32_t, const std::string& Text, TDirectDrawSurface*, int32_t,
                            TPoint& EndPos) {
  OneLine(X, Y, 14, ForeColor, BackColor, Text, EndPos);
}

bool IsSimplifiedChineseLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const std::string value = GetEnvironmentVariable(name);
    if (!value.empty()) return value.starts_with("zh_CN");
  }
  return false;
}

// The fonts come from the platform's text output, so the game's own font
// files and the glyph store that was made from them are not needed: the
// renderer draws every text through the platform's shaped-line cache.
void InitTextSystem(TDXDraw&) {
  if (TextSystemReady) return;
  FontSet = IsSimplifiedChineseLocale() ? 0 : 1;
  TextRenderer = std::make_unique<Tdq_Chinese>();
  TextSystemReady = 1;
}

void FreeTextSystem() {
  if (!TextSystemReady) return;
  TextRenderer.reset();
  TextSystemReady = 0;
}
