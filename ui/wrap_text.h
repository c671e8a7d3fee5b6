#pragma once
// Thai line breaking for the message panels and the chat lists, through the
// main window's word breaker.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The text with a carriage return at each Thai word break, so that no line
// is longer than Width bytes; unchanged when it is not longer, when Width is
// not positive or when nothing can be broken (no breaker, no dictionary).
// Only the first WrapTextMaxBytes bytes are broken; the rest of a longer
// text is dropped.
constexpr size_t WrapTextMaxBytes = 2015;
std::string WrapText(const std::string& Text, int32_t Width);

// The text wrapped at Width and split at carriage returns into the lines a
// list adds; with Indent the lines after the first start with four spaces.
// Empty pieces give no line.
std::vector<std::string> WrappedLines(const std::string& Text, int32_t Width, bool Indent);
