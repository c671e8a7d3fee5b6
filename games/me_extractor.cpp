#include "games/me_extractor.h"

TTq_MEExtractor* Tq_MEExtractor = nullptr;
