#pragma once
// TNz_LottoHelp: lotto rules window (global Nz_LottoHelp, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_LottoHelp : public TPx_Form {};

extern TNz_LottoHelp* Nz_LottoHelp;
