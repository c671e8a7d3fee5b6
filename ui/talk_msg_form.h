#pragma once
// TPx_TalkMsgFormPlus: the common message and question panel (global
// Px_MsgPanel, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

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
};

extern TPx_TalkMsgFormPlus* Px_MsgPanel;
