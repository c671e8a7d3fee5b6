#pragma once
// The world's data tables: dialogue (TFTalk, global FTalk, Data\Talk.Dat)
// and NPCs (TFNpc, global FNpc, Data\Npc.Dat). Until they are read, each
// table is empty.
#include <string>

class TFTalk {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFNpc {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFTalk* FTalk;
extern TFNpc* FNpc;
