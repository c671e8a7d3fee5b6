#pragma once
// The followers (TFNpcManage, global FNpcManage), made by the start-up loader:
// the server's follower messages applied to their owners, and the set-up of
// the local player's new followers from their NPC records.
#include <cstdint>
#include <string>

// A player's follower slots are 1..4 (slot 0 of the array stays empty).
inline bool IsFollowerSlot(int32_t slot) {
  return slot >= 1 && slot <= 4;
}

class TFNpcManage {
 public:
  // Server messages, each handed the message text without its code byte.
  void RevAddFNpc(const std::string& data);        // 15/1
  void RevDelFNpc(const std::string& data);        // 15/2
  void RevFNpcList(const std::string& data);       // 15/4
  void RevRide(const std::string& data);           // 15/5
  void RevDismount(const std::string& data);       // 15/6
  void RevOwnerFNpcs(const std::string& data);     // 15/7
  void RevInitFNpc(const std::string& data);       // 15/8
  void RevRename(const std::string& data);         // 15/9
  void RevConditions(const std::string& data);     // 15/20
  void RevCondition(const std::string& data);      // 15/21
  void RevFightFollower(const std::string& data);  // 19/1
  void RevModes(const std::string& data);          // 19/6
  void RevDetail(const std::string& data);         // 69/9

  // The local player's follower of a slot 1..4 takes its derived maxima.
  void RefreshFollowerStats(int32_t slot);
  // The local player's follower of a slot 1..4 takes the element and the
  // value of its NPC record.
  void SetFollowerElement(int32_t slot);
  // A new follower of the local player: level 1 and the statistics and
  // skill flags of its NPC record.
  void InitFollowerFromNpc(int32_t slot);
};

extern TFNpcManage* FNpcManage;
