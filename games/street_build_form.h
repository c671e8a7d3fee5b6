#pragma once
// TNz_StreetBuildForm: the city building window (global Nz_StreetBuildForm,
// made by the start-up loader).

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TNz_StreetBuildForm : public TPx_Form {};

extern TNz_StreetBuildForm* Nz_StreetBuildForm;
