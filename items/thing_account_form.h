#pragma once
// TThingAccountForm: the item bank window (global ThingAccountForm, made by
// the start-up loader).

#include "ui/form.h"

class TThingAccountForm : public TPx_Form {};

extern TThingAccountForm* ThingAccountForm;
