#include "ui/talk_msg_form.h"

TPx_TalkMsgFormPlus* Px_MsgPanel = nullptr;
