#include "world/sky/effect_manage.h"

TYm_EffectManage* EffectManage = nullptr;
