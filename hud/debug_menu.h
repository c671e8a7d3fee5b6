#pragma once
// TKo_DebugMenu: GM/debug command panel (global Ko_DebugMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TKo_DebugMenu : public TPx_Form {};

extern TKo_DebugMenu* Ko_DebugMenu;
