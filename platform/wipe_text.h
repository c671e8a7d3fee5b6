#pragma once
// Overwriting a secret's bytes (a password, an identity card number) before
// the string that holds them lets them go, so that they do not stay behind
// in freed memory or on the stack.
#include <string>

// Every byte of the string's buffer, its unused room included, becomes 0 in
// writes the compiler keeps; the string is left empty and keeps its buffer.
void WipeText(std::string& text);
// The room past the end of the text becomes 0, the text itself stays: what an erase moved
// away from the end is not left behind.
void WipeTail(std::string& text);
