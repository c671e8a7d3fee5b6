#pragma once
// TRocky: the rock giant's summoning that its three grades play: the giant enters in front of
// the target side and strikes the ground three times, raising dust and opening growing cracks
// while the struck targets stagger; then they walk home while it strikes its pose twice more.
#include <array>
#include <cstdint>

#include "fight/effects/element_god.h"

// Where a grade lays the dust and the cracks of a blow: along the front row (grade 1), as a
// block in front of the main target (grade 2), or one of each there (grade 3).
enum class TRockyBlow : uint8_t { FrontRow, Block, Single };

// A light of the giant relative to its point or to the blow point.
struct TRockyPlace {
  TPoint Offset{};
  uint16_t YOffset = 0;
  uint8_t Layer = 3;
};

struct TRockyGrade {
  uint8_t Capacity = 0;
  // Cast by one of the rock-giant bosses, grade 1 hides the fighters beside the boss.
  bool HasBossForm = false;
  bool JumpsToCast = false;
  // The giant stands in front of column 2, or of the main target's column.
  bool MiddleColumn = true;
  // Entry, pose and strike pictures, per target side (index 0 side 1, 1 side 2).
  std::array<std::array<int32_t, 3>, 2> Pictures{};
  std::array<uint16_t, 2> GiantYOffset{};
  const char* Shadow = "";
  size_t ShadowSlot = 9;
  std::array<TRockyPlace, 2> ShadowPlace{};
  bool Shakes = false;
  TRockyBlow Blow = TRockyBlow::FrontRow;
  // The cracks show two new frames a blow (frames 2r - 1..2r), or one (r..r + 1).
  bool CracksByTwo = false;
  // The first frame of the strike before blows 2 and 3.
  uint8_t RestrikeFrom = 1;
  uint32_t ClosingPoseMs = 150;
  // The targets that have walked home are put back on every frame of the closing poses, or
  // only while a pose plays and once when they end.
  bool RecoverEveryFrame = false;
  // The blow block's lights per side: dust, crack, dust, crack.
  std::array<std::array<TRockyPlace, 4>, 2> BlockLights{};
};

class TRocky : public TElementGod {
 public:
  TRocky(int32_t caster, int32_t target, uint8_t pattern, const TRockyGrade& grade);
  ~TRocky() override;

  // The blow of the current pass, 1..3.
  uint8_t Blow = 1;
  // 1 once the boss form has hidden the fighters of its cells.
  uint8_t BossVariant = 0;

 protected:
  void RunStep() override;

 private:
  void StartGiant(uint8_t picture, uint8_t first, uint8_t last, uint8_t count, uint32_t ms);
  void StartShadow();
  void StrikeTheGround();
  void BlowLights();
  void WalkHome();
  void Recover();
  void ShowBossCells();
  const TRockyGrade& Grade;
  // The main target's side, the front row of that side and the giant's point.
  uint8_t Side = 2;
  int32_t FrontRow = 1;
  TPoint M{};
};
