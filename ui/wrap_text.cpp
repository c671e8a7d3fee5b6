#include "ui/wrap_text.h"

#include <algorithm>

#include "core/frame_globals.h"
#include "platform/thai_break.h"

std::string WrapText(const std::string& Text, int32_t Width) {
  if (Width <= 0 || Text.size() <= size_t(Width)) return Text;
  const std::string text = Text.substr(0, WrapTextMaxBytes);
  TTEBreak* breaker = WordBreakHandle();
  SetBreakParams(breaker, uint8_t(std::min(Width, 255)));
  std::string broken = BreakString(breaker, text);
  return broken.empty() ? text : broken;
}
