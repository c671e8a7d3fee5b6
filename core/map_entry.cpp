#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "platform/clock.h"

// Not built yet: loading the map, the world's windows and the fade; entering a map marks the
// client as in the world and tells the server so.
void TFCtrl::EnterMap() {
  DisconnectShown = 0;
  SetInWorld(1);
  if (Form1) Form1->PotionStamp = GetTickCount();
  if (FConnect) FConnect->Send(37, 1);
}
