#include "hud/hot_key_form.h"

TPx_HotKeyForm* Px_HotKeyForm = nullptr;
