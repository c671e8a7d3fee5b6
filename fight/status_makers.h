#pragma once
// The routines a status row is filled with: a status class made with its owner's place, run
// each frame by its holder, freed when the status ends. A class without a finished flag never
// ends by itself.
#include <cstdint>

#include "fight/status_table.h"

template <class C>
inline constexpr TStatusOps StatusOpsOf{
    [](uint8_t owner, uint16_t) -> void* { return new C(owner); },
    [](void* o) { delete static_cast<C*>(o); }, [](void* o) { static_cast<C*>(o)->Run(); },
    [](const void* o) {
      if constexpr (requires(const C* p) { p->Finished; })
        return static_cast<const C*>(o)->Finished != 0;
      else
        return false;
    }};
