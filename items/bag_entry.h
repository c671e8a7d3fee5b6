#pragma once
// The 12-byte item entry of the container lists and puts: slot, id, count, the four attributes
// and the growth points; and its placing into a container's slot.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/body_reader.h"
#include "fight/calculator.h"

struct TBagEntry {
  uint8_t Slot = 0;
  uint16_t Id = 0;
  uint8_t Count = 0;
  uint8_t Wear = 0, Element = 0, Value = 0, Resistance = 0;
  uint32_t Points = 0;
};
constexpr size_t BagEntrySize = 12;

inline TBagEntry ReadBagEntry(TBodyReader& in) {
  TBagEntry e;
  e.Slot = in.U8();
  e.Id = in.U16();
  e.Count = in.U8();
  e.Wear = in.U8();
  e.Element = in.U8();
  e.Value = in.U8();
  e.Resistance = in.U8();
  e.Points = in.U32();
  return e;
}

// Puts an entry into its slot of a container, the growth level worked out from the points; a
// slot past the container's range is not touched.
template <class T, size_t N>
void PutBagEntry(std::array<T, N>& slots, const TBagEntry& e) {
  if (e.Slot >= N) return;
  slots[e.Slot].Put(e.Id, e.Count, e.Wear, e.Element, e.Value, e.Resistance,
                    TCalculator::SkillLevelFromPoints(e.Id, 0, e.Points), e.Points);
}
