#include "tools/turn_record_writer.h"

#include <utility>

#include "tools/body_builder.h"

std::string TurnMessage(const std::vector<TurnAction>& actions) {
  TBodyBuilder b(50, 1);
  for (const TurnAction& a : actions) {
    TBodyBuilder entries(0);
    for (const TurnEntry& e : a.entries) {
      entries.U8(e.row).U8(e.column).U8(e.outcome).U8(e.reaction);
      entries.U8(e.count.value_or(uint8_t(e.results.size())));
      for (const TurnResult& r : e.results) entries.U8(r.kind).U16(r.value).U8(r.loss);
    }
    // The builder's first byte stands for the code byte it always writes.
    const std::string bytes = entries.Bytes().substr(1);
    b.U16(a.length.value_or(uint16_t(bytes.size() + 6)));
    b.U8(a.row).U8(a.column).U16(a.skill).U8(a.variant);
    b.U8(a.entryCount.value_or(uint8_t(a.entries.size())));
    b.Text(bytes);
  }
  return b;
}

std::string StatusListMessage(const std::vector<StatusEntry>& entries) {
  TBodyBuilder b(53, 1);
  for (const StatusEntry& e : entries) b.U8(e.row).U8(e.column).U8(e.holder).U16(e.skill);
  return b;
}

TurnEntry TurnHit(uint8_t row, uint8_t column, std::vector<TurnResult> results, uint8_t outcome,
                  uint8_t reaction) {
  TurnEntry e;
  e.row = row;
  e.column = column;
  e.outcome = outcome;
  e.reaction = reaction;
  e.results = std::move(results);
  return e;
}

TurnAction TurnOf(uint8_t row, uint8_t column, uint16_t skill, std::vector<TurnEntry> entries,
                  uint8_t variant) {
  TurnAction a;
  a.row = row;
  a.column = column;
  a.skill = skill;
  a.variant = variant;
  a.entries = std::move(entries);
  return a;
}
