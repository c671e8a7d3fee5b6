#pragma once
// TThingSaleForm: the window in which the player sells to an NPC shop
// (global ThingSaleForm, made by the start-up loader).

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TThingSaleForm : public TPx_Form {};

extern TThingSaleForm* ThingSaleForm;
