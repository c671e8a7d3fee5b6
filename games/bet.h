#pragma once
// TOy_Bet: big/small stake window (global Oy_Bet, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TOy_Bet : public TPx_Form {};

extern TOy_Bet* Oy_Bet;
