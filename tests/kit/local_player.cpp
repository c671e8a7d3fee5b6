/*
 * Wraps the global Player; SetLocalAccountNumber and LocalPlayerHasId need MakeLocalPlayer to have
 * run first.
 */
#include "tests/kit/local_player.h"

#include "world/player/player.h"

void MakeLocalPlayer() {
  Player = new TPlayer;
}

void FreeLocalPlayer() {
  delete Player;
  // Emptied so that EndLocalPlayerFight does nothing afterwards.
  Player = nullptr;
}

void SetLocalAccountNumber(int32_t id) {
  Player->AccountNumber = id;
}

bool LocalPlayerHasId(int32_t id) {
  return Player->Id == id;
}

void EndLocalPlayerFight() {
  if (Player) Player->FightState = 0;
}
