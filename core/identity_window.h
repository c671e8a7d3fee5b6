#pragma once
// TPx_Undeviating: the identity registration window (made by the start-up
// loader).
#include "ui/gr_basic.h"

class TPx_Undeviating : public TPx_GrBasic {};

extern TPx_Undeviating* Px_Undeviating;
