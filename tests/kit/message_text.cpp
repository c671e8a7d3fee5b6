#include "tests/kit/message_text.h"

#include <string>

#include "ui/short_msg_panel.h"

std::string ShownText(const TPx_ShortMsgPanel& panel) {
  std::string text;
  for (size_t i = 0; i < panel.Lines.size(); ++i) text += (i ? "\r" : "") + panel.Lines[i];
  return text;
}

std::string SaidPart(const std::string& line) {
  const size_t colon = line.find(':');
  return colon == std::string::npos ? line : line.substr(colon + 1);
}

std::string Squeezed(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\r'; });
  return text;
}
