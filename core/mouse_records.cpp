#include "core/mouse_records.h"

TfMouse* fMouse = nullptr;
TMouseInfo* MouseInfo = nullptr;
