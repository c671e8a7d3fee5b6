#pragma once
// The Thai word breaker the text renderer wraps long texts with, on libthai.
// The main window makes one breaker at start (InitTEBreak) and closes it at
// shutdown (CloseTEBreak); before each new wrapped text the renderer sets the
// line length (SetBreakParams) and asks for the broken text (BreakString).
#include <cstdint>
#include <string>

struct TTEBreak;

// A new breaker with a line length of 0 (no breaking); nullptr when libthai
// has no dictionary, in which case every call below is harmless on it.
TTEBreak* InitTEBreak();
void CloseTEBreak(TTEBreak* handle);

// Line length in characters (code page 874 bytes, so a line never needs more
// room than the renderer reserves at 8 pixels a byte).
void SetBreakParams(TTEBreak* handle, uint8_t maxChars);

// `text` (code page 874, taken up to its first zero byte) with a carriage
// return (13) at every line break: breaks fall between words, each line holds
// at most maxChars bytes, and a word longer than a whole line is cut at the
// limit without separating a mark from its letter. The spaces at a break
// give way to the carriage return; carriage returns already in the text are
// kept as breaks. Empty (a count of 0) when nothing can be broken: no
// breaker, a line length of 0, or an empty text.
std::string BreakString(TTEBreak* handle, const std::string& text);
