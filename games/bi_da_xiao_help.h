#pragma once
// TOy_BiDaXiaoHelp: big/small dice rules window (global Oy_BiDaXiaoHelp, made by the start-up
// loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TOy_BiDaXiaoHelp : public TPx_Form {};

extern TOy_BiDaXiaoHelp* Oy_BiDaXiaoHelp;
