#pragma once
// The routines a status row is filled with: the holder makes the class with its owner's place,
// steps it each frame and frees it; a class with a finished flag answers the holder's end test.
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
