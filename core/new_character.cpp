#include "core/new_character.h"

TIx_mansel* Ix_mansel = nullptr;
TVu_FaceSel* Vu_FaceSel = nullptr;
