#include "hud/day55_easy_form.h"

TLv_Day55EasyForm* Lv_Day55EasyForm = nullptr;
