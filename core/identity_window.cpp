#include "core/identity_window.h"

TPx_Undeviating* Px_Undeviating = nullptr;
