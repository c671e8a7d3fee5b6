#include "tests/kit/local_player.h"

#include "world/player/player.h"

void MakeLocalPlayer() {
  Player = new TPlayer;
}

void FreeLocalPlayer() {
  delete Player;
  Player = nullptr;
}
