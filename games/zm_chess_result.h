#pragma once
// TOy_ZMChessResult: chess-piece game result window (global Oy_ZMChessResult, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TOy_ZMChessResult : public TPx_Form {};

extern TOy_ZMChessResult* Oy_ZMChessResult;
