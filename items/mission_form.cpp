#include "items/mission_form.h"

TMissionForm* MissionForm = nullptr;
