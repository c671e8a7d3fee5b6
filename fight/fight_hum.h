#pragma once
// TFightHum: one combatant on the fight field, a world character on a grid cell with the
// fight's own data, its timed moves, the point helpers the effects aim with, and its
// fight-state animations.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fight/fighter_state.h"
#include "platform/clock.h"
#include "platform/types.h"
#include "world/characters/human.h"

class TNumber;

// The six values of a combatant record, handed to the placement together.
struct TFightValues {
  uint16_t MaxHp = 0;
  uint16_t MaxSp = 0;
  uint16_t Hp = 0;
  uint16_t Sp = 0;
  uint8_t Level = 0;
  uint8_t Element = 0;
};

// An item picture still to fly from the thrower to a cell.
struct TItemThrow {
  uint8_t Row = 0;
  uint8_t Column = 0;
  uint16_t ItemId = 0;
};

// A status icon of the information box: shown while Flag is set.
struct TStatusIcon {
  uint8_t Flag = 0;
  uint16_t Value = 0;
};

// The results of one action on one target cell, kept on the acting fighter until its hits have
// applied them.
constexpr size_t EffectResults = 6;
struct TEffectRecord {
  int32_t Skill = 0;
  uint8_t Row = 0;
  uint8_t Column = 0;
  uint8_t Outcome = 0;
  uint8_t Reaction = 0;
  uint8_t Count = 0;
  std::array<uint8_t, EffectResults> Kinds{};
  std::array<uint16_t, EffectResults> Values{};
  std::array<uint8_t, EffectResults> LossFlags{};
  std::array<uint16_t, EffectResults> Remaining{};
  std::array<uint16_t, EffectResults> Shown{};
  uint8_t HitsDone = 0;
};

// The fighter's speed, pixels per millisecond (the world walks at 0.16).
constexpr double FightSpeed = 0.36;
// The slopes of a row (toward the other side) and of a column (across a side).
constexpr double RowSlope = 0.5188;
constexpr double ColumnSlope = 0.4925;

// The row step and the column step for a distance d, rounded to whole pixels.
TPoint RowOffsetOf(int32_t d);
TPoint ColumnOffsetOf(int32_t d);
// A distance d split on the two axes of a line whose slope is r (|dy / dx|), each part rounded;
// the caller gives them their signs.
TPoint SplitBySlope(double r, double d);

class TFightHum : public THuman {
 public:
  // A fighter of a place 0..20, inactive until placed.
  explicit TFightHum(int32_t place);
  ~TFightHum() override;

  // The five operations a fighter has of its own.
  void Assign(const THuman& source) override;
  void DrawOverlay() override;
  void UpdateMove() override;
  // The command of the fighter whose turn it is, given at this fighter.
  void Click() override;
  void DoubleClick() override;

  // The place 0..20 this fighter stands for: the owner value it was made with.
  int32_t PlaceIndex() const { return PickId; }
  // Whether a fight-start or join record has filled this place.
  bool InUse() const { return Present; }

  uint8_t Exiting = 0;
  uint8_t DrawOption = 1;
  int32_t DrawTint = 0;
  uint8_t DashRow = 0;
  uint8_t DashColumn = 0;
  uint8_t Commanded = 0;
  TFighterState HomeState{};
  TFighterState BackupState{};
  uint8_t Waiting = 0;
  uint8_t TurnDone = 0;
  uint8_t Row = 0;
  uint8_t Column = 0;
  int32_t OwnerId = 0;
  int32_t ShakeX = 0;
  int32_t ShakeY = 0;
  int32_t CatchOffsetX = 0;
  int32_t CatchOffsetY = 0;
  uint8_t MoveMode = 0;
  uint8_t PoseLock = 0;
  // 1..100 while a sealing status holds the fighter in place (1 ice, 2 a whirlwind, 3 a clump).
  uint8_t SealByte = 0;
  bool Sealed() const { return SealByte >= 1 && SealByte <= 100; }
  // While set in the own player's fight, the figure is drawn at the height of light slot 6 of
  // its seal holder (a whirlwind that carries it).
  uint8_t RideFlag = 0;
  uint8_t Side = 0;
  std::vector<std::unique_ptr<TNumber>> Numbers;
  uint8_t AttackerCount = 0;
  uint16_t SkillId = 10000;
  uint16_t ItemId = 0;
  std::vector<TItemThrow> ItemThrows;
  uint8_t WarSide = 0;
  std::array<TStatusIcon, 6> StatusIcons{};
  // The next hit knocks this fighter off the field (53/12).
  uint8_t KnockOff = 0;
  // The fight-state animation's timer. The state itself is the character's EffectState, its
  // counters EffectCounter and EffectToggle, its trail and ghost points AfterImages; the move
  // target is TargetX/Y, the arrived flag Idle, the last move's tick MoveTime, the leap
  // Jumping over JumpSpan.
  TDateTime StateTime = 0;

  void ChangeStat(uint8_t code, uint8_t subtract, int32_t value);
  void AddItemThrow(uint8_t row, uint8_t column, uint16_t itemId);
  bool SetPose(uint8_t action, uint8_t pose, int32_t time);
  void FlushItemThrows();

  // Timed moves; with face the pose turns toward the point first.
  void WalkTo(int32_t x, int32_t y, bool face);
  void RunTo(int32_t x, int32_t y, bool face);
  void JumpTo(int32_t x, int32_t y, bool face);
  void JumpToFacing(int32_t x, int32_t y, int32_t x2, int32_t y2);
  uint8_t FaceToward(int32_t x, int32_t y) const;
  uint8_t FaceAlong(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

  // Facing 1 or 2, by the pose and by the row.
  uint8_t FacingByPose() const;
  uint8_t FacingByRow() const;
  TPoint GetOffsetPoint(uint8_t direction, int32_t d) const;
  TPoint GetCellOffsetPoint(uint8_t direction, int32_t d) const;
  TPoint GetGridOffsetPoint(uint8_t row, uint8_t column, uint8_t direction, int32_t d) const;
  TPoint GetCellPoint() const;
  TPoint GetPointToward(int32_t x, int32_t y, int32_t maxDistance) const;
  TPoint GetCastPoint() const;
  TPoint GetFreeOffsetPoint(uint8_t direction, int32_t d) const;

  // The queued results of this fighter's current action, oldest first.
  std::vector<TEffectRecord> Effects;
  // The looks its running statuses give it: of the TVary kind (101 boundary, 102 avoid,
  // 103 mirror, ...) and of the TFaint kind (171 poison, 173 chaos, ...).
  uint8_t StateLook = 0;
  uint8_t FaintLook = 0;
  // The strong status it carries (58 the soldier's blessing); 0 none.
  uint8_t StrongLook = 0;
  // 1 while a clear-mind status lasts.
  uint8_t ClearMind = 0;

  // The turn's results: stored from the action's target entries, then applied hit by hit as
  // the effect strikes, the rest when it ends.
  void AddEffect(uint16_t skill, uint8_t count, std::string_view entries);
  bool FindEffect(uint8_t row, uint8_t column, TEffectRecord& record) const;
  void ShowHit(uint8_t row, uint8_t column, uint8_t phase, uint8_t step);
  void ApplyHit(uint8_t row, uint8_t column, uint8_t pose, uint8_t hits);
  void ApplyEffect(TFightHum& target, TEffectRecord& record, uint8_t pose, uint8_t hits);
  void ShowEffectNumbers(const TEffectRecord& record);
  void FlushEffects(uint8_t hits);

  // The hit sounds: whether a skill has sounds of its own, those sounds by the effect's phase
  // and step, and the normal attack's by the damage and the weapon.
  static bool HasSkillSound(uint16_t skill);
  static void PlaySkillSound(uint16_t skill, uint8_t phase, uint8_t step);
  static void PlayAttackSound(int32_t hp, int32_t maxHp, int32_t damage, uint8_t weaponKind);

  // A floating number (or word) over this fighter; numbers added at once follow 70 ms apart.
  void AddNumber(const std::string& text, uint8_t kind, int32_t x, int32_t y, int32_t endX,
                 int32_t endY, double speed, uint8_t colour);
  void AddHeadNumber(const std::string& text, uint8_t kind, int32_t endX, int32_t endY,
                     double speed, uint8_t colour);

  // Counts the changes of Effects, so that a hit knows whether the list it applies from changed
  // under it.
  uint32_t EffectsChanged = 0;

  // Per frame, from the field: the move step, the state animation, the numbers. The fighter may
  // have left the field (and been freed) when it returns.
  void Frame();
  void UpdateNumbers();
  void DrawNumbers();

  void Draw();
  void DrawInfoBox();

  static uint8_t CatchAction(uint16_t model);
  static uint8_t CatchStyle(uint16_t model);
  void SetCatchOffset(uint16_t model);

  // Placement on a cell from a character of the world or a temporary one.
  void Place(const THuman& human, uint8_t row, uint8_t column, int32_t ownerValue, bool entry,
             const TFightValues& values, uint8_t& mode);
  static uint8_t SideOfRow(uint8_t row);

  // The fight-state animations; each with start runs its start step. AnimateState gives false
  // once the fighter has left the field: it is freed then, and nothing may touch it.
  void SetFightState(uint8_t state);
  bool AnimateState();
  void AnimateSpin(bool start);
  void AnimateShake(bool start);
  void AnimateTrail(bool start);
  void AnimateGhostAhead(bool start);
  void AnimateSplit(bool start, uint8_t row = 0, uint8_t column = 0);
  void AnimateDashBack(bool start);
  // False once the escape has taken the fighter off the field (freed).
  bool AnimateEscape(bool start);
  void AnimateFall(bool start);
  void AnimateLongTrail(bool start);
  // The end of an escape: the own character's (place 0) ends the fight for the client; any other
  // fighter is removed from the field, which frees it.
  void EscapeDone();
};
