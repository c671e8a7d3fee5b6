#pragma once
// TVu_Twinkle: a window of the new-character screens without widgets (global
// Vu_Twinkle, made by the start-up loader); nothing shows or reads it.
#include "ui/form.h"

class TVu_Twinkle : public TPx_Form {};

extern TVu_Twinkle* Vu_Twinkle;
