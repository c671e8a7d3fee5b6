#pragma once
// The NPC table (TFNpc, global FNpc, Data\Npc.Dat). Until it is read, the
// table is empty.
#include <string>

class TFNpc {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFNpc* FNpc;
