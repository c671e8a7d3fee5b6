#pragma once
// Thai line breaking for the message panels and the chat lists: a text
// longer than Width characters comes back with carriage returns at word
// boundaries, through the main window's word breaker.
#include <cstdint>
#include <string>

// The text unchanged when it fits, when Width is not positive or when the
// breaker finds nothing to break (no breaker, no dictionary).
void WrapText(const std::string& Text, int32_t Width, std::string& Result);
