#include "games/street_build_form.h"

TNz_StreetBuildForm* Nz_StreetBuildForm = nullptr;
