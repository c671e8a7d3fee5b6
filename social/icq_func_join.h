#pragma once
// TVu_ICQFuncJoin: the invite-to-friends dialog (global Vu_ICQFuncJoin,
// made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the inviter and the last
// friend mail's time.
class TVu_ICQFuncJoin : public TPx_Form {
 public:
  // The player whose friend invitation is asked.
  int32_t InviterId = 0;
  // When the last friend mail came (date-time).
  double MailTime = 0;
  void ShowInvitation(int32_t id) {
    InviterId = id;
    Show();
  }
  void NoteMailTime();
};

extern TVu_ICQFuncJoin* Vu_ICQFuncJoin;
