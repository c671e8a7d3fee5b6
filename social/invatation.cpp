#include "social/invatation.h"

TPx_Invatation* Px_Invatation = nullptr;
