#pragma once
// THx_InviteTeamMenu: the question shown when a player invites the local
// player into a party (global Hx_InviteTeamMenu, made by the start-up
// loader). Left unanswered for five seconds it closes and answers "no
// answer" itself.
#include <cstdint>
#include <string>

#include "ui/talk_msg_form_plus.h"

class THx_InviteTeamMenu : public TPx_TalkMsgFormPlus {
 public:
  THx_InviteTeamMenu();
  uint32_t ShownAt = 0;
  // Who invited; request 13/8 answers it.
  int32_t InviterId = 0;
  // 1 agreed, 2 refused, 3 no answer; request 13/8 sends it.
  uint8_t Answer = 0;

  // Message 13/9: the invitation; one from a player not on the map is not asked about.
  void ReceiveInvite(const std::string& data);
  void AcceptInvite();
  void RefuseInvite();

  void Show() override;
  void Frame(TPx_HInputDevice* Device) override;
};

extern THx_InviteTeamMenu* Hx_InviteTeamMenu;
