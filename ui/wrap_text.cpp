#include "ui/wrap_text.h"

#include <algorithm>

#include "core/main_window.h"
#include "platform/thai_break.h"

void WrapText(const std::string& Text, int32_t Width, std::string& Result) {
  if (Width <= 0 || int64_t(Text.size()) <= Width) {
    Result = Text;
    return;
  }
  TTEBreak* breaker = Form1 ? Form1->BreakHandle : nullptr;
  SetBreakParams(breaker, uint8_t(std::min(Width, 255)));
  std::string broken = BreakString(breaker, Text);
  Result = broken.empty() ? Text : std::move(broken);
}
