#include "hud/will_close_form.h"

TKo_WillCloseForm1* WillCloseForm = nullptr;
