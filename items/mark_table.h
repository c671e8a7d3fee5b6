#pragma once
// The mark table (TFMark, global FMark).
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFMark {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFMark* FMark;
