#pragma once
// TWHumManage: the world-player cache (global WHumManage), made by the
// start-up loader: every player of the world the server told of, found by
// id or name, and the messages that change them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TEquip;
class TWorldPlayer;
class THuman;

// The fields of a player's look, as message 3 or message 4 gives them. In
// the local player's own message 3 the two luck states stand at StatByteC and
// StatByteD, and the identity bytes A and B and the extra byte are absent (0).
struct TLookFields {
  uint8_t BodyType = 0, StatByteA = 0, StatByteB = 0, StatByteC = 0, StatByteD = 0;
  uint16_t MapNo = 0, X = 0, Y = 0;
  uint8_t LookByte = 0, HeadNo = 0;
  uint16_t LookNo = 0;
  int32_t Group1 = 0, Group5 = 0;
  std::vector<uint16_t> Items;
  uint16_t ArenaTitle = 0;
  uint8_t ArenaRank = 0, ExtraByte = 0, ArenaWins = 0, HomeServer = 0, CartKind = 0,
          CartVariant = 0;
  std::string Name;
};

class TWHumManage {
 public:
  // Entries made minus entries removed; nothing reads it.
  int32_t EntryCount = 0;

  // The entry 1..2100 holding the id, 0 when absent.
  int32_t IndexOfId(int32_t id) const;
  // The entry of the id, else the first free entry; 0 when the cache is full.
  int32_t FindSlot(int32_t id) const;
  // The first entry whose name is the text byte for byte, 0 when none.
  int32_t IndexOfName(const std::string& name) const;
  TWorldPlayer* GetById(int32_t id) const;
  TWorldPlayer* GetByName(const std::string& name) const;

  // Message 4, or message 3 about another player: a player's identity and
  // look; nothing when the cache is full.
  void AddFromMessage(const std::string& data);
  // Message 3 about the local player: map and position at 8..13, the item
  // count at 25. Message 4 and message 3 about anyone else: identity bytes at
  // 6..9, map and position at 10..15, the item count at 27.
  static TLookFields ReadEnterMessage(const std::string& data);
  static TLookFields ReadLookMessage(const std::string& data);
  // The look numbers of groups 1 and 5 over the dyes; 24..26 kept in 42..44,
  // for an item of kind 5 to cover and give back.
  static void SplitLook(std::array<uint8_t, 45>& dyes, int32_t group1, int32_t group5);
  // Messages 5/1 (take off) and 5/2 (wear) of another player.
  void ApplyEquipChange(const std::string& data);
  // Message 5/8.
  void SetExtraByte(const std::string& data);
  // Message 23/71: a player's head figure.
  void SetHeadNo(const std::string& data);
  // Message 23/69: a player's head, colours and cart.
  void SetLook(const std::string& data);
  // Messages 37/1, 37/2 and 37/6: a player's arena title, rank and wins.
  void RevPlayerTag(const std::string& data);
  void RevPlayerTagLevel(const std::string& data);
  void RevPlayerTagKind(const std::string& data);
  // Message 24/8: the bad-luck state (kind 1) or the second state (kind 2).
  void SetLuck(const std::string& data);
  // Message 12 of another player: the map it went to.
  void SetMap(int32_t id, uint16_t mapNo);
  // Message 1/1: the player went offline.
  void RemoveById(int32_t id);
  // Copies the cached fields of the id into the character and marks it
  // present; an id not cached leaves the character as it is.
  void FillHuman(int32_t id, THuman* human) const;
  // Frees the cached players 1..2100; entry 0 stays, EntryCount too.
  void Clear();

  // The entry's world player, made when the entry is empty; null outside
  // 0..2100. Entry 0 is the local player's own, made with the main window.
  static TWorldPlayer* MakeEntry(int32_t index);
  // Frees every entry, the local player's entry 0 too, when the main window goes.
  static void FreeCache();
  // A name as shown: on a temporary cross-server "-" and the player's home
  // server number are appended; never more than 17 characters.
  static std::string ShownName(const std::string& name, uint8_t homeServer);
  // The item goes into the equipment slot of its kind, colours untouched; an
  // item of no slot is noted and left out.
  static void PutInSlot(std::array<TEquip, 7>& equipment, uint16_t itemId);

 private:
  // The entry for the id, made or reset to a new entry's state; null when
  // the cache is full.
  TWorldPlayer* FreshEntry(int32_t id);
};

extern TWHumManage* WHumManage;

// The name of the id's cache entry, empty when the id is not cached.
std::string GetWorldPlayerName(int32_t id);
