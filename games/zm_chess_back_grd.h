#pragma once
// TOy_ZMChessBackGrd: chess-piece card table window (global Oy_ZMChessBackGrd, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TOy_ZMChessBackGrd : public TPx_Form {};

extern TOy_ZMChessBackGrd* Oy_ZMChessBackGrd;
