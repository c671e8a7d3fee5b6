#include "core/protocol.h"
#include "core/wire_transport.h"
#include "world/player/player.h"

// Only between the login and the world: the server asks once the account is
// logged in, and the answer would mean nothing once the player is in.
void TPlayer::RequestMapEntry() {
  if (!FCtrl || FCtrl->LoggedIn != 1 || FCtrl->InWorld != 0) return;
  EventByte = 1;
  if (FConnect) FConnect->Send(3, 0);
}
