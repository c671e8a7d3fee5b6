#pragma once
// TQe_GameFight: fight pop-up menu of the main menu bar (watch, join, PK) (global Qe_GameFight,
// made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TQe_GameFight : public TPx_Form {};

extern TQe_GameFight* Qe_GameFight;
