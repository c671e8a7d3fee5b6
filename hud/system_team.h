#pragma once
// THx_SystemTeam: party pop-up menu (join, leave, dismiss) (global Hx_SystemTeam, made by the
// start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_SystemTeam : public TPx_Form {};

extern THx_SystemTeam* Hx_SystemTeam;
