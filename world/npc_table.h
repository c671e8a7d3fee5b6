#pragma once
// The NPC table (TFNpc, global FNpc, Data\Npc.Dat). Until it is read, the
// table is empty.
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFNpc {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFNpc* FNpc;
