#pragma once
// TThingBuyQForm: buy-quantity dialog (global ThingBuyQForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TThingBuyQForm : public TPx_Form {};

extern TThingBuyQForm* ThingBuyQForm;
