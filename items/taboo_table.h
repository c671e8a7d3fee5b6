#pragma once
// The forbidden words (TEp_Taboo, global Ep_Taboo).
#include <cstdint>

// Not built yet: reading the forbidden words and checking texts against them; the list stays empty.
class TEp_Taboo {
 public:
  // Variant 1 reads QxoTw.Dat, 0 QxoCn.Dat.
  void LoadFromFile(int32_t) {}
};

extern TEp_Taboo* Ep_Taboo;
