#pragma once
// TNz_WaterBattleInFor: battlefield information window (global Nz_WaterBattleInFor, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_WaterBattleInFor : public TPx_Form {};

extern TNz_WaterBattleInFor* Nz_WaterBattleInFor;
