#include "core/select_character.h"

TPx_SelectCharacter* Px_SelectCharacter = nullptr;
