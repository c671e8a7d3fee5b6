#pragma once
// TWaterWarInnForm: the warship dock window (global WaterWarInnForm, made by
// the start-up loader).

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TWaterWarInnForm : public TPx_Form {};

extern TWaterWarInnForm* WaterWarInnForm;
