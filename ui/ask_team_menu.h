#pragma once
// THx_AskTeamMenu: the question shown when a player asks to join the party
// (global Hx_AskTeamMenu, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the question's drawing and time limit, and what message 13/1 changes; it keeps the
// answer.
class THx_AskTeamMenu : public TPx_Form {
 public:
  // 1 agreed, 2 refused, 3 no answer; request 13/3 sends it.
  uint8_t Answer = 0;
  // Message 13/1: the request, asked with a time limit.
  void ReceiveRequest(const std::string&) {}
};

extern THx_AskTeamMenu* Hx_AskTeamMenu;
