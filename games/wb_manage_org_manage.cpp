#include "games/wb_manage_org_manage.h"

TNz_WBManageOrgManage* Nz_WBManageOrgManage = nullptr;
