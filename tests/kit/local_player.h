#pragma once
// MakeLocalPlayer, FreeLocalPlayer: the local player (global Player) for
// fixtures whose tests need it made but not its class; a test that looks
// into the player includes world/player/player.h itself, so that the rest
// are not rebuilt with every change of the player's or the human's class.
void MakeLocalPlayer();
void FreeLocalPlayer();
