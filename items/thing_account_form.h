#pragma once
// TThingAccountForm: the item bank window (global ThingAccountForm, made by
// the start-up loader).

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TThingAccountForm : public TPx_Form {};

extern TThingAccountForm* ThingAccountForm;
