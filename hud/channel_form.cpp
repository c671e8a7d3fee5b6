#include "hud/channel_form.h"

TYm_ChannelForm* Ym_ChannelForm = nullptr;
