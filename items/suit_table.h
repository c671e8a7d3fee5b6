#pragma once
// The suits (TFSuit, global FSuit).
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFSuit {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFSuit* FSuit;
