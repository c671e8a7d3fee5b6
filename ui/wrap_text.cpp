/*
 * Text passes through two stages: WrapText cuts it to what the shared word breaker is given, and
 * WrappedLines splits the outcome at its carriage returns.
 */
#include "ui/wrap_text.h"

#include <algorithm>

#include "core/frame_globals.h"
#include "platform/thai_break.h"

std::string WrapText(const std::string& Text, int32_t Width) {
  if (Width <= 0 || Text.size() <= size_t(Width)) return Text;
  const std::string text = Text.substr(0, WrapTextMaxBytes);
  TTEBreak* breaker = WordBreakHandle();
  // The width goes in as one byte; without the cap a Width of 300 would turn into 44.
  SetBreakParams(breaker, uint8_t(std::min(Width, 255)));
  std::string broken = BreakString(breaker, text);
  return broken.empty() ? text : broken;
}

std::vector<std::string> WrappedLines(const std::string& Text, int32_t Width, bool Indent) {
  const std::string wrapped = WrapText(Text, Width);
  std::vector<std::string> lines;
  size_t start = 0;
  // The last piece ends at size(), which puts start one past it and ends the loop.
  for (bool first = true; start <= wrapped.size(); first = false) {
    size_t end = wrapped.find('\r', start);
    if (end == std::string::npos) end = wrapped.size();
    const std::string piece = wrapped.substr(start, end - start);
    if (!piece.empty()) lines.push_back(Indent && !first ? "    " + piece : piece);
    start = end + 1;
  }
  return lines;
}
