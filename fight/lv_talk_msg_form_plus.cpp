#include "fight/lv_talk_msg_form_plus.h"

TLv_TalkMsgFormPlus* Lv_TalkMsgFormPlus = nullptr;
