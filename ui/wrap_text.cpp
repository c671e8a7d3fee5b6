#include "ui/wrap_text.h"

#include <algorithm>

#include "core/main_window.h"
#include "platform/thai_break.h"

std::string WrapText(const std::string& Text, int32_t Width) {
  if (Width <= 0 || Text.size() <= size_t(Width)) return Text;
  const std::string text = Text.substr(0, WrapTextMaxBytes);
  TTEBreak* breaker = Form1 ? Form1->BreakHandle : nullptr;
  SetBreakParams(breaker, uint8_t(std::min(Width, 255)));
  std::string broken = BreakString(breaker, text);
  return broken.empty() ? text : broken;
}
