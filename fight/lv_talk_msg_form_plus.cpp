#include "fight/lv_talk_msg_form_plus.h"

TLv_TalkMsgFormPlus* Lv_TalkMsgFormPlus = nullptr;

TLv_TalkMsgFormPlus::TLv_TalkMsgFormPlus() {
  Setup("panel13", 250, 210, 300, 145, true, 0, 0, 50, 50);
  SetMargins(10, 10, 10, 10);
  // The conditions come in lines of their own: only their carriage returns break them.
  WrapChars = 0;
}
