#pragma once
// What a message panel holds, for tests that check the notice a feature
// gave: its lines joined by carriage returns, as the word breaker cut them.
#include <string>

class TPx_ShortMsgPanel;

std::string ShownText(const TPx_ShortMsgPanel& panel);

// What a chat line says: the part after its channel's prefix and its
// speaker's name, which end at the line's first ":".
std::string SaidPart(const std::string& line);
