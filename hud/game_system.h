#pragma once
// TQe_GameSystem: system pop-up menu of the main menu bar (volume, log out, leave, close) (global
// Qe_GameSystem, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TQe_GameSystem : public TPx_Form {};

extern TQe_GameSystem* Qe_GameSystem;
