#pragma once
// TPx_RankForm: noble rank window (title, medal, efficiency, bonuses) (global Px_RankForm, made by
// the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_RankForm : public TPx_Form {};

extern TPx_RankForm* Px_RankForm;
