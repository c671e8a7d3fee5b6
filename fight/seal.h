#pragma once
// TSeal: one of a place's five status holders, which keeps at most one lasting status
// animation of its fighter.
#include <cstdint>

#include "fight/status_table.h"

class TSeal : public TStatusHolder {
 public:
  explicit TSeal(uint8_t owner) : TStatusHolder(owner, THolderKind::Seal) {}
};
