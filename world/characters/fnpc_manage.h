#pragma once
// The followers (TFNpcManage, global FNpcManage), made by the start-up loader.
#include <string>

// Not built yet: the followers: none is kept, and the server messages change nothing.
class TFNpcManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevFollowerJoin(const std::string&) {}
  void RevFollowerFlag(const std::string&) {}
  void RevFollowerAdded(const std::string&) {}
  void RevFollowerLost(const std::string&) {}
  void RevFollowerList(const std::string&) {}
  void RevFollowerValues(const std::string&) {}
  void RevFollowerRemoved(const std::string&) {}
  void RevFollowerName(const std::string&) {}
  void RevInitFNpc(const std::string&) {}
  void RevFollowerByte(const std::string&) {}
  void RevFollowerStats2(const std::string&) {}
  void RevFollowerStats(const std::string&) {}
};

extern TFNpcManage* FNpcManage;
