#include "ui/ui_handler.h"

TPx_UIHandler* Px_UIHandler = nullptr;
