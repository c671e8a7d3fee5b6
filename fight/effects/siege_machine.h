#pragma once
// What the siege machines share: the rams' drive to the target, their counted blows and their
// drive back; the shooters' launch point over the machine, the points over the cells their
// projectiles fly to, the enemy rows, the frame a projectile shows by the share of its way it has
// flown, the volleys of lights they own, and the bolt and stone shots at up to three fighters.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "fight/effects/effect_steps.h"

class TFightHum;
class TLight;
class TGroupSkill;
struct TFighterState;

// The four rams: how many blows they strike, the hits each blow applies, and whether the ox's
// horns, dust and ground burst go with it (the ox) or its drive alone (the steel knife).
enum class TRamLook : uint8_t { Plain, Ox, Steel };
struct TRamKind {
  uint8_t Blows = 1;
  uint8_t Hits = 1;
  TRamLook Look = TRamLook::Plain;
};
constexpr TRamKind DashRam{3, 3, TRamLook::Plain};
constexpr TRamKind KnifeRam{1, 1, TRamLook::Plain};
constexpr TRamKind OxRam{3, 3, TRamLook::Ox};
constexpr TRamKind SteelRam{1, 1, TRamLook::Steel};

// A ram's steps: it drives to the target, strikes its blows while its attack repeats and drives
// back to its cell. Step 5 is the drive back; true once the ram stands on its cell again (or
// either fighter has gone).
bool RunRam(const TRamKind& kind, int32_t caster, int32_t target, uint8_t& step, uint8_t& blows,
            uint8_t& hitDone);

// Where the shooters' projectiles leave: over the machine by its figure height.
TPoint LaunchPoint(const TFightHum& caster);
// The point 120 px over a cell, where a projectile at that cell flies to.
TPoint CellLiftPoint(int32_t row, int32_t column);
// The first of the two rows of the caster's enemies.
int32_t EnemyFirstRow(const TFightHum& caster);

// The frame of a projectile flown part of its way: the share of the way from a launch reference
// to its aim, scaled, from a base; a projectile past its aim keeps its frame. Never below the
// strip's first frame.
uint8_t ProgressFrame(TPoint from, TPoint at, TPoint aim, uint8_t scale, uint8_t base);
void SetProgressFrame(TLight* light, TPoint from, TPoint aim, uint8_t scale, uint8_t base);

// A light the effect owns, started anew on a row (made when it does not exist yet).
void StartOwned(std::unique_ptr<TLight>& light, int32_t id, const TLightParams& row);
// Whether an owned light exists and has gone out.
bool OwnedOut(const std::unique_ptr<TLight>& light);
// Every selected fighter of a group shot stands up again with its outstanding results.
void RestoreTargets(const TGroupSkill& skill);
// Moves, fades and draws the owned lights that exist, in order.
void StepOwnedLights(std::span<const std::unique_ptr<TLight>> lights);
// An arrow of a volley: flying on an arc from a point to a point without its ground shadow.
void LaunchArrow(std::unique_ptr<TLight>& light, int32_t id, TPoint from, TPoint to, double speed,
                 uint8_t frame, uint8_t count, uint16_t yOffset);
// An impact spark the shooters show at a fighter, moved by the test attack's last offsets.
void StartSpark(std::unique_ptr<TLight>& light, const TFightHum& at, int32_t id, int32_t dy,
                uint8_t count, uint32_t interval, uint8_t level);

// The bolt and stone shots at up to three fighters (one slot each from slot 2 on): what flies,
// at a main target of either side, how fast, its impact; whether the flying bolts turn as they fly.
struct TShot {
  int32_t AtSideTwo = 0;
  int32_t AtSideOne = 0;
  uint8_t Count = 1;
  double Speed = 0;
  uint16_t YOffset = 0;
  bool Framed = false;
  int32_t Impact = 0;
  uint8_t ImpactFirst = 1;
  uint8_t ImpactCount = 1;
  uint16_t ImpactYOffset = 0;
};
// The shooter's steps 1 to 4; true, at step 5, once its last impact has gone out. Landed marks the
// targets whose projectile has come down.
bool RunShot(const TShot& shot, int32_t caster, int32_t target, std::span<const uint8_t> targets,
             uint8_t& step, uint8_t& hits, uint8_t& landed);

// A tower's three arrows at one target from three slots on, steps 1 to 9: it shoots them 100 ms
// apart; the first two strike as they come down and the third only sounds; the target stands up
// 50 ms after each. Step 10 once the last has stood up.
void RunTowerArrows(int32_t caster, int32_t target, size_t first, uint8_t& step, TEffectWait& wait,
                    const std::function<void(size_t)>& shoot);
