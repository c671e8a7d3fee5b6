#include "items/leave_word_form.h"

TQe_LeaveWordForm* Qe_LeaveWordForm = nullptr;
