#pragma once
// The words every skill effect is written in: the fighter and runner of a place, the light rows
// an effect starts on its caster's runner, the hit calls that play and apply the caster's queued
// results on a fighter's cell, the animation phase a strike waits on, and the moves home.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fight/skill.h"
#include "platform/clock.h"
#include "platform/types.h"

class TAttack;
class TFightHum;

// The actions an effect gives a fighter's figure.
constexpr uint8_t ReadyAction = 16;
constexpr uint8_t TakeHitPose = 30;
constexpr uint8_t RunAction = 32;
constexpr uint8_t ShortAttackAction = 34;

// The fighter of a place while the field holds one there; null otherwise.
TFightHum* EffectFighter(int32_t place);
// The action runner of a place; null while the field is freeing it.
TAttack* EffectRunner(int32_t place);

// A light that stands at a point: frames first..last of a strip of count, interval ms, the mode
// (1 stays, 2 plays once and goes out), loop, level (255 opaque, lower additive) and the y offset
// that moves the drawing down.
TLightParams LightRow(TPoint at, uint8_t first, uint8_t last, uint8_t count, uint32_t interval,
                      uint8_t mode, uint8_t loop, uint8_t level, uint16_t yOffset);
// The same light flying from a point to a target (mode 3 straight, 4 on an arc) at a speed.
TLightParams FlyingRow(TPoint from, TPoint to, double speed, uint8_t first, uint8_t last,
                       uint8_t count, uint32_t interval, uint8_t mode, uint8_t loop, uint8_t level,
                       uint16_t yOffset);
// Starts a row on a slot of the caster's runner, in the slot's fixed layer or in a layer of its
// own (1 under the fighters, 2 among them, 3 over them).
void StartRow(int32_t caster, size_t slot, int32_t light, const TLightParams& row);
void StartLayerRow(int32_t caster, size_t slot, uint8_t layer, int32_t light,
                   const TLightParams& row);
void StopSlots(int32_t caster, size_t first, size_t last);
// The light of a slot of the caster's runner; null without a runner.
const TLight* SlotLight(int32_t caster, size_t slot);
// Whether the light of a slot has gone out (or never lit).
bool SlotOut(int32_t caster, size_t slot);

// The hit calls, made on the caster for the cell of the fighter of a place: the sound of the
// queued result (phase, step), and the next of hits parts of it applied with the pose the hit
// fighter takes.
void ShowHitOn(int32_t caster, int32_t place, uint8_t phase, uint8_t step);
void ApplyHitOn(int32_t caster, int32_t place, uint8_t pose, uint8_t hits);
// The plain hit sound, for no cell.
void PlainHitSound(int32_t caster);
// Whether the caster's queued result for the cell of a place exists and was not blocked.
bool HitLands(int32_t caster, int32_t place);

// The frames the fighter's figure has for a pose in its body set; 0 where the set has none.
uint8_t PoseFrames(const TFightHum& f, uint8_t pose);
// Whether the fighter's animation phase has come to a frame. A figure with no frame of that
// number in its pose never shows it: it counts as there at once, so that no effect waits for
// good on a figure that lacks its frames.
bool AtPhase(const TFightHum& f, uint8_t phase);
// The fighter takes an action with its animation phase cleared.
void StartAction(TFightHum& f, uint8_t action);
// Turns the fighter toward another one.
void FaceFighter(TFightHum& f, const TFightHum& other);
// The fighter runs (or walks) back to the point of its own cell, not turning.
void RunHome(TFightHum& f);
void WalkHome(TFightHum& f);

// The fighter's screen position.
TPoint PointOf(const TFightHum& f);

// The status objects' words: the status holder of a kind at a place and its light slots, and the
// place of a fighter by its character id.
enum class THolderKind : uint8_t;
class TSkill;

// The holder of a kind at a place; null without a field, for a place off the field or while the
// field is freeing that holder.
TSkill* StatusHolder(THolderKind kind, int32_t place);
void StopHolderSlots(THolderKind kind, int32_t place, size_t first, size_t last);
// The first place 0..20 whose fighter stands on the field with this character id; -1 when none.
int32_t PlaceOfId(int32_t id);
// An ARGB colour for a figure's tint.
constexpr int32_t TintOf(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
  return int32_t(uint32_t(alpha) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | blue);
}

// The looks the support and curse statuses give a fighter (TVary's look byte, TFaint's faint
// look); the command phase passes over a fighter in chaos or strife.
constexpr uint8_t SameHeartLook = 108;
constexpr uint8_t InspireLook = 109;
constexpr uint8_t BlessedLook = 170;
constexpr uint8_t PoisonedLook = 171;
constexpr uint8_t ChaosLook = 173;
constexpr uint8_t TraitorLook = 174;
constexpr uint8_t PoorLook = 240;
// A coin held over the fighter on slot 6 of its TFaint holder, with a faint look.
void StartFaintCoin(int32_t owner, int32_t light, uint8_t look);
// A faint look, and a tint over the whole figure unless it is 0.
void StartFaintLook(int32_t owner, uint8_t look, int32_t tint);
// The end of a faint look: the TFaint holder's slots go out, the look (and the tint) is cleared.
void EndFaintLook(int32_t owner, bool tinted);
// A TVary look, and its end: the holder's slots out, the look cleared, the fighter back in its
// own look.
void StartVaryLook(int32_t owner, uint8_t look);
void EndVaryLook(int32_t owner);

// The casters' glows on slot 1: a light at a point beside the caster, frames 1..last of count.
struct TGlow {
  int32_t Light = 0;
  int32_t Dx = 0;
  uint8_t Last = 1;
  uint8_t Count = 1;
  uint32_t Interval = 0;
  uint8_t Mode = 2;
  uint8_t Loop = 0;
  uint8_t Level = 0;
  uint16_t YOffset = 0;
};
inline constexpr TGlow GlowA{10080, 6, 21, 21, 50, 2, 1, 20, 80};
inline constexpr TGlow GlowB{10070, 7, 32, 32, 50, 2, 1, 20, 50};
inline constexpr TGlow GlowC{10079, 5, 22, 22, 50, 2, 0, 30, 113};
inline constexpr TGlow GlowD{10077, 5, 21, 21, 50, 2, 1, 20, 90};
// Holds its frame 28 until the caster's slots are stopped.
inline constexpr TGlow GlowE{10070, 6, 28, 32, 35, 1, 0, 30, 50};
inline constexpr TGlow GlowF{10082, 6, 20, 20, 50, 1, 0, 30, 70};
inline constexpr TGlow FireGlow{10078, 5, 20, 20, 50, 2, 1, 20, 80};
// The same fire glow right over the caster.
inline constexpr TGlow FireGlowOver{10078, 0, 20, 20, 50, 2, 1, 20, 80};
inline constexpr TGlow WaterGlow{10070, 7, 32, 32, 40, 2, 1, 20, 50};
// A layer of 0 starts the glow in slot 1's fixed place.
constexpr uint8_t FixedLayer = 0;
void StartGlow(int32_t caster, const TGlow& glow, uint8_t layer);

constexpr uint8_t CastPose = 42;
// The caster jumps to its cast point, not turning, and takes the cast pose.
void CastFromCastPoint(TFightHum& caster);

// A light an effect owns itself (not a runner's slot) starts on a row.
class TLight;
void StartOwnLight(TLight& light, int32_t number, const TLightParams& row);

// Whether the light of a slot has come to a count of frames played (or gone out, or never lit).
bool SlotReached(int32_t caster, size_t slot, uint8_t frames);

// A point moved straight and timed as a flying light moves: speed x elapsed ms along the longer
// axis, the other in proportion, there once a step covers both remaining distances (or when it
// starts where it ends).
void MoveStraight(int32_t& x, int32_t& y, int32_t endX, int32_t endY, TDateTime& stamp,
                  uint8_t& arrived, double speed);

// The fighter's own small shadow hides while it is in the air, and the picture "Shadow2" stays
// on the ground at its point on a slot of the caster's runner.
void StartGroundShadow(int32_t caster, size_t slot, TFightHum& lifted);
// Whether a flying light of a slot has arrived (or gone out, or never lit).
bool SlotArrived(int32_t caster, size_t slot);
// A seal byte of 1..100: a sealing status holds the fighter where it stands.
bool HeldBySeal(const TFightHum& f);
// The walking figures (figure kind 34 of the NPC sets) walk where others run.
bool WalksForRunning(const TFightHum& f);
// The index of a picture of the picture store by name, looked up in the packs when it is not
// loaded yet; -1 when there is none.
int32_t PackedPicture(const std::string& name);
// The fighter of a place while it stands on the field with hit points left; a fallen one keeps
// lying where the group strikes would throw the others about.
TFightHum* StandingFighter(int32_t place);
// The caster jumps to its cast point in the cast pose and glows on slot 1.
void CastWithGlow(TFightHum& caster, const TGlow& glow, uint8_t layer);
// The hit sound on the target's cell and hits parts of the queued result with the take-a-hit pose.
void StrikeTarget(int32_t caster, int32_t target, uint8_t hits);
// An effect's wait: from now, ms long; over once that much time has passed.
void StartWait(TDateTime& stamp, int32_t& wait, int32_t ms);
bool WaitOver(TDateTime stamp, int32_t wait);
// The fighter runs back to the point of its own cell, turning toward it first.
void RunHomeFacing(TFightHum& f);
// A hit that throws a fighter back: one hit applied on its cell, and a standing fighter takes the
// hit pose and, unless a seal holds it, runs slowly to a point at a distance in a direction (0 for
// the side's outer rows back and the inner rows forward).
constexpr uint8_t ByRow = 255;
void ThrowBack(int32_t caster, int32_t place, uint8_t direction, int32_t distance);
// The fighters of the places lie down, the fallen ones as they are.
void LayDown(const uint8_t* places, size_t count);
