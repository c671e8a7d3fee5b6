// The local player's end of a one-shot action and its call for help.
#include "core/protocol.h"
#include "media/light.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "world/player/player.h"

void TPlayer::EndAction() {
  if (OneShot && CultivationShown) {
    CultivationShown = 0;
    CultivationLightA.reset();
    CultivationLightB.reset();
  }
  TBasePlayer::EndAction();
}

void TPlayer::CallForHelp() {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, cp874("ส่งข้อความขอความช่วยเหลือออกไป"), 10);
  if (FConnect) FConnect->Send(11, 6);
}
