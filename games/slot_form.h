#pragma once
// TNz_Slotform: the slot machine window (global Nz_Slotform, made by the
// start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server messages
// change.
class TNz_Slotform : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevSpin(const std::string&) {}
  void RevWin(const std::string&) {}
  void RevExchangeLimit(const std::string&) {}
  void RevJackpot(const std::string&) {}
  void RevCredit(const std::string&) {}
  void Reset() {}
  // 1 while the reels turn: the items won then come without their notice.
  uint8_t Playing = 0;
};

extern TNz_Slotform* Nz_Slotform;
