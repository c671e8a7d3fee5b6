#pragma once
// THx_DebugGetItem: debug get-item window (item id, quantity) (global Hx_DebugGetItem, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_DebugGetItem : public TPx_Form {};

extern THx_DebugGetItem* Hx_DebugGetItem;
