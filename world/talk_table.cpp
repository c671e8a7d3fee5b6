#include "world/talk_table.h"

TFTalk* FTalk = nullptr;
