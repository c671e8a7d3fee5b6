#pragma once
// TTalkMsgForm: the chat window (global TalkMsgForm, made by the start-up
// loader).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

// Not built yet: the window's drawing, with each line's prefix and colour; it keeps the lines.
class TTalkMsgForm : public TPx_Form {
 public:
  struct TTalkLine {
    int32_t SpeakerId = 0;  // 0: no speaker
    std::string Text;
    uint8_t Channel = 0;
  };
  std::vector<TTalkLine> Lines;
  // Adds one chat line; the channel chooses its prefix and colour. A line
  // holding a forbidden word after its speaker's ":" is not shown.
  void AddTalk(int32_t speakerId, const std::string& text, uint8_t channel);
  // Not built yet: the scroll bar, which comes with the window's drawing.
  void ClearLines() { Lines.clear(); }
  // Not built yet: the remembered names and the whisper list, which come with the window's
  // controls; only the lines are emptied.
  void ClearAll() { Lines.clear(); }
};

extern TTalkMsgForm* TalkMsgForm;
