#pragma once
// TNz_SlotHelp: slot machine help window (global Nz_SlotHelp, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_SlotHelp : public TPx_Form {};

extern TNz_SlotHelp* Nz_SlotHelp;
