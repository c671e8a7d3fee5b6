#pragma once
// What a message panel holds, for tests that check the notice a feature
// gave: its lines joined by carriage returns, as the word breaker cut them.
#include <string>

#include "ui/short_msg_panel.h"

inline std::string ShownText(const TPx_ShortMsgPanel& panel) {
  std::string text;
  for (size_t i = 0; i < panel.Lines.size(); ++i) text += (i ? "\r" : "") + panel.Lines[i];
  return text;
}

// What a chat line says: the part after its channel's prefix and its
// speaker's name, which end at the line's first ":".
inline std::string SaidPart(const std::string& line) {
  const size_t colon = line.find(':');
  return colon == std::string::npos ? line : line.substr(colon + 1);
}
