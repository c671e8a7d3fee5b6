#pragma once
// The routines a status table row is filled with for a built status class: the holder makes the
// object with its owner's place, steps it each frame and frees it.
#include <cstdint>

#include "fight/status_table.h"

namespace status_makers {
template <class C>
void* Make(uint8_t owner, uint16_t) {
  return new C(owner);
}
template <class C>
void Free(void* object) {
  delete static_cast<C*>(object);
}
template <class C>
void Run(void* object) {
  static_cast<C*>(object)->Run();
}
// Only a class with a finished flag ends by itself; the others last until the holder clears.
template <class C>
bool Finished(const void* object) {
  if constexpr (requires(const C* c) { c->Finished; })
    return static_cast<const C*>(object)->Finished != 0;
  else
    return false;
}
}  // namespace status_makers

template <class C>
inline constexpr TStatusOps StatusOpsOf{&status_makers::Make<C>, &status_makers::Free<C>,
                                        &status_makers::Run<C>, &status_makers::Finished<C>};
