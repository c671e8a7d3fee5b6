#pragma once
// TWaterWarInnForm: the warship dock window (global WaterWarInnForm, made by
// the start-up loader).

#include "ui/form.h"

class TWaterWarInnForm : public TPx_Form {};

extern TWaterWarInnForm* WaterWarInnForm;
