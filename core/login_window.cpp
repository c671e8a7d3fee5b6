#include "core/login_window.h"

TPx_IDPassored* Px_IDPassored = nullptr;
