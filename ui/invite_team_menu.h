#pragma once
// THx_InviteTeamMenu: the question shown when a player is invited into a
// party (global Hx_InviteTeamMenu, made by the start-up loader).
#include <string>

#include "ui/talk_msg_form_plus.h"

// Not built yet: the invitation question; message 13/9 changes nothing.
class THx_InviteTeamMenu : public TPx_TalkMsgFormPlus {
 public:
  // Message 13/9: the invitation.
  void ReceiveInvite(const std::string&) {}
  // 1 agreed, 2 refused, 3 no answer, to the player who invited; request 13/8 sends them.
  uint8_t Answer = 0;
  int32_t InvitingId = 0;
};

extern THx_InviteTeamMenu* Hx_InviteTeamMenu;
