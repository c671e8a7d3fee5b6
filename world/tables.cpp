/*
 * Defines the shared table pointers, both null until code elsewhere assigns them.
 */
#include "world/tables.h"

TFTalk* FTalk = nullptr;
TFNpc* FNpc = nullptr;
