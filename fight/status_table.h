#pragma once
// The status holders' table: for each holder the status numbers that create a status object,
// its class and how it runs; any other number is kept without an object, 11 clears.
#include <cstdint>
#include <span>

#include "fight/effect_table.h"

enum class THolderKind : uint8_t { Seal, Vary, Faint, Spec, Strong };

struct TStatusRow {
  THolderKind Holder = THolderKind::Seal;
  uint16_t Status = 0;
  const char* ClassName = nullptr;
  TEffectRoutine Run = TEffectRoutine::Own;
  // The class whose constructor makes the object, where it is not the row's own.
  const char* MadeAs = nullptr;
};

std::span<const TStatusRow> StatusTable();
// The row of a holder's status; null when the holder has no class for it.
const TStatusRow* StatusRow(THolderKind holder, uint16_t status);
