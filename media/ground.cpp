#include "media/ground.h"

#include "platform/random.h"

TGround* Ground = nullptr;

TGround::TGround() : Index(Random(6)) {}
