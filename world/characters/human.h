#pragma once
// THuman: a character of the world, the fields every kind of character
// shares; the information window shows one (InfoHuman).
#include <array>
#include <cstdint>
#include <string>

// One worn item: its id, its kind (the equipment slot) and its picture.
struct TEquipSlot {
  uint16_t ItemId = 0;
  uint8_t Kind = 0;
  int32_t PictureIndex = 0;
};

// A party member other than the leader: its id and its table slot.
struct TTeamMember {
  int32_t Id = 0;
  int32_t Index = 0;
};

class THuman {
 public:
  THuman() = default;
  virtual ~THuman() = default;
  THuman(const THuman&) = delete;
  THuman& operator=(const THuman&) = delete;

  int32_t Id = 0;  // character id
  std::string Name;
  int32_t X = 0;  // map position, pixels
  int32_t Y = 0;
  int32_t ScreenX = 0;  // position on the screen: map position minus the view
  int32_t ScreenY = 0;
  // Height of the current figure; names and marks are placed above it.
  uint16_t FigureHeight = 90;
  uint16_t HP = 0;
  uint16_t SP = 0;
  uint16_t MaxHP = 0;
  uint16_t MaxSP = 0;
  // The party: 0 in no party, 1 party leader, 2 party member; the leader's id (own id on
  // the leader, 0 in no party); the members other than the leader, entries 1..MemberCount.
  uint8_t TeamState = 0;
  int32_t LeaderId = 0;
  std::array<TTeamMember, 5> Members{};
  uint8_t MemberCount = 0;
  uint8_t FollowerNumber = 0;  // a follower's number, used as its wearer
  uint8_t BodyKind = 0;        // 0..2
  uint8_t HeadNo = 0;
  uint16_t ModelNo = 0;
  uint8_t Direction = 0;  // 0..7
  // The three values of the look part a window is editing.
  std::array<uint32_t, 3> PartValues{};
  int32_t Action = 0;  // the animation action being played
  // Changes the animation action, carrying the frame over.
  virtual void SetAction(int32_t action) { Action = action; }
  bool Present = false;  // on the map and drawn
  // Picking id of the figure; -2 matches no picking range (figures drawn by windows, the
  // reflection pass).
  int32_t PickId = 0;
  uint8_t Kind = 0;         // 0 a window's figure, 1 the local player, 2 another player, 3.. NPCs
  uint8_t NpcCategory = 0;  // the NPC record's category byte; 23 is never drawn
  uint8_t MouseOver = 0;    // a drawn pixel of the figure lay under the mouse last frame
  uint8_t Ground = 0;       // attribute of the cell underfoot; 2 is water
  uint8_t FightState = 0;   // 0 outside fights, 4 watching
  uint8_t SceneMode = 0;    // kind of the current map, 0..3
  uint8_t RidingMount = 0;  // rides one of its followers
  // Set by skill effects: 1 or 3 hold the figure on its first frame.
  uint8_t SkillMode = 0;
  uint8_t StatusMark = 0;  // status effect number; 172 also scales an event figure
  uint8_t ShowShadow = 1;
  // Size factors in tenths, used in fights and story scenes.
  uint8_t EffectA = 10;
  uint8_t EffectB = 10;
  // While set the figure is drawn undyed as an outline.
  uint8_t Outlined = 0;
  // While set the frame's rows are drawn bottom up (reflections).
  uint8_t Flipped = 0;
  // The action effects' state, their drawing flag and their counter.
  uint8_t EffectState = 0;
  uint8_t EffectByte = 0;
  uint8_t EffectCounter = 0;
  // Two words the fight keeps in the character; they shift the drawn figure.
  std::array<uint32_t, 2> FightValues{};
  // The magic-bean flight: while both flags are set the figure is drawn moved right by
  // FlyValueC and up by FlyValueB.
  uint8_t FlyState = 0;
  uint8_t FlyByte = 0;
  uint32_t FlyValueA = 0;
  int32_t FlyValueB = 0;
  int32_t FlyValueC = 0;
  // The ship the character sails: its figure in the NPC set (0 not sailing) and its NPC id.
  uint32_t ShipFigure = 0;
  uint16_t ShipNpcId = 0;
  // The animation clock's frame state.
  uint8_t Frame = 0;
  uint8_t FrameCount = 0;
  bool Idle = true;
  uint8_t Look1 = 0;
  uint8_t Look2 = 0;
  // Five groups of nine decimal digits (THumManage::SeparatePatt) that colour the figure's
  // parts; 4 leaves a colour as drawn.
  std::array<uint8_t, 45> Dyes{};
  std::array<TEquipSlot, 7> Equip{};
  uint8_t LuckState1 = 0;  // the bad-luck state
  uint8_t LuckState2 = 0;
  uint16_t ArenaWins = 0;
  uint8_t ArenaRank = 0;
  uint8_t ChallengeWins = 0;
  uint8_t CartKind = 0;
  uint8_t CartByte = 0;
  int32_t TargetX = 0;  // walk target, map pixels
  int32_t TargetY = 0;
  int32_t WalkOffsetX = 0;
  int32_t WalkOffsetY = 0;
  uint8_t Pose = 0;
  int32_t CellX = 0;
  int32_t CellY = 0;
  bool Walking = false;
  uint8_t OneShotAction = 0;  // set by an action played once
  // The numbered statistics and their second values, by code.
  std::array<int32_t, 256> Stats{};
  std::array<int32_t, 256> StatSeconds{};
  void SetPosition(int32_t x, int32_t y) {
    X = x;
    Y = y;
    TargetX = x;
    TargetY = y;
  }
  void SetWalkTarget(int32_t x, int32_t y) {
    TargetX = x;
    TargetY = y;
  }
  void StartWalk() { Walking = true; }
  // Not built yet: the steps and poses, which come with the animation sets.
  void UpdateWalkStep() {}
  void EndAction() { OneShotAction = 0; }
  // Not built yet: turning toward a screen point; the figure keeps its direction.
  void TurnTo(int32_t, int32_t) {}
  // Not built yet: the cart that follows the character is not drawn; its kind and byte are kept.
  void SetCart(uint8_t kind, uint8_t byte) {
    CartKind = kind;
    CartByte = byte;
  }
  // Not built yet: placing the followers; none is placed until they are kept on the map.
  void PlaceFollowers(int32_t, int32_t) {}
  // Not built yet: the map modes and speeds by map number, which come with the map table; the mode
  // stays as it is.
  void SetMapMode() {}
  // The first code of the pose group a pose code belongs to, and the code's
  // direction within it; 0 for both above 62.
  static uint8_t PoseGroup(uint8_t pose) {
    if (pose > 62) return 0;
    if (pose >= 59) return 59;
    if (pose == 58) return 58;
    if (pose >= 50) return 50;
    if (pose >= 46) return 46;
    if (pose >= 26) return uint8_t(pose & ~1);
    if (pose >= 18) return 18;
    if (pose >= 16) return 16;
    return pose >= 8 ? 8 : 0;
  }
  static uint8_t PoseDirection(uint8_t pose) {
    return pose > 62 ? 0 : uint8_t(pose - PoseGroup(pose));
  }
  // Not built yet: the pose by action and walk; a figure stands facing its direction.
  uint8_t CurrentPose() const { return Direction; }
  // Not built yet: the animation clock; the frame stays where it is, a forced frame other than
  // 255 replaces it.
  uint8_t NextFrame(uint8_t frame, uint8_t forced) { return forced != 255 ? forced : frame; }
  // Not built yet: the jump, after-image, fight and flight adjustments around a figure's
  // drawing; the screen position stays.
  void AdjustForDraw(bool) {}
  void SetStat(uint8_t code, int32_t amount, int32_t second) {
    Stats[code] = amount;
    StatSeconds[code] = second;
  }
};

// The character whose details the information window shows.
extern THuman* InfoHuman;
