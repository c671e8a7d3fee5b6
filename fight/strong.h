#pragma once
// TStrong: one of a place's five status holders, which keeps at most one lasting status
// animation of its fighter.
#include <cstdint>

#include "fight/status_table.h"

class TStrong : public TStatusHolder {
 public:
  explicit TStrong(uint8_t owner) : TStatusHolder(owner, THolderKind::Strong) {}
};
