#pragma once
// The turn's messages made at test time: 50/1 with its action records and their target entries,
// and the status list 53/1, each from the code byte on, little-endian.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TurnResult {
  uint8_t kind = 0;
  uint16_t value = 0;
  uint8_t loss = 0;
};

struct TurnEntry {
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t outcome = 1;
  uint8_t reaction = 0;
  std::vector<TurnResult> results;
  // The result count as sent, when it is not the number of results.
  std::optional<uint8_t> count;
};

struct TurnAction {
  uint8_t row = 0;
  uint8_t column = 0;
  uint16_t skill = 10000;
  uint8_t variant = 0;
  std::vector<TurnEntry> entries;
  // The entry count and the record length as sent, when they are not the true ones.
  std::optional<uint8_t> entryCount;
  std::optional<uint16_t> length;
};

struct StatusEntry {
  uint8_t row = 0;
  uint8_t column = 0;
  uint8_t holder = 1;
  uint16_t skill = 0;
};

// A target entry of a cell with its results, and an action record of an actor's cell.
TurnEntry TurnHit(uint8_t row, uint8_t column, std::vector<TurnResult> results, uint8_t outcome = 1,
                  uint8_t reaction = 0);
TurnAction TurnOf(uint8_t row, uint8_t column, uint16_t skill, std::vector<TurnEntry> entries,
                  uint8_t variant = 0);

// 50/1: the records back to back from body offset 2.
std::string TurnMessage(const std::vector<TurnAction>& actions);
// 53/1: five bytes an entry from body offset 2.
std::string StatusListMessage(const std::vector<StatusEntry>& entries);
