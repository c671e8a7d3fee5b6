#pragma once
// TFaint: one of a place's five status holders, which keeps at most one lasting status
// animation of its fighter.
#include <cstdint>

#include "fight/status_table.h"

class TFaint : public TStatusHolder {
 public:
  explicit TFaint(uint8_t owner) : TStatusHolder(owner, THolderKind::Faint) {}
};
