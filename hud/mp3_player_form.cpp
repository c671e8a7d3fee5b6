#include "hud/mp3_player_form.h"

TPx_Mp3PlayerForm* Px_Mp3PlayerForm = nullptr;
