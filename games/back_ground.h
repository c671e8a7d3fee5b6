#pragma once
// TOy_BackGround: big/small dice table window (global Oy_BackGround, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TOy_BackGround : public TPx_Form {};

extern TOy_BackGround* Oy_BackGround;
