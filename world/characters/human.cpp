#include "world/characters/human.h"

THuman* InfoHuman = nullptr;
