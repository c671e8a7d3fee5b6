#include "hud/day55_quest_manage.h"

TLv_Day55QuestManage* Lv_Day55QuestManage = nullptr;
