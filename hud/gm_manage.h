#pragma once
// The game-master notices and lookups (TGmManage, global GmManage).
#include <string>

// Not built yet: the game-master notices and lookups; their server messages change nothing.
class TGmManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void ShowMuteState(const std::string&) {}
  void ShowPlayerPosition(const std::string&) {}
  void ShowIdNameList(const std::string&) {}
  void RevInfoLines(const std::string&) {}
  void ShowMuteDetails(const std::string&) {}
  void ShowMuteRemaining(const std::string&) {}
  void ShowMuteNotice(const std::string&) {}
  void ShowNameLookup(const std::string&) {}
  void ShowNameLookup2(const std::string&) {}
  void RevGmNotice(const std::string&) {}
  void RevPrivateMessage(const std::string&) {}
  void RevPublicMessage(const std::string&) {}
};

extern TGmManage* GmManage;
