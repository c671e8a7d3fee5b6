#pragma once
// TSlotTable: a fixed table of entries by slot, each null while its slot is
// empty. Everyone reads entries by slot; only the owner class creates, frees
// and moves them, so that one place decides how long an entry lives.
#include <array>
#include <cstddef>
#include <memory>

template <typename T, size_t N, typename Owner>
class TSlotTable {
 public:
  // The slot's entry; null when the slot is empty or out of range, so that a
  // slot taken from a message never reads past the table.
  T* operator[](size_t slot) const { return slot < N ? entries_[slot].get() : nullptr; }
  static constexpr size_t size() { return N; }

 private:
  friend Owner;
  // The slot's entry, made when the slot is empty; null out of range.
  T* Make(size_t slot) {
    if (slot >= N) return nullptr;
    if (!entries_[slot]) entries_[slot] = std::make_unique<T>();
    return entries_[slot].get();
  }
  void Free(size_t slot) {
    if (slot < N) entries_[slot].reset();
  }
  void FreeFrom(size_t first) {
    for (size_t slot = first; slot < N; ++slot) entries_[slot].reset();
  }

  std::array<std::unique_ptr<T>, N> entries_;
};
