#include "ui/talk_msg_form.h"

TPx_TalkMsgFormPlus* Px_MsgPanel = nullptr;
TPx_TalkMsgFormPlus* Px_AskPanel = nullptr;
TTalkMsgForm* TalkMsgForm = nullptr;
