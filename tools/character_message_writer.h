#pragma once
// Writes the server's character messages for tests and the demo: a map
// entry (message 3, in the local player's layout or in another player's),
// a player's identity and look (message 4) and another player's walk
// (message 6/1), each from the code byte on.
#include <cstdint>
#include <string>
#include <vector>

// Message 3 about the local player: its own entry, in the short layout.
struct TEnterMessage {
  int32_t Id = 0;
  uint8_t BodyType = 1;
  uint8_t TimedFlagA = 0;
  uint8_t TimedFlagC = 0;
  uint16_t MapNo = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
  uint8_t LookByte = 0;
  uint8_t HeadNo = 0;
  uint8_t LookNo = 0;
  int32_t Group1 = 444444444;
  int32_t Group5 = 444444444;
  std::vector<uint16_t> Items;
  uint16_t ArenaTitle = 0;
  uint8_t ArenaRank = 0;
  uint8_t ArenaWins = 0;
  uint8_t HomeServer = 0;
  uint8_t CartKind = 0;
  uint8_t CartVariant = 0;
  std::string Name;
};
std::string LocalEnterMessage(const TEnterMessage& m);

// Another player's identity and look, the layout of message 4 and of
// message 3 about anyone but the local player; the two luck states stand in
// TimedFlagA and TimedFlagC as in the local layout, behind identity bytes A
// and B.
struct TLookMessage : TEnterMessage {
  uint8_t StatByteA = 0;
  uint8_t StatByteB = 0;
  uint8_t ExtraByte = 0;
};
std::string LookMessage(const TLookMessage& m);
std::string OtherEnterMessage(const TLookMessage& m);

// Message 6/1: another player walks towards (x, y), facing direction 0..7.
std::string WalkMessage(int32_t id, uint8_t direction, uint16_t x, uint16_t y);
