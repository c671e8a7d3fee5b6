#include "hud/gm_manage.h"

TGmManage* GmManage = nullptr;
