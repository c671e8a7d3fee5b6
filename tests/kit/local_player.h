#pragma once
// MakeLocalPlayer, FreeLocalPlayer: the local player (global Player) for
// fixtures whose tests need it made but not its class; a test that looks
// into the player includes world/player/player.h itself, so that the rest
// are not rebuilt with every change of the player's or the human's class.
// The other functions are what such fixtures set or ask of it.
#include <cstdint>

void MakeLocalPlayer();
void FreeLocalPlayer();
// The account the local player logs in with, which the server's first
// character message names.
void SetLocalAccountNumber(int32_t id);
// Whether the local player has entered the world with the id.
bool LocalPlayerHasId(int32_t id);
// Takes the local player out of a fight the test left open (nothing when
// there is no local player).
void EndLocalPlayerFight();
