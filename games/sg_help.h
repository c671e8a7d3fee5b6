#pragma once
// TOy_SGHelp: chess-piece game rules window (constructor inherited from TOy_Readme) (global
// Oy_SGHelp, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TOy_SGHelp : public TPx_Form {};

extern TOy_SGHelp* Oy_SGHelp;
