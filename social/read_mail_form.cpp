#include "social/read_mail_form.h"

TPx_ReadMailForm* FriendMailReader = nullptr;
TPx_ReadMailForm* ArmyMailReader = nullptr;
