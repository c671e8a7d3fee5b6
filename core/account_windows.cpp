#include "core/account_windows.h"

TPx_DeleteRoleForm* Px_DeleteRoleForm = nullptr;
TPx_ChangePassWordForm* Px_ChangePassWordForm = nullptr;
TPx_CafeIDForm* Px_CafeIDForm = nullptr;
