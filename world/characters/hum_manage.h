#pragma once
// THumManage: the bookkeeper of the character tables of the current map
// (global HumManage), made by the start-up loader: the shared pictures, the
// picking ids, clicks on characters, the movement pass, the depth-sorted
// draw list and the character and overlay passes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TPlayers;
class THuman;
class TBasePlayer;
struct TChariotRecord;
class TLight;
struct TObjectRecord;

// One entry of the draw list: a picking id (the slot for another player),
// its kind and its depth.
struct TDrawEntry {
  int32_t PickId = 0;
  uint8_t Kind = 0;
  int32_t Key = 0;
};
// More than the tables can fill (1 + 800 + 100 + 4 + 255 + 200 + 10 + 2),
// so that the list is never allocated per frame.
constexpr size_t DrawListSize = 2373;

// Picking kinds.
constexpr uint8_t PickSelf = 1;
constexpr uint8_t PickPlayer = 2;
constexpr uint8_t PickEventNpc = 3;
constexpr uint8_t PickFollower = 4;
constexpr uint8_t PickGround = 5;
constexpr uint8_t PickNpc = 6;
constexpr uint8_t PickObject = 16;
constexpr uint8_t PickCart = 17;
constexpr uint8_t PickCompanion = 19;

// A picking id decoded: whether it names anything, its kind and table index.
struct TPick {
  uint8_t Valid = 0;
  int32_t Id = -1;
  int32_t Index = 0;
  uint8_t Kind = 0;
};

class THumManage {
 public:
  // Loads the shared pictures and makes the camp light.
  THumManage();
  ~THumManage();
  THumManage(const THumManage&) = delete;
  THumManage& operator=(const THumManage&) = delete;

  int32_t HumPicture = -1;
  std::array<int32_t, 5> HeadPictures{};       // 1..4
  std::array<int32_t, 8> FacePictures{};       // 1..7
  std::array<int32_t, 8> SmallFacePictures{};  // 1..7
  // The player table Players: the number of other players on the map and
  // its highest used slot; every pass over it stops there.
  int32_t PlayerCount = 0;
  int32_t HighestPlayerSlot = 0;
  int32_t NpcCount = 0;     // highest used index of NpcHumans
  int32_t ObjectCount = 0;  // highest used index of ObjectHumans
  // The slot 1..HighestPlayerSlot holding the id, 0 when absent.
  int32_t IndexOfId(int32_t id) const;
  void UpdateHighestSlot();
  // The slot holding the id, else the first free slot; 0 when the table is full.
  int32_t FindSlot(int32_t id) const;
  // The slot's player, made when the slot is empty; null outside 0..800.
  // Slot 0 is the local player's own entry, made with the main window before
  // this manager exists.
  static TPlayers* MakePlayer(int32_t slot);
  // A cached player comes onto the map: its slot (made when it has none,
  // one more player then) takes the cache's id, name and figure; nothing
  // when the id is not cached or the table is full.
  void AddCachedPlayer(int32_t id);
  // A player enters the map by its look message: its slot (made when it has
  // none, one more player then) is filled from the cache; null when the
  // table is full.
  TPlayers* EnterPlayer(int32_t id);
  // Frees the id's player, empties its slot and counts one player less.
  void RemovePlayer(int32_t id);
  // The first player among slots 1..PlayerCount whose id it is, or null.
  TPlayers* PlayerById(int32_t id) const;
  // The player of the id in the table (any slot up to the highest), or null.
  TPlayers* OnMap(int32_t id) const;
  // Frees the players of slots 1..800.
  void ClearPlayers();
  // Frees every entry, the local player's slot 0 too, when the main window goes.
  static void FreePlayerTable();
  // Frees the object characters and the NPCs of NpcHumans.
  void ClearObjectHumans();
  // Messages 41/20, 41/21 and 41/22: object characters made (an index's old
  // one replaced) on a free cell, walked to a point, freed. Indexes are
  // 1..10; the count is not recomputed on a removal.
  void ReceiveObjects(const std::vector<TObjectRecord>& records);
  void ReceiveObjectMove(uint8_t index, uint16_t x, uint16_t y);
  void ReceiveObjectRemove(uint8_t index);
  // ObjectCount := the highest index holding an object character, 0 when none.
  void UpdateObjectCount();
  // The picking id of object character i, right after the NPCs'.
  static int32_t ObjectPickId(int32_t index);
  // War chariots. 41/1: chariots made (an index's old one replaced) from their records; 41/2:
  // players (by id) get on free chariots; 41/3: players get off; 41/7: chariots' states
  // refreshed (flag 1) or chariots freed; 8/4: a statistic of a chariot. NPC indexes are 1..200.
  void ReceiveChariots(const std::vector<TChariotRecord>& records);
  void ReceiveChariotRiders(const std::vector<std::pair<int32_t, uint8_t>>& riders);
  void ReceiveChariotLeavers(const std::vector<int32_t>& ids);
  void ReceiveChariotStates(const std::vector<std::pair<uint8_t, uint8_t>>& states);
  void ReceiveChariotStat(uint8_t index, uint8_t code, int32_t value);
  // 41/13: a player and its party are put on a point of the siege map; the local player's zone.
  void ReceivePartyJump(int32_t id, int32_t x, int32_t y, uint8_t zone);
  // NpcCount := the highest index holding an NPC, 0 when none.
  void UpdateNpcCount();
  // The present wrecks among the NPCs; 0 (with one memo line) when counting fails.
  int32_t CountWrecks();
  // The oldest wreck of the list that may fade starts fading and leaves the list.
  void FadeOldestWreck();
  // The party seat shifts of a member around its leader's chariot: kind 1 the local player,
  // kind 2 the other player of a slot.
  void SeatMemberForLabel(uint8_t kind, uint8_t phase, int32_t slot);
  void SeatMemberForSort(uint8_t kind, uint8_t phase, int32_t slot);
  // What draw does happens with the member on its seat (phase 1) and the shift taken back
  // after (phase 2); sort picks the camp-war shift of the depth key instead of the label's.
  template <typename F>
  void OnPartySeat(uint8_t kind, int32_t slot, bool sort, F&& draw) {
    if (sort)
      SeatMemberForSort(kind, 1, slot);
    else
      SeatMemberForLabel(kind, 1, slot);
    draw();
    if (sort)
      SeatMemberForSort(kind, 2, slot);
    else
      SeatMemberForLabel(kind, 2, slot);
  }
  // Message 65/4: players' (by id) companions switched on or off; the local player is never
  // among them.
  void ReceiveCompanions(const std::vector<std::pair<int32_t, bool>>& switches);
  // The entry's clearing of the map effects. The vanish effect and the fireworks keep fields of
  // their own (the map change clears the fireworks), so no list of them is left to clear.
  void ClearObjectList() {}
  // The shadows under player and NPC figures, mounts and monsters.
  int32_t ShadowPicture = -1;
  // The party banner (six frames stacked), the leader's fan, the counters'
  // icons and the guest-warrior icon.
  int32_t BannerPicture = -1;
  uint16_t BannerWidth = 0;
  uint16_t BannerFrameHeight = 0;
  int32_t FanPicture = -1;
  uint16_t FanWidth = 0;
  uint16_t FanHeight = 0;
  std::array<int32_t, 13> CounterIcons{};  // 1..12
  int32_t GuestWarPicture = -1;
  std::array<int32_t, 51> WreckList{};  // NPC indexes of chariot wrecks, 1..50
  int32_t HorseShadowPicture = -1;
  int32_t MonsterShadowPicture = -1;
  // While false the characters are not drawn and map clicks are ignored.
  bool WorldReady = false;
  // The play-time (fatigue) state that message 9/5 sets: a flag and two values.
  uint8_t FatigueFlag = 0;
  uint32_t FatigueValue1 = 0;
  uint32_t FatigueValue2 = 0;
  // Cleared on every event-map entry, with the event's name and scene.
  int32_t EntryValue = 0;
  std::string EventName;
  uint16_t SceneNo = 0;
  // Ids by entry 1..50 (entry 0 unused), emptied on entering a map.
  std::array<int32_t, 51> IdTable{};
  // Spreads the decimal digits of a look number over a dye group 1..5 of
  // digits, most significant first: value splits into the three-digit
  // numbers A, B and C, each written as three entries. A last argument of
  // 255 writes all three; any other value writes only the numbers it
  // selects. Other groups change nothing. A failure leaves digits as they were and adds a line to
  // the main window's memo.
  static void SeparatePatt(std::array<uint8_t, 45>& digits, int32_t value, int32_t group,
                           uint8_t part);
  // The player of the id on the map shows an emotion, or plays the action of
  // a pose code (0..62; another code is noted and ignored); ids not on the
  // map are ignored.
  void RevEmotion(int32_t id, uint8_t emotion);
  void RevAction(int32_t id, uint8_t pose);
  // Message 5/5 (the body from its sub-code on): players of the map take an NPC's figure, or
  // their own again for NPC id 0; 5/10: a player of the map rises a level.
  void ReceiveTransform(const std::string& data);
  void ReceiveLevelUp(int32_t id);
  // Message 23/53: a player's new colours of group 1.
  void ReceiveLookChange(const std::string& data);
  // Message 5/0: the whole equipment of another player on the map, its item ids to the end.
  void ReceiveEquipment(const std::string& data);
  // Message 25/34: the weapon looks of players, six bytes each.
  void ReceiveModelWords(const std::string& data);
  // Not built yet: message 53/10, a 16-bit value for which no owner is known; it is taken and
  // changes nothing.
  void RevFightValue(const std::string&) {}
  // Messages 20/50, 20/51, 42/3, 42/4, 14/7, 8/8, 9/4 and 9/5 (each the body from its sub-code
  // on): festival and event announcements, the attribute and insight items, a crowded event,
  // the blessing bowl, a server value and the fatigue notice, which the online help silences
  // while the real-name entry has it.
  void ReceiveFestivalNotice(const std::string& data);
  void ReceiveEventNotice(const std::string& data);
  void ReceiveAttributeItemNotice(const std::string& data);
  void ReceiveInsightNotice(const std::string& data);
  void ReceiveCrowdNotice(const std::string& data);
  void ReceiveBlessingBowl(const std::string& data);
  void ReceiveServerValue(const std::string& data);
  void ReceiveFatigueNotice(const std::string& data);
  // Message 45/14: the wedding effect over each of the players named, the local player too.
  void ReceiveWeddingCouple(const std::string& data);
  // Messages 15/16, 15/17, 5/9 and 20/49 (each the body from its sub-code on): a follower of any
  // player turned into another NPC, a group of them turned back, a follower's NPC record
  // loaded again; the local player's follower learns its extra skill.
  void ReceiveFollowerChange(const std::string& data);
  void ReceiveFollowerRevert(const std::string& data);
  void ReceiveFollowerReload(const std::string& data);
  void ReceiveExtraSkill(const std::string& data);
  // The light where the NPC 38010 vanished, while it shows: made on first use, kept on its map
  // point (world pixels) while the view scrolls, freed after its last frame.
  uint8_t VanishFxOn = 0;
  std::unique_ptr<TLight> VanishFx;
  uint32_t VanishFxTime = 0;
  int32_t VanishFxX = 0;
  int32_t VanishFxY = 0;
  void StartVanishEffect(int32_t x, int32_t y);
  void DrawVanishEffect();
  // The event NPC commands, each handed the whole body: 22/7 an emotion, 22/8 an action, 22/9 an
  // action facing another event NPC, 22/10 a walk to a point; and 20/44, another player's (or
  // the local player's) waiting sign on or off.
  void ReceiveNpcEmotion(const std::string& data);
  void ReceiveNpcAction(const std::string& data);
  void ReceiveNpcActionToward(const std::string& data);
  void ReceiveNpcWalk(const std::string& data);
  void ReceiveWaitingSign(const std::string& data);
  // Message 23/54: a rocket and a burst for each point; each rocket rises again four times with
  // a shorter frame, a little away, with a new burst. Drawn every frame; cleared on a map change.
  std::vector<std::unique_ptr<TLight>> Fireworks;
  void ReceiveFireworks(const std::string& data);
  void DrawFireworks();
  void ClearFireworks();
  // The light where a follower joined the local player during a talk on map 12002, at the
  // follower's screen point: made on first use, played once, drawn after the characters.
  std::unique_ptr<TLight> JoinLight;
  void StartJoinLight(int32_t x, int32_t y);
  void DrawJoinLight();
  // True while a water-war window or the question panel is shown: the ship's keys wait then.
  bool WaterDialogOpen() const;
  // The object under the mouse and the one clicked, each a picking id
  // (-1 none) decoded into its valid flag, kind and table index.
  uint8_t HoverValid = 0;
  int32_t HoverId = -1;
  int32_t HoverIndex = 0;
  uint8_t HoverKind = 0;
  uint8_t ClickValid = 0;
  int32_t ClickId = -1;
  int32_t ClickIndex = 0;
  uint8_t ClickKind = 0;
  void SetHoverObject(int32_t pickId);
  void SetClickObject(int32_t pickId);
  // Decodes a picking id by the current map's ground-object count; an id
  // above the cart's keeps the index given.
  static TPick Decode(int32_t pickId, int32_t groundCount, int32_t index);
  // The character a picking id names, null for ground objects and ids of no kind.
  static THuman* HumanOfPick(uint8_t kind, int32_t index);
  // A map click: every selection mark goes, the hovered character is selected and clicked.
  void ClickHoveredHuman();
  // The clicked event NPC is offered to join the local player's followers,
  // unless four follow it already or the NPC is one of them.
  void OfferJoin();
  // The double click on the map: the hovered object becomes the clicked one,
  // every selection mark goes and the hovered character is double-clicked.
  void DoubleClickHovered();
  // Frees entries 0..200 of NpcHumans.
  void ClearNpcs();
  // The depth-sorted draw list of the frame, DrawCount entries.
  std::array<TDrawEntry, DrawListSize> DrawList{};
  int32_t DrawCount = 0;
  void BuildDrawList();
  // Ascending by key, then kind, then picking id.
  void SortDrawList();
  void DrawHumans();
  // The label pass over the draw list: the emblems of players, the city emblems and hit-point
  // bars of event NPCs.
  void DrawLabels();
  // The camp light at the local player while the server holds it.
  void DrawPlayerMark();
  void DrawOverlays();
  // The position line (the scene's name and the local player's place), then the camp-war
  // counters or the survivors on an arena map, the bonus rows, and the race or quiz display
  // on their maps.
  void DrawPosition();
  // The camp-war kills and resources, the arena's survivors and the bonus rows; in the top
  // right corner, or lower while the player fights.
  void DrawKillCounts();
  void DrawAliveCount();
  void DrawExpBonus();
  // The kill counters off the arenas, the survivors on them, then the bonus rows: under the
  // position line, and again over a fight.
  void DrawCounters();
  // The guest-war icon while the local player is a hidden guest of a city war.
  void DrawGuestWarIcon();
  // Sets the hit points of the event NPC of the index when it exists; an index past the table
  // costs one diagnostic line.
  void SetEventNpcHp(uint8_t index, uint16_t hp);
  // The place names of the position line: the scene's name and the map it belongs to.
  std::string SceneName;
  uint16_t SceneMapNo = 0;

 private:
  void ClearSelections();
  // The slot of the id (made when it has none, counted then), holding the
  // id; null when the table is full.
  TPlayers* SlotFor(int32_t id);
  void DrawListEntry(int32_t pickId, uint8_t kind, int32_t key);
  std::unique_ptr<TLight> CampLight;
  // Looked up the first time the bonus rows are drawn.
  int32_t PersonaExpPicture = -1;
  int32_t TeamExpPicture = -1;
  std::array<int32_t, 6> ResourcePictures{-1, -1, -1, -1, -1, -1};
};

extern THumManage* HumManage;
// The local player when the id is its own, else the player of the id on the map, or null.
TBasePlayer* OwnOrOnMap(int32_t id);

// The movement step of every character on the map, once per frame.
void MoveAllHumans();
