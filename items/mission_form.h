#pragma once
// TMissionForm: the staff window that asks the server to add or delete one
// mark of the player by number (global MissionForm, made by the start-up
// loader); the game-master panel toggles it. The server's answer is an
// ordinary mark message.
#include <cstdint>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;

class TMissionForm : public TPx_Form {
 public:
  TMissionForm();

  TPx_Editor* MarkEditor = nullptr;
  TPx_Editor* ValueEditor = nullptr;
  TPx_Button* DeleteButton = nullptr;
  TPx_Button* AddButton = nullptr;
  // What the last accepted click sends: the mark number and its value.
  uint16_t MarkNumber = 0;
  uint8_t MarkValue = 0;

  // Sends 24/1 (add) or 24/2 (delete) when both editors hold whole numbers; nothing otherwise.
  void SendMark(uint8_t subCode);
};

extern TMissionForm* MissionForm;
