#include "items/send_lover_form.h"

TQe_SendLoverForm* Qe_SendLoverForm = nullptr;
