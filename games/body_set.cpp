#include "games/body_set.h"

TEp_BodySet* Ep_BodySet = nullptr;
