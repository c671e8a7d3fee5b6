#pragma once
// TWaterWarMixForm: the water-war item fusion window (global WaterWarMixForm,
// made by the start-up loader).

#include "ui/form.h"

class TWaterWarMixForm : public TPx_Form {};

extern TWaterWarMixForm* WaterWarMixForm;
