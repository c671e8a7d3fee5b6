#pragma once
// THx_AskTeamMenu: the question shown when a player asks to join the local
// player's party (global Hx_AskTeamMenu, made by the start-up loader). Left
// unanswered for five seconds it closes and answers "no answer" itself.
#include <cstdint>
#include <string>

#include "ui/talk_msg_form_plus.h"

class THx_AskTeamMenu : public TPx_TalkMsgFormPlus {
 public:
  THx_AskTeamMenu();
  // 1 agreed, 2 refused, 3 no answer; request 13/3 sends it.
  uint8_t Answer = 0;
  uint32_t ShownAt = 0;

  // Message 13/1: who asks; a player not on the map is not asked about.
  void ReceiveRequest(const std::string& data);
  void AcceptRequest();
  void RefuseRequest();

  void Show() override;
  void Frame(TPx_HInputDevice* Device) override;
};

extern THx_AskTeamMenu* Hx_AskTeamMenu;

// Both party questions: the asking player speaks, with the drag dropped first.
bool AskAsPlayer(TPx_TalkMsgFormPlus& dialog, int32_t id, const std::string& text, TPx_Event accept,
                 TPx_Event refuse);
// The party has room for one more: fewer than four other members.
bool PartyHasRoom();
// Five seconds unanswered: the question closes, the time-out is told, and
// the answer 3 goes out as the request.
bool TimedOut(TPx_TalkMsgFormPlus& dialog, uint32_t shownAt);
