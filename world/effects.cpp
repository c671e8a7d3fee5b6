/*
 * Defines the global EffectManage pointer, which is null at program start.
 */
#include "world/effects.h"

TYm_EffectManage* EffectManage = nullptr;
