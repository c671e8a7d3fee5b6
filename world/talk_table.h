#pragma once
// The dialogue table (TFTalk, global FTalk, Data\Talk.Dat). Until it is
// read, the table is empty.
#include <string>

class TFTalk {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFTalk* FTalk;
