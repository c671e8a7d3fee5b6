#include "core/screenshots.h"

Tym_CheckBmp* CheckRecord = nullptr;
