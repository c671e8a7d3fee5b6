#pragma once
// TShiBaDoMain: three-dice game window (global ShiBaDoMain, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TShiBaDoMain : public TPx_Form {};

extern TShiBaDoMain* ShiBaDoMain;
