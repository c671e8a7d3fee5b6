#include "games/galaxy_rank_form.h"

TOy_GalaxyRankForm* Oy_GalaxyRankForm = nullptr;
