#include "hud/block_msg_list.h"

TPx_BlockMsgList* Px_BlockMsgList = nullptr;
