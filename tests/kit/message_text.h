#pragma once
// What a message panel holds, for tests that check the notice a feature
// gave: its lines joined by carriage returns, as the word breaker cut them.
#include <string>

class TPx_ShortMsgPanel;

std::string ShownText(const TPx_ShortMsgPanel& panel);
// A text without its spaces and carriage returns: the word breaker may cut a line at a space or
// inside a word, so a long notice compares this way with the text that was given.
std::string Squeezed(std::string text);

// What a chat line says: the part after its channel's prefix and its
// speaker's name, which end at the line's first ":".
std::string SaidPart(const std::string& line);
