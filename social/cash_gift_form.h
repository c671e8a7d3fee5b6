#pragma once
// TPx_CashGiftForm: wedding cash gift window (global Px_CashGiftForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_CashGiftForm : public TPx_Form {};

extern TPx_CashGiftForm* Px_CashGiftForm;
