#pragma once
// TNz_StreetLvUpForm: building upgrade and demolish window (global Nz_StreetLvUpForm, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_StreetLvUpForm : public TPx_Form {};

extern TNz_StreetLvUpForm* Nz_StreetLvUpForm;
