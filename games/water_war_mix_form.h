#pragma once
// TWaterWarMixForm: the water-war item fusion window (global WaterWarMixForm,
// made by the start-up loader).

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TWaterWarMixForm : public TPx_Form {};

extern TWaterWarMixForm* WaterWarMixForm;
