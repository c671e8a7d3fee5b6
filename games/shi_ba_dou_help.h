#pragma once
// TNz_ShiBaDouHelp: three-dice rules window (global Nz_ShiBaDouHelp, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_ShiBaDouHelp : public TPx_Form {};

extern TNz_ShiBaDouHelp* Nz_ShiBaDouHelp;
