/*
 * Defines the four global pointers, null until they are set elsewhere.
 */
#include "hud/managers.h"

TGmManage* GmManage = nullptr;
TLv_Day55QuestManage* Lv_Day55QuestManage = nullptr;
TQe_GamePlatform* GamePlatform = nullptr;
TEp_Question* QuizForm = nullptr;
