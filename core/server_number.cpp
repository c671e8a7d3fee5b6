#include <string>

#include "core/cross_server.h"
#include "core/dispatch_cases.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/select_server.h"
#include "core/wire_transport.h"
#include "media/ground.h"
#include "platform/local_address.h"
#include "world/player/player.h"

void TForm1::GetIP(std::string& text) {
  text = LocalIPv4Address();
}

// After a move to or from a temporary cross-server the player is logged in
// again with the account it had and the transfer password; otherwise the
// player logs in by hand.
void TForm1::RevServerNumber(const std::string& data) {
  ServerNo = BodyAt(data, 2).U8();
  if (Px_SelectServer) Px_SelectServer->Hide();
  if (!IsCrossServerNumber(ServerNo) && !IsCrossServerNumber(TransferFromServerNo)) {
    if (Px_IDPassored) Px_IDPassored->Show();
  } else {
    TransferToServerNo = 0;
    TransferFromServerNo = 0;
    if (Px_IDPassored) {
      TPx_IDPassored& w = *Px_IDPassored;
      w.AccountEditor.SetText(Player ? Player->AccountName : std::string());
      w.PasswordEditor.SetText(Player ? Player->SavedPassword : std::string());
      w.LoginClick();
    }
    if (FCtrl) FCtrl->TransferWait = 0;
  }
  if (Ground) ++Ground->Choice;
}
