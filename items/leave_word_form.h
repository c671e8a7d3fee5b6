#pragma once
// TQe_LeaveWordForm: the left-messages window an NPC's dialogue opens
// (global Qe_LeaveWordForm, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server messages
// change; it keeps its waiting flag.
class TQe_LeaveWordForm : public TPx_Form {
 public:
  // Set while a request of the window waits for the server's answer.
  uint8_t Waiting = 0;
  // Server messages, each handed the whole body; none changes anything yet.
  void RevAllLeaveWord(const std::string&) {}
  void RevLeaveWord(const std::string&) {}
  void RevClearLeaveWord(const std::string&) {}
  // Not built yet: the message rows of a player; the last player's number is only kept.
  int32_t OwnRowId = 0;
  int32_t OwnRowNumber = 0;
  void SetOwnRowNumber(int32_t id, int32_t number) {
    OwnRowId = id;
    OwnRowNumber = number;
  }
};

extern TQe_LeaveWordForm* Qe_LeaveWordForm;
