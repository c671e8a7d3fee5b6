#pragma once
// The weapon bodies (TFWeapBody, global FWeapBody).
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFWeapBody {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFWeapBody* FWeapBody;
