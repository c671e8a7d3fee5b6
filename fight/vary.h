#pragma once
// TVary: one of a place's five status holders, which keeps at most one lasting status
// animation of its fighter.
#include <cstdint>

#include "fight/status_table.h"

class TVary : public TStatusHolder {
 public:
  explicit TVary(uint8_t owner) : TStatusHolder(owner, THolderKind::Vary) {}
};
