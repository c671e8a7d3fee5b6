/*
 * Defines the global EffectManage pointer, which is null at program start.
 */
#include "world/effect_manage.h"

TYm_EffectManage* EffectManage = nullptr;
