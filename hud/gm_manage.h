#pragma once
// The game-master notices and lookups (TGmManage, global GmManage).
#include <array>
#include <cstdint>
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
  // The staff's actions on a clicked player, by mouse mode 6, 7 and 8.
  enum TStaffAction : uint8_t { AskQuestion, Mute, Unmute, StaffActionCount };
  // Not built yet: each action's window or request; the player last acted on is only kept.
  std::array<int32_t, StaffActionCount> ActedOn{};
  void ActOn(TStaffAction action, int32_t playerId) { ActedOn[size_t(action)] = playerId; }
};

extern TGmManage* GmManage;
