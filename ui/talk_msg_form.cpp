#include "ui/talk_msg_form.h"

TTalkMsgForm* TalkMsgForm = nullptr;
