#pragma once
// TStakesMoeny: three-dice stake window (global StakesMoeny, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TStakesMoeny : public TPx_Form {};

extern TStakesMoeny* StakesMoeny;
