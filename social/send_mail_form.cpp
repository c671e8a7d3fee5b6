#include "social/send_mail_form.h"

TPx_SendMailForm* Px_SendMailForm = nullptr;
