#pragma once
// TLv_TalkMsgFormPlus: the panel that shows the win and lose conditions (global
// Lv_TalkMsgFormPlus, made by the start-up loader), on the skin "panel13" in the middle of the
// screen.
#include "ui/talk_msg_form_plus.h"

class TLv_TalkMsgFormPlus : public TPx_TalkMsgFormPlus {
 public:
  TLv_TalkMsgFormPlus();
  // Wide enough that the text renderer draws each line on its own row.
  void Layout() override;
};

extern TLv_TalkMsgFormPlus* Lv_TalkMsgFormPlus;
