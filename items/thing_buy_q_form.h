#pragma once
// TThingBuyQForm: buy-quantity dialog (global ThingBuyQForm, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's controls, drawing and requests; nothing shows it, so it stays an
// empty hidden window.
class TThingBuyQForm : public TPx_Form {};

extern TThingBuyQForm* ThingBuyQForm;
