#pragma once
// TNz_Skillform: animation parameter editor (developer tool) (global Nz_Skillform, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_Skillform : public TPx_Form {};

extern TNz_Skillform* Nz_Skillform;
