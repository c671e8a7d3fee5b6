#pragma once
// The dialogue table (TFTalk, global FTalk, Data\Talk.Dat). Until it is
// read, the table is empty.
#include <string>

// Not built yet: reading the table and looking up its records; it stays empty.
class TFTalk {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFTalk* FTalk;
