#include "hud/rank_form.h"

TPx_RankForm* Px_RankForm = nullptr;
