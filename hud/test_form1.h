#pragma once
// TKo_TestForm1: developer test panel (test, debug, view picture) (global Ko_TestForm1, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TKo_TestForm1 : public TPx_Form {};

extern TKo_TestForm1* Ko_TestForm1;
