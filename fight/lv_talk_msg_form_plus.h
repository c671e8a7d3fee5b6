#pragma once
// TLv_TalkMsgFormPlus: message form that shows the win/lose conditions (global Lv_TalkMsgFormPlus,
// made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_TalkMsgFormPlus : public TPx_Form {};

extern TLv_TalkMsgFormPlus* Lv_TalkMsgFormPlus;
