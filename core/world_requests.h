#pragma once
// The bodies of the world's requests (chat, officer posts and presence,
// fights and fight commands, parties, generals and carts, quizzes and
// game-master commands, event maps and their NPCs, skills, options and
// small windows), built from their holders' values at the call, and the
// check bytes the server tests the move and fight requests by.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The body of (code, sub-code), or nothing when the pair has none here or
// its holder does not exist.
std::optional<std::string> WorldRequest(uint8_t code, uint8_t subCode);
// Request 22/1: one body per event NPC of the map that the server waits for.
std::vector<std::string> EventNpcReports();

// Byte 7 of the move request: the four bytes of the player's id and its
// level joined by exclusive or, with the WalkCheckKey setting, which the
// server must share.
uint8_t WalkCheckByte(int32_t id, uint8_t level);
// Byte 8 of the move request: a random marker below 128, in the upper half
// instead while the WalkMarkerRange setting is 1; it is kept for the fight
// commands.
uint8_t WalkMarkerByte();
// Byte 8 of a fight command (code 50): random below the last move marker,
// 0 before any move.
uint8_t FightCommandMarkByte();
