#pragma once
// TThingSaleForm: the window in which the player sells to an NPC shop
// (global ThingSaleForm, made by the start-up loader).

#include "ui/form.h"

class TThingSaleForm : public TPx_Form {};

extern TThingSaleForm* ThingSaleForm;
