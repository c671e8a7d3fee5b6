#pragma once
// The request table: one row per (code, sub-code) that the message builder
// Send can build, each with its body builder, in per-feature files that
// mirror the receive side's dispatch files; and the check bytes the server
// tests the move and fight requests by.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A row whose builder serves every sub-code of its code (the greeting, the
// login and the event byte send no sub-code of the caller's).
constexpr int16_t WholeCode = -1;

struct TRequestRow {
  uint8_t Code;
  int16_t SubCode;  // 0..255, or WholeCode
  // The body built from its holders' values at the call, or nothing when
  // the holder does not exist or refuses; handed the caller's sub-code.
  std::optional<std::string> (*Build)(uint8_t subCode) = nullptr;
  // Instead of Build: several bodies, queued in order (22/1, one per NPC).
  std::vector<std::string> (*BuildMany)() = nullptr;
  // Runs once the body is queued.
  void (*Queued)() = nullptr;
};

using TRequestRows = std::span<const TRequestRow>;

TRequestRows AccountRequests();   // 0, 1, 9, 10, 35, 37, 55, 71
TRequestRows WorldRequests();     // 3, 6, 8, 12, 20, 22, 25, 32, 39, 41/1-2, 46
TRequestRows FightRequests();     // 11, 19, 50
TRequestRows FollowerRequests();  // 15, 18
TRequestRows ItemRequests();      // 23, 24, 26, 36, 42, 69
TRequestRows HudRequests();       // 2, 5/6, 16, 28, 33, 40
TRequestRows SocialRequests();    // 5/7, 13, 14, 45/3
TRequestRows GameRequests();   // 23/38, 23/46-47, 23/50, 23/54, 41/3-4, 44/2, 57-61, 63-67, 70, 72
TRequestRows TradeRequests();  // 25/1-3, 25/10-12, 25/20-21, 25/31, 27/1, 31/1-4, 44/1, 44/3
TRequestRows OrganRequests();  // 39 (but 39/50, 39/51, 39/54), 43, 45/1-2, 45/4
TRequestRows ServiceRequests();  // 23/34-35, 23/40-44, 26/3-4, 27/2, 29/1-2, 30/1-5, 30/8

// Every file's rows, in one list (the builder and its tests walk it).
std::span<const TRequestRows> AllRequestRows();
// The row of (code, sub-code): its own, else its code's whole-code row, else
// nothing.
const TRequestRow* FindRequest(uint8_t code, uint8_t subCode);
// The one body of (code, sub-code) as its row builds it now, or nothing
// (no row, a row of several bodies, or no body from its holders).
std::optional<std::string> BuildRequest(uint8_t code, uint8_t subCode);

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

// The builder of a request the server takes as the bare pair.
template <uint8_t Code>
std::optional<std::string> BarePair(uint8_t subCode) {
  return std::string{char(Code), char(subCode)};
}
