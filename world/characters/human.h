#pragma once
// THuman: a character of the world, the record every kind of character
// shares, its nine virtual operations and the helpers on poses and
// directions; the information window shows one (InfoHuman).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "items/equip.h"
#include "platform/types.h"

struct TFigureLayerFrames;
class THorse;
class TGar;
class TLight;

// A walk's corner point, world pixels.
struct TWaypoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// A party member other than the leader: its id and its table slot.
struct TTeamMember {
  int32_t Id = 0;
  int32_t Index = 0;
};

// Pose groups by their first code; an action is the first code of its group.
constexpr uint8_t ActWalk = 0;
constexpr uint8_t ActStand = 8;
constexpr uint8_t ActRide = 18;
constexpr uint8_t ActFall = 26;
// The most waypoints a walk keeps.
constexpr int32_t MaxWaypoints = 70;

class THuman {
 public:
  explicit THuman(int32_t pickId = 0);
  virtual ~THuman();
  THuman(const THuman&) = delete;
  THuman& operator=(const THuman&) = delete;

  // The nine operations, in the order every kind keeps them.
  // Copies another character's identity and look: the fight dresses a fighter
  // with it, the windows their figure views.
  virtual void Assign(const THuman& source);
  // The name, titles and marks over the head; the waypoints while the path
  // display is on.
  virtual void DrawOverlay();
  // One movement step per frame: UpdateMove, then ApplyStep.
  virtual void Step();
  virtual void UpdateMove();
  // A click on this character, with the manager's click fields just set.
  virtual void Click();
  virtual void DoubleClick() {}
  // Sets Action and Pose, carrying the direction over between groups of
  // different direction counts.
  virtual void SetAction(uint8_t action);
  // Fills the character from the NPC table's record of the id; an id the
  // table lacks changes nothing.
  virtual void LoadNpcRecord(uint16_t npcId, bool keepHp);
  // Ends a one-shot action and stands; the local player tells the server (32/3).
  virtual void EndAction();

  // A click on one's own mount follower of a slot 1..4: the first refusal
  // that applies is told, otherwise the question whether to ride it.
  void AskRide(int32_t slot, THuman* player);
  // Riding is allowed on the ride maps and with the category's riding skill.
  static bool MayRide(uint16_t mapNo, uint8_t category);
  // In the water war the clicked character becomes the local player's
  // target (one of no index only when it is the local player itself), and
  // the water war marks its kind.
  void SetWaterTarget();
  void SetWaterTargetSelf();
  // Per frame in the water war: a target player that left, or an event NPC
  // that is missing or still vanishing, is dropped; outside the water war
  // no target is kept.
  void CheckTarget();
  // A click on a war chariot in the plain mouse mode: a wreck or a far chariot is walked to;
  // otherwise the question to get on, get off, set up or strike camp, a refusal, or a fight.
  void ClickChariot();
  // Seats the character on the chariot of an NPC index: the chariots that move with their rider
  // take its place, the rider takes the place of the others.
  void MountChariot(int32_t index);
  // The fight, watch and join actions of the mouse modes 1, 3 and 4 on the
  // NPC or object character under the mouse.
  void ClickNpcActions();

  int32_t Id = 0;
  uint8_t BodyType = 0;  // 0 the NPC figure sets, 1 and 2 the two player body sets
  std::string Name;      // at most 17 characters (SetName)
  int32_t X = 0;         // position, world pixels: the point under the feet
  int32_t Y = 0;
  int32_t PickId = 0;  // -1 cannot be picked; windows pass -2
  uint16_t NpcRecordNo = 0;
  uint8_t NpcCategory = 0;
  std::array<TEquip, 7> Equipment;  // by item kind
  uint8_t MouseOver = 0;
  uint8_t Selected = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t ScreenX = 0;
  int32_t ScreenY = 0;
  // The union of the rectangles its layers were placed at when the figure
  // was last drawn, relative to its screen point; empty before that. Beside
  // the screen point, so that telling a figure off the view reads one cache
  // line of it.
  TRect FigureBox;
  // The frames its layers were drawn with, made when it is first drawn.
  std::unique_ptr<TFigureLayerFrames> LayerFrames;
  int32_t SentTargetX = 0;
  int32_t SentTargetY = 0;
  int32_t StepX = 0;
  int32_t StepY = 0;
  double FrameTime = 0;  // ms of the last animation frame advance
  bool Present = false;
  uint8_t Kind = 0;
  uint8_t LookByte = 0;
  uint8_t HeadNo = 0;
  uint16_t LookNo = 0;
  uint16_t WeaponNo = 0;
  // Five groups of nine decimal digits (THumManage::SeparatePatt) that colour the figure's
  // parts; 4 leaves a colour as drawn.
  std::array<uint8_t, 45> Dyes{};
  // The three colour levels 1..3 (entries 0..2) that the body and hair-dye windows change.
  std::array<int32_t, 3> ColourLevels{};
  uint16_t FigureHeight = 0;
  uint8_t SkillMode = 0;  // 1 or 3 hold the first frame; 2 holds the jump arc
  uint8_t SkillMark = 0;
  uint8_t StatusMark = 0;
  uint8_t Frame = 0;
  uint8_t HeldFrame = 255;
  uint8_t FrameCount = 0;
  uint8_t Pose = 0;  // action + direction
  uint8_t RestPose = 0;
  bool Idle = true;
  uint8_t Ground = 0;  // attribute of the cell underfoot, kept when bit 0 is clear; 2 is water
  int32_t CellX = 0;   // start cell of the last path search
  int32_t CellY = 0;
  int32_t GoalCellX = 0;
  int32_t GoalCellY = 0;
  int32_t WaypointCount = 0;
  int32_t WaypointIndex = 0;  // 0: the walk has not begun
  double Speed = 0.16;        // pixels per millisecond
  uint32_t MoveTime = 0;
  uint8_t VanishState = 0;  // 0 or 1 shown, 2 hidden, 3 shown for a time, 4 vanishing
  double VanishStart = 0;
  uint32_t VanishDuration = 0;
  uint8_t Visible = 1;
  uint8_t ShowShadow = 1;
  uint8_t FollowerCount = 0;
  uint8_t TeamState = 0;  // 0 in no party, 1 leader, 2 member
  uint8_t RidingMount = 0;
  uint8_t RidingChariot = 0;
  uint8_t Jumping = 0;
  uint16_t JumpSpan = 0;
  int32_t JumpLift = 0;
  int32_t JumpBaseY = 0;
  int32_t JumpY = 0;
  uint8_t JumpByte = 0;
  uint8_t JumpHold = 0;
  uint8_t FightState = 0;  // 0 outside fights, 4 watching
  uint8_t SceneMode = 0;
  std::unique_ptr<THorse> Horse;      // while RidingMount
  std::unique_ptr<TGar> ChariotSeat;  // while RidingChariot
  uint8_t Action = 0;
  std::array<uint32_t, 2> FightValues{};
  uint8_t NameMark = 0;
  // The action effects' state, their drawing flag and their counter.
  uint8_t EffectState = 0;  // 3..7 draw after-images
  uint8_t EffectCounter = 0;
  uint8_t OneShot = 0;  // the pose plays as it is (CurrentPose)
  uint8_t EffectByte = 0;
  // The after-images' places on the screen (entry 0 the figure's own, 1..5
  // older ones), the byte that picks the copy of state 5 and the screen line
  // below which the oldest copies are drawn first.
  std::array<TWaypoint, 6> AfterImages{};
  uint8_t EffectToggle = 0;
  int32_t EffectDepthLine = 0;
  uint8_t EffectA = 10;  // size factors in tenths, in fights and story scenes
  uint8_t EffectB = 10;
  uint8_t Outlined = 0;
  uint8_t Flipped = 0;
  uint8_t Transparent = 0;  // a player drawn see-through (the debug panel's switch)
  // The magic-bean flight: while both flags are set the figure is drawn moved right by
  // FlyValueC and up by FlyValueB.
  uint8_t FlyState = 0;
  uint8_t FlyByte = 0;
  uint32_t FlyValueA = 0;
  int32_t FlyValueB = 0;
  int32_t FlyValueC = 0;
  uint8_t EmotionNo = 0;
  uint8_t EmotionFrame = 0;
  uint8_t EmotionCycle = 0;
  int32_t EmotionPicture = 0;
  double EmotionStart = 0;
  uint8_t EmotionStep = 0;
  std::string SpeechText;  // what Say was last given
  uint8_t ShowWeapon = 0;
  // The numbered statistics; the server names each by its code (SetStat).
  uint8_t Element = 0;                   // 24: 1 Earth, 2 Water, 3 Fire, 4 Wind
  uint16_t Hp = 0;                       // 25
  uint16_t Sp = 0;                       // 26
  std::array<uint16_t, 7> Attributes{};  // 27..32 as 1..6; 5 enters MaxHp, 6 MaxSp
  uint8_t Level = 0;                     // 35
  uint32_t Stat36 = 0;                   // 36
  uint16_t Stat37 = 0;                   // 37, shown by the skill windows
  uint16_t Stat38 = 0;                   // 38
  uint16_t MaxHp = 0;                    // 205
  uint16_t MaxSp = 0;                    // 206
  uint16_t Stat215 = 0;                  // bonuses of MaxHp and MaxSp
  uint16_t Stat216 = 0;
  uint32_t Stat210 = 0;  // read by the equipment and status windows
  uint32_t Stat211 = 0;
  uint32_t Stat212 = 0;
  uint32_t Stat214 = 0;
  uint32_t Stat207 = 0;  // bonuses of MaxHp and MaxSp
  uint32_t Stat208 = 0;
  uint32_t Stat218 = 0;  // bonuses of MaxHp and MaxSp
  uint32_t Stat219 = 0;
  uint8_t BonusKind = 0;  // 209: kind 218 enters MaxHp, 219 MaxSp
  uint8_t BonusValue = 0;
  // Not built yet: the messages that tell a character's class (1..4) and its rank value; until
  // then every character counts as without class or rank.
  uint8_t Career = 0;
  uint16_t RankValue = 0;
  std::array<uint16_t, 6> Stat50{};  // 50, by the message's extra value 1..5
  uint16_t Stat66 = 0;               // 66
  uint8_t Stat62 = 0;                // 62; from 13 the chat bar's extended layout
  uint32_t Experience = 0;           // 63
  uint8_t TimedFlagA = 0;
  uint32_t TimedValueA = 0;
  uint32_t TimedStampA = 0;
  uint8_t TimedFlagB = 0;
  uint8_t TimedFlagC = 0;
  uint32_t TimedValueB = 0;
  uint32_t TimedStampB = 0;
  uint8_t TimedFlagD = 0;
  uint16_t ArenaTitle = 0;
  uint8_t ArenaRank = 0;
  uint8_t ArenaWins = 0;
  int32_t HpBarPicture = -1;
  int32_t RailPicture = -1;
  uint32_t OrganId = 0;
  std::string OrganName;
  int32_t Emblem = -1;
  // The commander of the character's army (0 none), which the army manager keeps for the
  // local player.
  uint32_t ArmyLeaderId = 0;
  std::array<std::unique_ptr<TLight>, 2> LightFields;  // none until first use
  uint16_t ModelWord = 0;
  int32_t RiseNumber = 0;
  std::string RiseText;
  double RiseTime = 0;
  uint8_t RiseHeight = 0;
  // The cart kind is the character's rebirth stage: 0 never reborn, 1 after the first rebirth,
  // 2 after the second, each stage with its own cart. After the second rebirth the cart's
  // variant 1..4 is the hero kind. The map entry, the character messages and the look update
  // 23/69 set both.
  uint8_t CartKind = 0;
  uint8_t CartVariant = 0;
  uint8_t RebirthStage() const { return CartKind; }
  uint8_t HeroKind() const { return CartVariant; }
  // The ship the character sails: its record's name, its figure in the NPC set (0 not sailing)
  // and its NPC id (0 no ship).
  std::string ShipName;
  uint32_t ShipFigure = 0;
  uint16_t ShipNpcId = 0;
  uint8_t ShipSpeedClass = 0;  // the ship record's speed class byte
  uint8_t ShipStopped = 1;     // 1 while the ship lies still (or there is none); steering waits
  uint8_t WaterTargetKind = 0;
  int32_t WaterTargetIndex = 0;
  // The id of the player chased (0 none) and the chase point, world pixels.
  std::array<int32_t, 3> WaterTargetValues{};
  double CruiseTime = 0;  // date-time of the last cruise check
  double TurnTime = 0;    // date-time of the last turn; 0 before the first
  uint32_t TurnInterval = 0;
  uint8_t ShipKind = 0;    // hull kind 1..6
  uint32_t SailLevel = 0;  // message 8/7's sailing value
  // The four ship gauges: maximum, current value and the value the status panel shows.
  uint16_t SailorMax = 0;
  uint16_t SailorNow = 0;
  uint16_t SailorShown = 0;
  uint16_t ArmorMax = 0;
  uint16_t ArmorNow = 0;
  uint16_t ArmorShown = 0;
  uint16_t ArmsMax = 0;
  uint16_t ArmsNow = 0;
  uint16_t ArmsShown = 0;
  uint8_t JewelMax = 0;
  uint8_t JewelNow = 0;
  uint8_t JewelShown = 0;
  struct TShipSkillSlot {
    uint16_t SkillId = 0;  // 0 empty
    uint8_t Level = 0;
    double UsedAt = 0;  // date-time of the last use
    uint8_t Busy = 0;   // 1 while the reload runs
  };
  std::array<TShipSkillSlot, 5> ShipSkills{};  // 1..4
  uint8_t WaterWarByte = 0;
  uint8_t FollowerNumber = 0;  // a follower's number, used as its wearer
  // The walk's corner points, 1..70. Last: drawing reads the fields before
  // them layer after layer, and they lie together without the walk between.
  std::array<TWaypoint, MaxWaypoints + 1> Waypoints{};

  // Names longer than 17 characters are cut.
  void SetName(const std::string& name) { Name = name.substr(0, 17); }
  static uint8_t AddPose(uint8_t action, uint8_t direction) { return uint8_t(action + direction); }
  // The first code of the pose group a pose code belongs to, and the code's
  // direction within it; 0 for both above 62.
  static uint8_t PoseGroup(uint8_t pose);
  static uint8_t PoseDirection(uint8_t pose);
  // The pose to draw for an action: the pose itself while a one-shot action runs.
  uint8_t CurrentPose(uint8_t action) const;
  uint8_t DefaultAction() const;
  // The eight-way direction from point 1 to point 2; the current pose when
  // both points are the same.
  uint8_t DirectionTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
  uint8_t FaceTarget();
  // The walk of one step straight to a point, begun at the next update.
  void WalkStraightTo(const TWaypoint& point) {
    WaypointIndex = 0;
    WaypointCount = 2;
    Waypoints[2] = point;
  }
  void SetWalkTarget(int32_t x, int32_t y) {
    TargetX = x;
    TargetY = y;
    Idle = false;
  }
  // Keeps the cart's kind and variant; a player of kind 1 or 2 gets a new cart that trails it.
  void SetCart(uint8_t kind, uint8_t variant);
  // The weapon figure of a weapon kind and a body kind: the weapon/body table's code, 0 without
  // the table.
  static uint16_t WeaponFigureCode(uint8_t weaponKind, uint8_t bodyKind);
  // Puts the item on in the equipment slot of its kind (0..6; another kind, or an item the
  // table lacks, changes nothing): a player's figure takes the item's colours, the local
  // player's fight copy and windows follow, and with report the change of the attributes is
  // told (ReportEquipChange).
  void Wear(uint16_t itemId, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t level,
            uint32_t points, bool report);
  // The item's look numbers for the body type (1 or 2) over the dye groups 1..4, with the part
  // of the item's kind; a group whose look number is 0 keeps its colours.
  static void SplitItemLooks(std::array<uint8_t, 45>& dyes, uint16_t itemId, uint8_t bodyType,
                             uint8_t part);
  // Tells the player in the message panel the item worn (action 1) or taken off (2) and each of
  // the six attributes that changed since AttrSnapshot, a line each.
  void ReportEquipChange(uint16_t itemId, uint8_t action) const;
  // The equipment slot of an item, its kind; false, with one memo line, for a kind past the
  // seven slots, and for an item the table does not hold.
  static bool EquipKindOf(uint16_t itemId, uint8_t& kind);
  // The slot takes the item of that kind with its picture.
  static void FillEquipSlot(TEquip& slot, uint16_t itemId, uint8_t kind);
  // The six attributes as AttrSnapshot keeps them.
  std::array<int32_t, 6> AttrValues() const;
  // Faces a screen point and plays the current action again as a one-shot.
  void TurnTo(int32_t x, int32_t y);
  // Faces a map point, eight ways, keeping the action.
  void FacePoint(int32_t x, int32_t y);
  // The actions with eight directions: 0, 8, 18 and 50.
  static bool IsIdleAction(uint8_t action);
  // Starts a one-shot action; the local player stops and tells the server
  // (32/2), another character stands where it is.
  void DoAction(uint8_t action);
  void SetSpeed(double speed) { Speed = speed; }
  // Shows emotion n over the head: four frames of 200 ms, four times (113 is
  // never drawn and lasts 700 ms a frame).
  void SetEmotion(uint8_t n);
  // Draws the emotion over the head and advances its frames; once per frame.
  void DrawEmotion();
  // Not built yet: speech over the head; the text is only kept.
  void Say(const std::string& text, int32_t time);
  void SetFightValue(const std::array<uint32_t, 2>& words) { FightValues = words; }
  // The size of the current pose's first frame in the body's animation set;
  // 1 for a body type without one.
  int32_t FrameHeight() const;
  int32_t FrameWidth() const;

  // The waypoint step of a walk: its first update takes waypoint 2, each
  // later one the next waypoint once the character stands on its target,
  // facing it. Nothing while the walk is done or the target is not reached.
  void NextWaypoint();
  // Movement and drawing.
  void ApplyStep();
  uint8_t GroundUnderFeet();
  uint8_t SetSceneMode();
  // Ends any walk at once and stands on the point.
  void PlaceAt(int32_t x, int32_t y);
  void SetDestination(int32_t x, int32_t y);
  uint8_t NextFrame(uint8_t frame, uint8_t forced);
  // The same at tick count now, which a caller that has just read it passes.
  uint8_t NextFrame(uint8_t frame, uint8_t forced, uint32_t now);
  void ApplyJumpArc();
  void DrawFigure(uint8_t layer, uint8_t mode, uint8_t level, uint32_t extra = 0);
  // Width and height of the body's current animation frame; the height is
  // at least FigureHeight.
  void CurrentFrameSize(int32_t& width, int32_t& height) const;
  // The figure as a stack of layers: the body, the worn items, the head, the weapon, the army
  // banner and the two timed signs beside the head, in the order the pose asks.
  void DrawLayers(uint8_t mode, uint8_t level, uint32_t extra);
  // Whether the figure's layers lie off the view, judged by its box at its
  // screen point with room for a change of frame: the character pass then
  // draws none of them. False while the box is not known.
  bool FigureOffView() const;
  // The two timed signs; with draw 0 only their frames advance.
  void DrawTimedSignA(uint8_t draw);
  void DrawTimedSignC(uint8_t draw);
  // The second-generation warrior's small figure beside the player whose child has died, in
  // sign A's place; in a fight beside that player's own fighter.
  void DrawChildFigure();
  // The figure number that the item of equipment slot s adds for the body type; 1000 (no
  // figure) for an empty slot.
  uint16_t SlotPicture(size_t s) const;
  // Whether the layer of slot s (0 the head, 7 the army banner) shows while the item of
  // picture p is worn.
  bool ShowsWornLayer(uint16_t p, uint8_t s) const;
  // Items worn over the whole figure, which hide layers under them.
  bool IsOverlayItem(uint16_t itemId) const;
  // True when the back ornament goes under the body in this pose and frame.
  static bool BackLayerFirst(uint8_t bodyType, uint8_t pose, uint8_t frame);
  // The hand lantern's glow in dark scenes; pass 1 or 2 draws it.
  void DrawLantern(uint8_t pass);
  // What a ship or a mount adds to the walking speed, pixels per millisecond.
  double MountSpeedBonus() const;
  // The bonus of a figure number, a mount's look byte and the NPC id whose record holds its
  // level; a ship's bonus falls with the character's SailLevel below its record's sailing value.
  double FigureSpeedBonus(uint32_t figure, int8_t lookByte, uint16_t npcId) const;
  // The frame interval of a walking mount, milliseconds.
  static uint32_t MountFrameInterval(uint16_t lookNo, uint8_t category);
  void DrawPath() const;
  // Where the texts over the head are anchored: above the figure, with the shifts of a fight,
  // a mount, a jump and a few figures.
  TWaypoint OverlayAnchor() const;
  // The name's colour by the kind of character, the fight and the camp war.
  uint16_t NameColour() const;
  // False for the characters that never show a name.
  bool ShowsName() const;
  // The text of ShowRisingText climbing over the head, smaller over a follower.
  void DrawRisingText();
  // The hit-point bar over the figure.
  void DrawHpBar();
  // Around a figure's drawing (before, then after): the jump lift, the
  // after-images and the fight's heights, undone afterwards. Each layer
  // passes here: a figure with none of them calls nothing.
  void AdjustForDraw(bool before) {
    if (EffectByte == 0 && (Jumping | JumpByte | JumpHold | EffectState | FlyByte) != 0)
      AdjustForDrawNow(before);
  }
  // The adjustments themselves, for a figure that has any.
  void AdjustForDrawNow(bool before);
  // The after-images of EffectState 3..7, and one copy of the figure at an
  // after-image place, drawn while EffectByte keeps the drawer from adjusting
  // it again.
  void DrawAfterImages();
  void DrawAfterImage(size_t slot, uint8_t mode, uint8_t level);
  // The translucent copies of effect state 10 at the six after-image places, fading with age.
  void DrawAfterImages10();
  // The magic bean's lift around a figure's drawing (before, then after): 6 pixels higher every
  // 200 ms once the player rises.
  void MagicBeanLift(bool before);
  // Stores a statistic by its code and does what the change requires (clamping, the maxima
  // again, the windows that show it); a code without a statistic changes nothing.
  void SetStat(uint8_t code, int32_t value, int32_t extra);
  // Codes 24..32, 35..38, 62, 63, 205 and 206; 0 for any other.
  int32_t GetStat(uint8_t code) const;
};

// Rounds to the nearest integer, an exact half to the even neighbour.
int32_t RoundEven(double x);

// The character whose details the information window shows.
extern THuman* InfoHuman;

// The wearer's attributes from before a wear, take-off or throw request, for the report of what
// changed: intelligence, attack, defence, agility, maximum HP, maximum SP.
extern std::array<int32_t, 6> AttrSnapshot;
