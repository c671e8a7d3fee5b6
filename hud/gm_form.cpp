/*
 * Turns a staff click on a player into a request to the server. The three public methods differ
 * only in the table row they pass to RunStaffCommand, which checks the mouse mode, stores the
 * player's id, sends and logs.
 */
#include "hud/gm_form.h"

#include <string>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/startup_windows.h"
#include "platform/codepage.h"

TVu_GMForm* Vu_GMForm = nullptr;

namespace {

// One staff command: its mouse mode, the field it fills, its sub-code and the log line's two
// halves round the player's id.
struct TStaffCommand {
  uint8_t Mode;
  size_t Value;
  uint8_t SubCode;
  const char* Before;
  const char* After;
};
constexpr TStaffCommand AskCommand{6, 0, 2, "對玩家 ", " 問問題"};
constexpr TStaffCommand MuteCommand{7, 1, 3, "玩家 ", " 被禁言"};
constexpr TStaffCommand UnmuteCommand{8, 2, 4, "玩家 ", " 被解言"};

void RunStaffCommand(TVu_GMForm& form, const TStaffCommand& c, int32_t playerId) {
  if (MouseMode != c.Mode) return;
  if (Form1) Form1->SurfaceCursor = 0;
  // Stored before Send, which is given only the request numbers and not the id. It is stored even
  // when no connection is open; in that case nothing is sent and no log line is written.
  form.Values[c.Value] = playerId;
  if (ConnectionOpen == 0 || !FConnect) return;
  FConnect->Send(16, c.SubCode);
  if (GmForm && GmForm->Memo5)
    GmForm->Memo5->Lines.Add(cp950(c.Before) + std::to_string(playerId) + cp950(c.After));
}

}  // namespace

void TVu_GMForm::AskQuestion(int32_t playerId) {
  RunStaffCommand(*this, AskCommand, playerId);
}

void TVu_GMForm::MutePlayer(int32_t playerId) {
  RunStaffCommand(*this, MuteCommand, playerId);
}

void TVu_GMForm::UnmutePlayer(int32_t playerId) {
  RunStaffCommand(*this, UnmuteCommand, playerId);
}
