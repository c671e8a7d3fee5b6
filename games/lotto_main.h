#pragma once
// TLottoMain: lotto betting window (choose 5 numbers of 1..42) (global LottoMain, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLottoMain : public TPx_Form {};

extern TLottoMain* LottoMain;
