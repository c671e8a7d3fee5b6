#pragma once
// The scene settings (TFSceneSet, global FSceneSet).
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFSceneSet {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFSceneSet* FSceneSet;
