#include "core/display_mode.h"

TDesktopModes DesktopModes;
