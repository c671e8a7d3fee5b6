#include "games/rev_message.h"

TTq_RevMessage* Tq_RevMessage = nullptr;
