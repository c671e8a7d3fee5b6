#pragma once
// TSpec: one of a place's five status holders, which keeps at most one lasting status
// animation of its fighter.
#include <cstdint>

#include "fight/status_table.h"

class TSpec : public TStatusHolder {
 public:
  explicit TSpec(uint8_t owner) : TStatusHolder(owner, THolderKind::Special) {}
};
