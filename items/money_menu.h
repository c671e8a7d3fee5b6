#pragma once
// THx_MoneyMenu: money/trade hub window (global Hx_MoneyMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_MoneyMenu : public TPx_Form {};

extern THx_MoneyMenu* Hx_MoneyMenu;
