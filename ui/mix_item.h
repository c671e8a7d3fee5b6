#pragma once
// Tgw_MixItem: item-mixing window (three material slots) (global gw_MixItemForm, made by the start-
// up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class Tgw_MixItem : public TPx_Form {};

extern Tgw_MixItem* gw_MixItemForm;
