#pragma once
// The system clipboard's plain text for the text fields on the game
// surface (editor and memo), through the game's display.
#include <string>

// The clipboard's text as code page 874 bytes; empty when there is none or
// no display is made.
std::string GetClipboardText();
// Leaves the clipboard empty, so that a pasted password does not stay on it.
void EmptyClipboard();
