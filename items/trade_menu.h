#pragma once
// THx_TradeMenu: player trade window (global Hx_TradeMenu, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_TradeMenu : public TPx_Form {};

extern THx_TradeMenu* Hx_TradeMenu;
