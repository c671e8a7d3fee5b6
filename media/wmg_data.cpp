#include "media/wmg_data.h"

THx_WmgData* GroundMmg = nullptr;
THx_WmgData* WemMmg = nullptr;
