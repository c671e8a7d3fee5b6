#pragma once
// TPx_TalkMsgFormPlus: the common message and question panel (global
// Px_MsgPanel, made by the start-up loader).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"

// Not built yet: the panel's drawing, its timed hiding, its modes and its answer buttons; it keeps
// the text, the time and the answers' handlers.
class TPx_TalkMsgFormPlus : public TPx_Form {
 public:
  std::string Text;
  uint32_t DisplayMs = 0;
  // Shows the text on the panel and hides it after displayMs.
  void ShowMessage(const std::string& text, uint32_t displayMs, int32_t mode, int32_t kind) {
    (void)mode;
    (void)kind;
    Text = text;
    DisplayMs = displayMs;
    Show();
  }
  // Asks a yes/no question; the chosen answer's handler runs when the
  // player answers.
  std::function<void()> OnYes;
  std::function<void()> OnNo;
  void Ask(const std::string& text, std::function<void()> yes, std::function<void()> no) {
    Text = text;
    OnYes = std::move(yes);
    OnNo = std::move(no);
    Show();
  }
};

// The chat window (global TalkMsgForm, made by the start-up loader).
// Not built yet: the window's drawing, with each line's prefix and colour; it keeps the lines.
class TTalkMsgForm : public TPx_Form {
 public:
  struct TTalkLine {
    int32_t SpeakerId = 0;  // 0: no speaker
    std::string Text;
    uint8_t Channel = 0;
  };
  std::vector<TTalkLine> Lines;
  // Adds one chat line; the channel chooses its prefix and colour.
  void AddTalk(int32_t speakerId, const std::string& text, uint8_t channel) {
    Lines.push_back({speakerId, text, channel});
  }
  // Not built yet: the scroll bar, which comes with the window's drawing.
  void ClearLines() { Lines.clear(); }
};

extern TPx_TalkMsgFormPlus* Px_MsgPanel;
// The common question panel.
extern TPx_TalkMsgFormPlus* Px_AskPanel;
extern TTalkMsgForm* TalkMsgForm;
