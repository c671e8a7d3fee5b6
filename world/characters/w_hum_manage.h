#pragma once
// TWHumManage: the world-player cache (global WHumManage), made by the
// start-up loader.
#include <cstdint>
#include <string>

class TWorldPlayer;
class THuman;

class TWHumManage {
 public:
  // The cached world player of an id, or null when the cache holds none.
  TWorldPlayer* GetById(int32_t id) const;
  // The entry 1..2100 holding the id, 0 when absent.
  int32_t IndexOfId(int32_t id) const;
  // The entry's world player, made when the entry is empty; null outside
  // 0..2100. Entry 0 is the local player's own, made with the main window.
  static TWorldPlayer* MakeEntry(int32_t index);
  // Frees the id's entry and empties it.
  void RemoveEntry(int32_t id);
  // Frees every entry, the local player's entry 0 too, when the main window goes.
  static void FreeCache();
  // Frees the cached players 1..2100; entry 0 stays.
  void ClearAll();
  // How many players the cache holds.
  int32_t CachedCount = 0;
  // Creates or updates the id's entry from an enter message (code 3 or 4)
  // of another character; nothing when the cache is full.
  void StoreEnterMessage(const std::string& data);
  // Copies the cached fields of the id into the character and marks it present.
  void FillHuman(int32_t id, THuman* human) const;
  void SetEntryMap(int32_t id, uint16_t mapNo);
  // A name as shown: on a temporary cross-server "-" and the character's home
  // server number are appended; never more than 16 characters.
  static std::string ShownName(const std::string& name, uint8_t homeServerNo);
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevEntryDetails(const std::string&) {}
  void RevEntryValue(const std::string&) {}
  void RevMemberLook(const std::string&) {}
  void RevMemberState(const std::string&) {}
  void RevPlayerTag(const std::string&) {}
  void RevPlayerTagLevel(const std::string&) {}
  void RevArenaNone(const std::string&) {}
  void ShowArenaRanks(const std::string&) {}
  void RevPlayerTagKind(const std::string&) {}
  void RevFlowerNotice(const std::string&) {}
};

extern TWHumManage* WHumManage;
