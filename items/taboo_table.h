#pragma once
// The forbidden words (TEp_Taboo, global Ep_Taboo).
#include <cstdint>
#include <string>

// Not built yet: reading the forbidden words and checking texts against them; the list stays empty.
class TEp_Taboo {
 public:
  // Variant 1 reads QxoTw.Dat, 0 QxoCn.Dat.
  void LoadFromFile(int32_t) {}
  // The number 1..N of the first forbidden word in the text, 0 when it is clean.
  int32_t FindTabooWord(const std::string&) const { return 0; }
};

extern TEp_Taboo* Ep_Taboo;
