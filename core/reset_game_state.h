#pragma once
// Leaving the game for the server list: the connection closes, what the
// player's windows keep on disk is saved, every window but the server list
// goes, and when the player was in the world the local player, the queues,
// the map and the world tables are made anew for the next login. The account
// text outlives it; the transfer password is taken from the settings again.
void ResetGameState();
