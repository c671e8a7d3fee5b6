#include "ui/online_tip.h"

Tgw_OnLineTip* gw_OnLineTipForm = nullptr;
