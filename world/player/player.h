#pragma once
// TPlayer: the local player (global Player), its stores and its per-map state.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/base_thing.h"
#include "platform/types.h"
#include "world/characters/base_player.h"

class TFollowNpc;
class TLight;
struct TLookFields;

// From this value of statistic 62 the chat bar takes its extended layout.
constexpr uint8_t ExtendedBarStat62 = 13;

class TPlayer : public TBasePlayer {
 public:
  // The local player: picking id 0, its five followers 900..904, every store with its slots.
  explicit TPlayer(int32_t pickId = 0);
  ~TPlayer() override;
  // Frees the player and makes it anew in Player, keeping only the account name and the saved
  // password; the task window then rebuilds its list.
  static void Renew();
  // The search for the local player's walk from (CellX, CellY) to (GoalCellX, GoalCellY).
  void PlanPath();
  // A one-shot action's end also puts out the cultivation lights.
  void EndAction() override;
  // Tells the chat and the server (11/6) that the player asks for help.
  void CallForHelp();
  // Stops the walk and reports it (6/2), unless the player is held still;
  // a lock of 1 holds it.
  void StopWalk(uint8_t lock);
  // Messages 23/30, 23/31 and 23/32: the local player's stall is open,
  // other players' stalls, a stall closed.
  void ReceiveOwnStall(const std::string& title, uint8_t sign,
                       const std::vector<std::pair<uint8_t, int32_t>>& goods);
  void ReceiveStalls(int32_t id, const std::string& title, uint8_t sign);
  void ReceiveStallClosed(int32_t id);
  // The own stall's reset: the stall window's sign and the bag's stall marks too.
  void ClearStall() override;
  // The bag's and the first bank page's mirror of what the server reports. Adding fills the
  // stacks of the id with room in slot order, then empty slots; a single piece (kinds 1..6)
  // takes an empty slot each. What finds no slot is dropped after the full text and one memo
  // line. Removing takes from the stacks of the id in slot order.
  void AddBagItem(uint16_t id, int32_t count, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
                  uint8_t d = 0, uint8_t level = 0, uint32_t points = 0);
  void RemoveBagItems(uint16_t id, int32_t count);
  void TakeFromBagSlot(uint8_t slot, uint8_t count);
  // Moves pieces between two bag slots 1..25. A move onto itself, onto a slot holding another
  // item, from an empty slot or of more pieces than the source holds changes nothing; the
  // source loses only what the destination took.
  void MoveBagItems(uint8_t from, uint8_t count, uint8_t to);
  void AddBankItem(uint16_t id, int32_t count, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
                   uint8_t d = 0, uint8_t level = 0, uint32_t points = 0);
  void RemoveBankItems(uint16_t id, int32_t count);
  // True while the item bank window is not shown.
  bool ItemBankClosed() const;
  // The other stores' mirror: the warehouse, the back pack, the second pack, the web-sale list
  // and the second bank page fill as the bag does; what finds no slot is dropped, and only the
  // second bank page says it is full. A bag slot 1..25 takes pieces put straight into it.
  void AddWarehouseItem(uint16_t id, int32_t count, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
                        uint8_t d = 0, uint8_t level = 0, uint32_t points = 0);
  void AddBackpackItem(uint16_t id, int32_t count, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
                       uint8_t d = 0, uint8_t level = 0, uint32_t points = 0);
  void AddSecondPackItem(uint16_t id, int32_t count, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
                         uint8_t d = 0, uint8_t level = 0, uint32_t points = 0);
  void AddWebSaleItem(uint16_t id, int32_t count, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
                      uint8_t d = 0, uint8_t level = 0, uint32_t points = 0);
  void AddBankPage2Item(uint16_t id, int32_t count, uint8_t a = 0, uint8_t b = 0, uint8_t c = 0,
                        uint8_t d = 0, uint8_t level = 0, uint32_t points = 0);
  void PutBagSlot(int32_t slot, uint16_t id, int32_t count, uint8_t a = 0, uint8_t b = 0,
                  uint8_t c = 0, uint8_t d = 0, uint8_t level = 0, uint32_t points = 0);
  // Message 23/42: the retired item ids 20748..20750 become 20747 in the bag, the first bank
  // page, the worn items of the player and its four generals, the inn generals' items, the
  // warehouse, the back pack and the web-sale list; the second bank page and the second pack
  // keep theirs.
  void ReplaceRetiredItems();
  // Messages 26/4 and 29/4: the money carried and the sale money; the money banked.
  void ReceiveMoney(const std::string& data);
  void ReceiveBankMoney(const std::string& data);
  // Wearing from the bag (23/17), on a general (23/23) and dressing a general from its
  // equipment list; the worn item of that kind goes back into the same bag slot.
  void WearFromBag(uint8_t bagSlot);
  void ReturnWornToBag(uint8_t kind, uint8_t bagSlot);
  void WearOnFollower(uint8_t followerSlot, uint8_t bagSlot);
  void ReturnFollowerWornToBag(uint8_t followerSlot, uint8_t kind, uint8_t bagSlot);
  void DressFollower(uint8_t followerSlot, uint16_t id, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                     uint8_t level, uint32_t points);
  // Throws a worn item away: wearer 0 the player (23/13), 1..4 the general of that order
  // (23/19); an item lost when thrown is asked about first.
  void ThrowWornItem(uint8_t equipSlot, uint8_t wearer);
  // Message 23/38 (no fields): the timed aura starts or lasts a minute longer.
  void ShowUseLight(const std::string&) { StartAura(); }
  int32_t ProposerId = 0;
  uint8_t DragonBoatState = 0;  // set by the race's server
  uint8_t ChildState = 0;       // the second-generation warrior: 2 died, 3 its third state
  // Task items 1..200 (id 0: a free entry); each change returns the entry changed, 0 when
  // nothing changed, and sets TaskItemsChanged.
  struct TTaskItem {
    uint16_t Id = 0;
    uint8_t Count = 0;
  };
  static constexpr size_t TaskItemEntries = 200;
  std::array<TTaskItem, TaskItemEntries + 1> TaskItems{};
  uint16_t TaskItemCount = 0;  // entries in use
  int32_t IndexOfTaskItem(uint16_t id) const;
  // The first free entry; 0 when all 200 are used.
  int32_t FreeTaskEntry() const;
  // A held item's count grows only while it stays at most 255; a new item takes a free entry.
  int32_t AddTaskItem(uint16_t id, uint8_t count);
  // Nothing changes while fewer than `count` are held; an entry that reaches 0 is freed.
  int32_t RemoveTaskItem(uint16_t id, uint8_t count);
  int32_t ClearTaskItem(uint16_t id);
  // Task marks 1..2400 as bits: mark m is bit (m - 1) mod 8 of byte ceil(m / 8), 1..300.
  static constexpr size_t MarkCount = 2400;
  std::array<uint8_t, MarkCount / 8 + 1> MarkBits{};
  uint8_t GetMark(uint16_t mark) const;
  // Value 1 sets the mark, any other value clears it; the collecting marks tell the player.
  void SetMark(uint16_t mark, uint8_t value);
  // Messages 24/6 and 24/7 (the body from its sub-code on): the whole task item list, entries
  // of index, id and count; the mark bytes, entries of byte index and value.
  void ReceiveTaskItems(const std::string& data);
  void ReceiveMarkBytes(const std::string& data);
  // The purse, the money bank and the sale account; each change returns
  // true when it was made.
  int32_t Money = 0;
  int32_t BankMoney = 0;
  int32_t SaleMoney = 0;
  bool AddMoney(int32_t amount);
  bool SpendMoney(int32_t amount);
  bool AddBankMoney(int32_t amount);
  bool TakeBankMoney(int32_t amount);
  bool AddSaleMoney(int32_t amount);
  bool TakeSaleMoney(int32_t amount);
  // Gains and losses are told only while neither the money bank nor a shop's buying list is
  // open.
  bool MoneyWindowsClosed() const;
  // The water-war ship's sailors, jewels (ship assets) and arms (gunpowder).
  bool AddWaterSoldiers(uint16_t count);
  bool AddShipAssets(uint8_t count);
  bool AddGunpowder(uint16_t count);
  // The account as the login window had it, and the number after its
  // two-letter prefix, which the login reply turns into the player's id.
  uint32_t AccountNumber = 0;
  std::string AccountName;
  // Sent as the password by the automatic login after a server transfer;
  // never logged, shown in clear or written anywhere.
  std::string SavedPassword;
  // The byte that request 3 reports; set once the server asks for it
  // after the login and before the world is entered.
  uint8_t EventByte = 0;
  // Message 9/1: asks the server for the map entry (request 3).
  void RequestMapEntry();
  // The automatic-attack pill in force (its command number, 0 none) and the
  // fights it still lasts; the automatic HP pill's uses left.
  uint8_t AutoPillCommand = 0;
  uint8_t AutoPillFights = 0;
  uint8_t AutoPillSkip = 0;  // 1: the next count-down is skipped
  uint8_t AutoHpPillCount = 0;
  // After each fight: the pill lasts one fight less and ends at 0.
  void CountDownFights();
  // The server's notices, each handed the body from its sub-code on: 23/57 the event notices,
  // 25/31 a flower's delivery, 25/32 a valentine gift, 61/4, 61/10 and 61/11 the lottery and
  // the bridge winners, 23/79 hero titles and compensations, 23/116 a once-only item refused,
  // 37/3 the arena's times (37/4 tells nothing), 37/5 its groups by rank, 16/7 a chat ban.
  void ShowEventNotice(const std::string& data);
  void ShowFlowerResult(const std::string& data);
  void ShowValentineGift(const std::string& data);
  void ShowLotteryNumbers(const std::string& data);
  void ShowLotteryWinners(const std::string& data);
  void ShowBridgeWinner(const std::string& data);
  void ShowHeroTitle(const std::string& data);
  void ShowOnceItemRefusal(const std::string& data);
  void ShowArenaNotice(const std::string& data);
  void IgnoreArenaNotice(const std::string&) {}
  void ShowArenaGroups(const std::string& data);
  void ShowChatBan(const std::string& data);
  // The moon festival's door lights: on its two maps the door whose light waits for the
  // festival (door 5 of 12403, door 2 of 12405) lights up at its start and goes dark at its
  // end; the map's other door lights stay.
  void AddMoonDoorLights();
  void RemoveMoonDoorLights();
  // Message 5/3, the whole status after entering the world (the body from its sub-code on);
  // 11/7, the pill of the automatic attack and the fights it adds (at most 255 in all); 11/9,
  // the automatic HP pill's uses left, told when the notice byte is 1; 38/1, the cultivation
  // points; 23/37 and 23/40, a player's or a follower's recovery, told in the chat window.
  void ReceiveFullStatus(const std::string& data);
  void ReceiveAutoPill(uint8_t command, uint8_t fights);
  void ReceiveAutoHpPill(uint8_t count, uint8_t notice);
  void ReceiveCultivation(uint32_t points);
  void ReceiveRecovery(int32_t healerId, int32_t healedId, uint16_t hp, uint16_t sp);
  void ReceiveFollowerRecovery(uint8_t slot, uint16_t hp, uint16_t sp);
  // The map's role in the lake battle: 0 none, 1 a head map, 2 a sea map (the water war's
  // controls and status bar), 3 an extra map.
  uint8_t MapMode = 0;
  uint8_t MoveLocked = 0;  // set while an event holds the player still
  uint8_t RidingHorse = 0;
  uint8_t RidingNpc = 0;
  uint8_t RiddenNpcKind = 0;   // the NPC kind of the one ridden
  uint8_t MagicBeanShown = 0;  // the magic-bean effect shows on the player
  uint8_t AutoWalking = 0;     // walking by itself toward a chosen place
  // Work in progress, each asked about before a map click goes on.
  uint8_t WorkKind = 0;
  uint8_t BuildKind = 0;
  uint8_t FeatherKind = 0;
  uint8_t GrillState = 0;
  uint8_t ActionRunning = 0;  // a timed activity (ActionKind 1 or 2)
  uint8_t MarkLightMode = 0;
  uint8_t ChariotRequestPending = 0;  // 1 after request 41/1, 2 after 41/2
  // The water war runs for the player on a lake battlefield's head map and its sea maps (map
  // modes 1 and 2; on the sea maps it sails a ship).
  bool InWaterWar() const { return MapMode == 1 || MapMode == 2; }
  // Click-to-walk toward the input device's mouse position on the map.
  void WalkTo();
  // The same walk toward a point of the map (world pixels); false only when
  // the path search finds no way (a walk refused outright is no such failure).
  bool WalkToPoint(int32_t x, int32_t y);
  // The steps both walks share, after the mouse point was found on or off the screen.
  bool WalkToward(int32_t x, int32_t y, bool onScreen);
  // Where parties may not be formed.
  uint8_t NoParty = 0;
  // One keyboard step toward the walk target already set: the path there and its request 6/1.
  void KeyboardStep();
  // Mode 3 halts the player on its cell and reports the stop (6/2); any other mode is a
  // keyboard step toward the target already set.
  void HaltOrStep(uint8_t mode);
  // The siege lines of a camp-war map: whether the player may walk to the point from its side,
  // by the main gate and its zone; elsewhere, and for staff, every point.
  bool CanWalkTo(int32_t x, int32_t y) const;
  // The automatic walk of message 23/39 (minutes at offset 2): a pattern of legs around the
  // point where it began, one leg each time the player stands, until its time is up (23/48).
  void StartAutoWalk(uint8_t minutes);
  void StopAutoWalk();
  void AutoWalkFrame();
  // Whether a walk to the point finds a way ending in its 20-pixel square; the player stays.
  bool CanReach(int32_t x, int32_t y);
  // Walking ends a production (39/50) or a building work (39/51).
  void StopWork();
  void StopBuilding();
  // The chariot question's OK: the action ends and the chosen chariot is asked for (41/1).
  void AskEnterChariot();
  uint16_t MapNo = 0;  // the map the player stands on
  // Message 3 about the local player, before it is placed: its look, worn items, arena values,
  // name and cart, the map and the map's roles; the look goes into the own cache entry 0 too.
  void TakeMapEntry(const TLookFields& m);
  // The roles of the map MapNo, taken on every map entry: the camp war's city, the arena kind,
  // the land battle's and the lake battle's answers.
  void SetMapRoles();
  // Message 6/1 about another character: false when the server's walk of it is not applied,
  // because the player's own client walks it (on the race maps, and the members of the party
  // it leads, but on the lake battle's sea maps). The walk of its party's leader ends the
  // player's one-shot action.
  bool TakesWalkOf(int32_t id);
  // Where the player stood before; entering a map starts them all at the
  // position there.
  std::array<TPoint, 5> RememberedPositions{};
  // The mini-map explores, keeps and shows the maps of scene mode 2.
  bool InMiniMapMode() const { return SceneMode == 2; }
  uint8_t BusyState = 0;  // 2: no event checks
  uint8_t AtSea = 0;      // 1 while the ship interface is on (a ship on a battlefield)
  uint8_t MarksChanged = 0;
  uint8_t TaskItemsChanged = 0;
  // The item containers, slot n at index n (slot 0 is never used).
  std::array<TThing, 26> Bag = MakeSlots<TThing, 26>();                // 1..25
  std::array<TThing, 26> Warehouse = MakeSlots<TThing, 26>();          // the city warehouse, 1..25
  std::array<TThing, 26> Backpack = MakeSlots<TThing, 26>();           // 1..25
  std::array<TThing, 11> SecondPack = MakeSlots<TThing, 11>();         // 1..10
  std::array<TThing, 11> WebSaleItems = MakeSlots<TThing, 11>();       // 1..10
  std::array<TBankThing, 51> BankPage1 = MakeSlots<TBankThing, 51>();  // 1..50
  std::array<TBankThing, 51> BankPage2 = MakeSlots<TBankThing, 51>();  // 1..50
  std::array<TWaterWarBankThing, 26> WaterWarBank = MakeSlots<TWaterWarBankThing, 26>();
  uint8_t GroundKind = 0;  // the ground under the player: 2 a river
  uint8_t Presence = 0;    // chosen by the player: 0 online, 1 away, 2 busy
  // Whether the player's side may throw (or set up) an item where it stands on a camp-war map.
  bool CanThrowHere() const;
  // The leave question's OK: the chariot is given up (41/2).
  void AskLeaveChariot();
  // Non-zero while the player's sale is open.
  uint8_t SaleOpen = 0;
  // The zone of the siege map the player was put in; an event-map entry clears it.
  uint8_t ChariotByte = 0;
  // The big countdown: seconds left, and the tick of its last step (0: none).
  uint8_t CountdownSeconds = 0;
  uint32_t CountdownTick = 0;
  // The big countdown number; it steps down by the whole seconds passed and goes one second
  // after 0.
  void DrawCountdown();
  // The local player's figure with the effects and figures around it, drawn in its place of the
  // character manager's draw list.
  void Draw();
  // The texts over the player, its cultivation caption, work and building bars, then its
  // countdown.
  void DrawOverlay() override;
  // Starts the aura for a minute, or lengthens a running one by a minute.
  void StartAura();
  // The aura light while the aura lasts; it ends when its time has passed.
  void DrawAura();
  // The cultivation level and points over a cultivating player on a cultivation map near the
  // hermit (event NPC 15166); its first frame lights the two cultivation lights.
  void DrawCultivation();
  void DrawCultivationLights();
  // The production's and the building's name, level, points and progress bar.
  void DrawWorkBar();
  void DrawBuildBar();
  // Message 25/21: a general leaves the player (state 1) or comes to it (2 to 4).
  void ReceiveWalkingGeneral(int32_t id, uint8_t state);
  void DrawWalkingGeneral();
  // The follower list window rebuilds its lines.
  void RefreshFollowerMenu();
  // The cart: its light and jingle when it is given (23/69), the jingle's states each frame,
  // and the scene of message 15/12 with the cart and its driver coming and going.
  void StartCartEffect();
  void DrawCartEffect();
  void RunCartJingle();
  void ReceiveCartToInn(uint8_t phase);
  void DrawCartScene();
  uint8_t CartJingleState = 0;  // 0 none; 1 to start, 2 the first sound, 3 the second
  uint16_t CartJingleWait = 0;
  uint32_t CartJingleStamp = 0;
  std::string CartJingleMusic;
  // Message 65/3: a player's (by id; the local player's when none of the others has it)
  // companion switched on or off.
  void ReceiveCompanion(int32_t id, bool on);
  // The mechanism box's wander step each frame: the player walks about its anchor.
  void CompanionWander();
  uint8_t WanderIndex = 0;  // 1..8 of the round
  TPoint WanderAnchor{};    // map pixels; the mechanism box sets it where the wandering begins
  // The character the player's ship chases.
  uint8_t ChaseFlag = 0;
  int32_t ChaseTargetId = 0;
  uint32_t ActionStamp = 0;
  // Two state bytes, cleared on every event-map entry.
  uint8_t EntryState1 = 0;
  uint8_t EntryState2 = 0;
  // Not built yet: the refresh after an entry; nothing is refreshed.
  void RefreshAfterEntry() {}

  // A statistic of the player (message 8/1), or of its follower of a slot 1..4 (8/2).
  void ChangeOwnStat(uint8_t code, int32_t value, int32_t extra);
  void ChangeFollowerStat(uint16_t slot, uint8_t code, int32_t value, int32_t extra);
  // The follower of SelectedFollowerSlot; none while no general is chosen.
  TFollowNpc* SelectedFollower() const;
  // Chooses the active follower of the id; an id of no active follower changes nothing.
  void SelectFollower(int32_t id);
  void ClearSelectedFollower();
  // No player kill on these maps.
  bool IsNoPkMap() const;
  // The cultivation scenes, where the player-kill switch is refused.
  bool IsCultivationMap() const;
  // The index into Skills of a learned skill (its record number, level 1 or more); else 0.
  uint16_t IndexOfSkill(uint16_t skillId) const;

  // Event values: two of message 20/34, the scene flag of 20/33, the event notice's flag and
  // the event manager's progress values.
  uint16_t EventWordA = 0;
  uint16_t EventWordB = 0;
  uint8_t EventSceneFlag = 0;
  uint8_t EventNoticeFlag = 0;
  uint16_t EventStateA = 0;
  uint16_t EventStateB = 0;
  uint8_t EventNpcBusy = 0;    // an event NPC's question is open
  uint16_t EnemiesKilled = 0;  // in the current camp war
  uint16_t FightWordA = 0;
  uint16_t FightWordB = 0;
  uint8_t FightMusicFlag = 0;
  // The divine potion in force (message 53/13; 0 none) and the fights it still lasts.
  uint16_t FightItemId = 0;
  uint8_t FightItemCount = 0;
  // Not built yet: the watching of a siege war and the guard byte; no server message is known to
  // set them, so they stay 0. The rebirth stage is the character's own.
  uint8_t SiegeWatching = 0;
  uint8_t GuardByte = 0;
  // The sailors mend the ship while it lies still: it fires no ship skill then.
  bool ShipUnderRepair() const { return ShipNpcId != 0 && ShipStopped != 0; }
  // While the mechanism box runs, it fights for the player: the chat bar offers no commands.
  bool CompanionFights() const;
  uint8_t QuizRight = 0;
  uint8_t QuizWrong = 0;
  // Per follower slot 1..4: that general died in the current city war (message 19/6); the
  // services refuse to treat, lodge or trade it.
  std::array<uint8_t, 5> GeneralDiedInCityWar{};
  // Generals left at the inn (1..6) and riding in the cart (1..4), as the inn and cart services
  // keep them. Id 0 marks a free entry.
  struct TInnGeneral {
    uint16_t Id = 0;
    std::string Name;  // at most 14 characters
    uint16_t Hp = 0;
    uint16_t Sp = 0;
    std::array<uint16_t, 6> Attributes{};  // the follower's attributes 1..6, in order
    uint8_t Level = 0;
    uint32_t Experience = 0;
    uint16_t Stat37 = 0;
    uint8_t Loyalty = 0;
    std::array<uint16_t, 6> ItemIds{};  // what it wears in equipment slots 1..6
    // 1 an own general, 0 and 2 task followers. The inn's list does not tell it: a general the
    // list names counts as the player's own.
    uint8_t FollowerKind = 1;
  };
  std::array<TInnGeneral, 7> InnGenerals{};
  // 1 while an express delivery runs.
  uint8_t Delivering = 0;
  struct TCartGeneral {
    uint16_t Id = 0;
    std::string Name;  // at most 10 characters
    uint16_t Hp = 0;
    uint8_t Level = 0;
  };
  std::array<TCartGeneral, 5> CartGenerals{};
  // The water-warfare ships 1..5 and the one in use, the fighting ship (0 none).
  struct TShip {
    uint16_t ItemId = 0;  // 0: a free entry
    std::array<uint16_t, 4> Cargo{};
    uint8_t InUse = 0;
  };
  std::array<TShip, 6> Ships{};
  uint8_t CurrentShip = 0;
  double PickupScanTime = 0;
  // The body of request 8/1, filled just before it is sent.
  struct TPendingRequest {
    uint16_t Word = 0;
    uint8_t Kind = 0;
    int32_t Value = 0;
    uint8_t Flag = 0;
  };
  TPendingRequest PendingRequest;
  // Learned skills by their record number in the skill table; id 0 not learned.
  struct TSkillEntry {
    uint16_t Id = 0;
    uint8_t Level = 0;
  };
  std::array<TSkillEntry, 256> Skills{};
  std::array<uint8_t, 13> SkillTreeMarks{};  // 1..12
  uint8_t SkillTreePoints = 0;
  // The general chosen in the follower windows; 0 none.
  uint32_t SelectedFollowerId = 0;
  uint8_t SelectedFollowerSlot = 0;
  // The general in the fight party (message 19/4) and its slot, 0 none.
  int32_t FightFollowerId = 0;
  uint8_t FightFollowerSlot = 0;
  // Message 69/9: the player's own record and the follower's, as last sent (the slot it names
  // is ChildKind).
  static constexpr size_t DetailSize = 93;
  std::array<uint8_t, DetailSize> OwnDetail{};
  std::array<uint8_t, DetailSize> FollowerDetail{};
  uint8_t WaterPoseSet = 0;  // action 46 was set for the water of two maps
  // The timed aura of message 23/38.
  uint8_t AuraState = 0;
  std::unique_ptr<TLight> AuraLight;
  uint32_t AuraStart = 0;
  uint32_t AuraDuration = 0;
  // The automatic walk: its end and start ticks, its leg 1..8 and its anchor.
  uint32_t AutoWalkEnd = 0;
  uint32_t AutoWalkStart = 0;
  uint8_t AutoWalkDirection = 0;
  int32_t AutoWalkX = 0;
  int32_t AutoWalkY = 0;
  uint16_t CultivationLevel = 0;
  int32_t CultivationPoints = 0;
  uint8_t CultivationShown = 0;
  std::unique_ptr<TLight> CultivationLightA;
  std::unique_ptr<TLight> CultivationLightB;
  uint8_t DeliveryFlag = 0;
  uint8_t CartFlag = 0;
  // The figures the player's drawing shows: the general walking away or up (state 0..4), the
  // two of message 15/12 and the walking visitor.
  std::unique_ptr<THuman> WalkingGeneral;
  uint8_t WalkingGeneralState = 0;
  std::unique_ptr<THuman> FigureA;
  std::unique_ptr<THuman> FigureB;
  uint8_t FigureKind = 0;
  std::unique_ptr<THuman> FigureC;
  uint8_t FigureCByte = 0;
  std::unique_ptr<TLight> MagicBeanLight;
  uint8_t MagicBeanStarted = 0;
  // Points and level of each production (1..5), building (1..2) and of feather making.
  struct TWorkRecord {
    int32_t Points = 0;
    uint8_t Level = 0;
  };
  std::array<TWorkRecord, 6> WorkRecords{};
  std::array<TWorkRecord, 3> BuildRecords{};
  TWorkRecord FeatherRecord;
  uint32_t WorkStart = 0;
  uint32_t WorkDuration = 0;
  uint32_t RecruitCount = 0;
  std::array<std::unique_ptr<TLight>, 5> OrgResourceLights;  // 1..4
  uint8_t OrgResourceFrames = 0;                             // at most 10
  uint32_t OrgResourceTick = 0;
  uint8_t Held = 0;  // the server holds the player in place
  // The map's roles (SetMapRoles): the city of the camp war taken part in (0 none); the arena
  // kind (0 no arena, 2 an arena of nameless fighters, which refuses clicks on fighters); the
  // land battle's answer, which forbids player-kill requests when not 0.
  uint8_t CampWarCity = 0;
  uint8_t PkMode = 0;
  uint8_t PkFlag = 0;
  // The arenas of nameless fighters (arena kind 2) are the survival battlefield of the fight's
  // rules.
  bool OnSurvivalBattlefield() const { return PkMode == 2; }
  // Not built yet: the guard post's kind (2 the watch tower) and the event-fight byte (not 0
  // while an event's fights hold, 2 where a click on a player asks for the event's duel), which
  // no server message sets yet; until then no fight counts as an event fight.
  uint8_t GuardPostKind = 0;
  uint8_t EventFightMode = 0;
  // The rank table's record that the rank value reaches, as the noble rank window last found it.
  uint8_t RankNumber = 0;
  // Not built yet: the messages that set these states the item rules read: the demon form and
  // its bar, the two battlefield bytes (1 and 2 the survival battlefields), the transformation
  // and equipment bars, the attack potion in force (kind 1 or 2) with its count, the third
  // potion's count, the action-busy byte and the three side-light counters (1..3); they stay 0.
  uint8_t DemonForm = 0;
  uint8_t DemonBar = 0;
  uint8_t Battlefield = 0;
  uint8_t Battlefield2 = 0;
  uint8_t TransformBar = 0;
  uint8_t EquipBar = 0;
  uint8_t AttackPotionKind = 0;
  uint8_t AttackPotionCount = 0;
  uint8_t ThirdPotionCount = 0;
  uint8_t ActionBusy = 0;
  std::array<uint8_t, 4> SideLightCounters{};
  // The marriage (messages 45/1, 45/2, 45/3 and 45/13): the partner's id (0 while unmarried),
  // the wedding's date-time and the anniversary reached, in years; the last wedding vow
  // question's answer (2 yes, 1 no).
  int32_t PartnerId = 0;
  double PartnerValue = 0;
  uint8_t PartnerState = 0;
  uint8_t VowAnswer = 0;
  uint8_t ArmyListMode = 0;
  uint8_t StallState = 0;  // 0 while not busy at a stall window
  uint8_t WebSaleState = 0;
  std::unique_ptr<TLight> BonusLight;
  uint8_t BonusLightKeep = 0;
  // The land battle the player fights in (63/3, 1..3) and its lake battlefield group (63/10,
  // 1..5), 0 for none: the system menu shows their rules.
  uint8_t ExpBonusA = 0;
  uint8_t ExpBonusB = 0;
  int32_t ExpBonusTimeA = 0;
  int32_t ExpBonusTimeB = 0;
  int32_t BattlePoints = 0;
  int32_t ShopPoints = 0;
  int32_t ShopValue = 0;
  uint32_t GrillTick = 0;
  // Missions with a time limit, 1..5 (mark id 0: a free entry); the deadline is a date-time,
  // 0 while the name is still to be looked up.
  struct TTimedMission {
    std::string Name;
    uint16_t MarkId = 0;
    int32_t Minutes = 0;
    double Deadline = 0;
  };
  std::array<TTimedMission, 6> TimedMissions{};
  uint8_t CheckByte = 0;  // request 25/41's check byte
  uint8_t ActionKind = 0;
  uint32_t ActionStart = 0;
  uint32_t ActionDuration = 0;
  // The child: its follower slot (0 no child; message 69/9 names it, the follower's leaving
  // clears it), the values the child window shows.
  uint8_t ChildKind = 0;
  uint8_t ChildByteA = 0;  // the child's look: 1 or 2, which child character it is
  uint8_t ChildByteB = 0;  // the child's element 1..4
  std::array<TSkillEntry, 10> ChildSkills{};  // 1..9
  // The follower slot 1..4 of the child (ChildKind), 0 when there is none or the byte names no
  // slot.
  uint8_t ChildFollowerSlot() const { return ChildKind >= 1 && ChildKind <= 4 ? ChildKind : 0; }
  uint16_t ChildGrowth = 0;
  uint16_t ChildWord = 0;
  std::array<uint16_t, 7> ChildStats{};     // 1..6
  std::array<uint8_t, 7> ChildStatBytes{};  // 1..6
  uint16_t ChildAge = 0;                    // from 400 the child's state is 3
  // The child's messages of code 69, each handed the body from its sub-code on: 69/1 an
  // adoption, noble or revival result in the chat; 69/2 its gains on the message panel and
  // the child window's reaction; 69/3 its growth, where 0 is its death; 69/4, 69/5 and 69/8
  // its values, where an age of 400 is state 3; 69/6 a skill learned or raised; 69/7 its whole
  // 93-byte record; 69/11 its state.
  void ReceiveChildResult(const std::string& data);
  void ReceiveChildGains(const std::string& data);
  void ReceiveChildGrowth(const std::string& data);
  void ReceiveChildWord(const std::string& data);
  void ReceiveChildStat(const std::string& data);
  void ReceiveChildSkill(const std::string& data);
  void ReceiveChildRecord(const std::string& data);
  // The 93 bytes of a child record over the child's fields (69/7, and 69/9 for the player's own
  // record); a record of another length changes nothing.
  void TakeChildRecord(std::string_view record);
  void ReceiveChildAge(const std::string& data);
  void ReceiveChildState(const std::string& data);
  // The skill-removal items 65025..65028 before they are used: the removal window, or for a
  // group the question, unless the child has learned none of that group's skills.
  void CheckChildSkillItem(uint16_t itemId);
  uint8_t ClassRank = 0;  // drawn on the status bar
  void ReceiveSkillTreeMarks(const std::string& data);
  void ReceiveSkillTreeNodes(const std::string& data);
  void ReceiveBankLevel(const std::string& data);

  // The organisation works on the map: the effects around the player while a production or a
  // building work runs, the recruits of a recruiting work, the feather bar. The end messages
  // 39/53, 39/56 and 39/59 end a production, a building work and feather making; StopFeather
  // ends feather making here and tells the server (39/54).
  void DrawOrgResources();
  void MakeRecruits();
  void ClearOrgResourceLights();
  void DrawFeatherBar();
  void StopFeather();
  void ReceiveWorkEnd();
  void ReceiveBuildEnd();
  void ReceiveFeatherEnd();
  // Messages 45/7, 45/11 and 45/15 (each the body from its sub-code on): the wedding vow put to
  // the partner, answered by VowYes or VowNo (45/3); the blessing and the wedding notice in the
  // chat window.
  void ReceiveVowQuestion(const std::string& data);
  void VowYes();
  void VowNo();
  void ReceiveWeddingBlessing(const std::string& data);
  void ReceiveWeddingNotice(const std::string& data);
  // The timed activities at festival NPCs (20/53 grilling, 20/56 activities 1 and 2), each
  // with its bar restarting every three minutes; a stop by the player tells the server (23/53).
  void StartGrill(uint8_t npcIndex);
  void StopGrill();
  void DrawGrillBar();
  void StartActivity1(uint8_t npcIndex);
  void StartActivity2(uint8_t npcIndex);
  void StopActivity();
  void DrawActivityBar();
  // Message 20/54 (the body from its sub-code on): the timed missions' entries; their names
  // come from the mark table, their lines at the top of the screen.
  void ReceiveTimedMission(const std::string& data);
  void NameTimedMissions();
  void DrawTimedMissions();
  // Messages 23/56 and 26/7 (the body from its sub-code on): an item use or a stall refused;
  // 25/41: the server's check question, answered with CheckByte (25/41).
  void ReceiveUseRefusal(const std::string& data);
  void ReceiveStallFailure(const std::string& data);
  void AnswerCheck();
  // Messages 15/18, 23/66 and 23/24 (the body from its sub-code on): the insight-potion state,
  // the third record skill's level and an item dressed on the local player's follower.
  void ReceiveInsight(const std::string& data);
  void ReceiveSkillLevel3(const std::string& data);
  void ReceiveFollowerDress(const std::string& data);
  // Empties the equipment slot of an item kind of the local player's follower of a slot 0..4
  // (23/51).
  void ClearFollowerEquip(uint8_t followerSlot, uint8_t itemKind);
  // What the ridden follower's saddle-slot item adds to the agility shown for the character:
  // 0 but for the local player riding one of its followers.
  static int32_t FollowerItemBonus(const THuman& character);
  // The ten recruit figures of a recruiting work, made when it starts.
  std::array<std::unique_ptr<THuman>, 10> Recruits;

  // The ship: boarding is TBasePlayer::SetShip; leaving it, the chase of the marked player, the
  // steering once per frame at sea and the four ship commands (0 cruise, 1 turn left, 2 turn
  // right, 3 stop).
  void ResetShipSlots();
  void ToggleChase();
  void ChaseShip();
  void ShipCommand(uint8_t command);
  // The ship-skill slots in use (0 without a ship), the slot 1..4 holding a skill (0 none) and
  // the first free entry 1..5 of Ships (0 when all are used).
  int32_t ShipSlotCount() const;
  int32_t ShipSkillSlotOf(uint16_t skillId) const;
  int32_t FreeShipSlot() const;
  // How far the ship sails straight on along a heading within the distance, in 20-pixel steps up
  // to the first blocked cell; (0, 0) for a cruise whose first step is blocked.
  TPoint ForwardProbe(int32_t distance, uint8_t heading, uint8_t command) const;
  // The floating items the hull touches are asked for (23/57).
  void PickupScan();
  // The ship skill fired, as request 64/1 sends it: the target's kind (2 a player, 3 an event
  // NPC), the target (a player's id or an event NPC's slot) and the skill id; the water war fills
  // it just before the request.
  struct TShipSkillShot {
    uint8_t TargetKind = 0;
    int32_t Target = 0;
    uint16_t SkillId = 0;
  };
  TShipSkillShot ShipSkillShot;
  // Messages 8/5 (the skill slots), 8/6 (a gauge's value), 8/7 (a maximum or the sailing value),
  // 23/81 and 23/82 (a word of an owned ship set or cleared); each handed the whole body.
  void RevShipSlots(const std::string& data);
  void RevShipValue(const std::string& data);
  void RevShipStats(const std::string& data);
  void RevSlotValue(const std::string& data);
  void ClearSlotValue(const std::string& data);
  // The magic bean of message 23/68: the player stands by the growing plant for five seconds,
  // then rises out of the screen and tells the server (23/45).
  void StartMagicBean(const std::string& data);
  void DrawMagicBean();
  void EndMagicBean();
  // The walking visitor of message 25/33: mode 1 walks away to the right and comes back, mode 2
  // comes from the right and walks away.
  void ReceiveVisitor(const std::string& data);
  void DrawVisitor();
  // The windows a map change closes, by the new map's mode and number.
  void CloseWindowsOnMapChange();

 private:
  // The path from the position's cell to the target's and its walk request (Sent); NoWay when no
  // walk began; Refused when the last waypoint, tested by the siege-line rule as a click's walk
  // asks, lies where the player may not go (the walk is dropped, with its notice).
  enum class TWalkPlan { Sent, NoWay, Refused };
  TWalkPlan PlanWalkToTarget(bool testLastWaypoint);
  // The cells of the position and the target, then the path between them; a walk under way
  // from a blocked cell goes back to its waypoint instead (false).
  bool PlanPathToTarget();
  void BackToCurrentWaypoint();
  // A click-to-walk at a screen point, the mouse position kept.
  void WalkToScreenPoint(int32_t x, int32_t y);
  // The offset of leg 1..8 of the walks about a point (the automatic walk, the mechanism box's
  // wandering) from that point; (0, 0) for any other leg.
  static TPoint WalkLeg(uint8_t leg);
};

extern TPlayer* Player;

// The local player's scene mode, 0 while there is no local player.
inline uint8_t LocalSceneMode() {
  return Player ? Player->SceneMode : 0;
}
// Whether the local player stands on a camp war's map.
inline bool OnCampWarMap() {
  return Player && Player->CampWarCity != 0;
}

// Whether the id is the local player's.
inline bool IsLocalPlayerId(int32_t id) {
  return Player && id == Player->Id;
}
