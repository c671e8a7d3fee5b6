#pragma once
// TLottoMachineMain: lotto drawing machine window (global LottoMachineMain, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLottoMachineMain : public TPx_Form {};

extern TLottoMachineMain* LottoMachineMain;
