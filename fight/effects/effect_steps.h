#pragma once
// The words every skill effect is written in: the fighter and runner of a place, the opening that
// finds an effect's fighters, its waits between steps and its close, the light rows an effect
// starts on its caster's runner, the hit calls that play and apply the caster's queued results on
// a fighter's cell, the animation phase a strike waits on, the moves home, the lights a status
// object starts on its holder, and the cast lights and the step to the cast point.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "fight/base_skill.h"
#include "fight/skill.h"
#include "platform/clock.h"
#include "platform/types.h"

class TAttack;
class TFightHum;
class TLight;

// The actions an effect gives a fighter's figure.
constexpr uint8_t ReadyAction = 16;
constexpr uint8_t TakeHitPose = 30;
constexpr uint8_t RunAction = 32;
constexpr uint8_t ShortAttackAction = 34;

// The fighter of a place while the field holds one there; null otherwise.
TFightHum* EffectFighter(int32_t place);
// The fighter of a place stands on its cell again in its own look, its outstanding results
// applied up to a hit count: a step of an effect (whose saved fighters are still put back when it
// goes), or a status putting back only what it has set up.
void StandBack(int32_t place, uint8_t hitCount = 1);
// The opening of an effect's step: the fighters of its caster's and its target's places (or of
// its caster's alone) while the field holds them; otherwise the effect finishes, with nothing
// left to play on.
template <class Effect>
bool FightersPresent(Effect& e, TFightHum*& caster, TFightHum*& target) {
  caster = EffectFighter(e.Caster);
  target = EffectFighter(e.Target);
  if (caster && target) return true;
  e.Finished = 1;
  return false;
}
template <class Effect>
bool FightersPresent(Effect& e, TFightHum*& caster) {
  caster = EffectFighter(e.Caster);
  if (caster) return true;
  e.Finished = 1;
  return false;
}
// A step that starts the effect's wait and moves on to the step that waits it out.
template <class Effect>
void WaitThen(Effect& e, uint32_t ms, uint8_t next) {
  e.Wait.Start(ms);
  e.Step = next;
}
// The close most step machines end with, in their last case: at the step it names the effect
// moves on once what it waits for is done (its wait passed, a light gone out, its caster home),
// and at any later step it finishes, one frame after. What it waits for is a question only.
template <class Effect>
void CloseWhen(Effect& e, uint8_t waiting, bool done) {
  if (e.Step != waiting)
    e.Finished = 1;
  else if (done)
    ++e.Step;
}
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
// good on a figure that lacks its frames. A hidden figure is not drawn, and so does not animate:
// it counts as there as well.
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

// ---- The figures, waits and points of the creature, element-god and boss effects ----

class THuman;
class TLight;
class TStatusHolder;
enum class THolderKind : uint8_t;
struct TFighterState;

// The other actions the boss effects give a fighter: down and the special attack (the cast is
// CastAction below; walk, stand, ready, hurt, run or jump and attack are above or THuman's).
// The fight states the effects give a figure (TFightHum::SetFightState): spinning on the spot and
// shaking.
constexpr uint8_t SpinningState = 1;
constexpr uint8_t ShakeState = 2;
constexpr uint8_t DownedAction = 26;
constexpr uint8_t SpecialAttackAction = 38;
// The vertical scale of a figure (THuman::EffectB) in tenths of its height.
constexpr uint8_t FullHeight = 10;

// The hold frame that holds none, and the wait after a cast opening.
constexpr uint8_t NoHoldFrame = 255;
constexpr uint32_t CastOpeningMs = 800;

// One timed step of a figure going straight to its destination at speed px/ms: it snaps onto
// the destination (arrived, Idle set) once the step covers what is left on both axes, else it
// moves a step along the line. True when it moved a step.
bool FigureMoveStep(THuman& h, double speed);
// The centre of a grid cell from the field's table; (0, 0) off the grid or without a field.
TPoint CellCentre(int32_t row, int32_t column);
// The point over a fighter's head: 5 px right of its centre, its figure height up, and the
// leap's lift on top while it leaps.
TPoint HeadPoint(const TFightHum& f);
// A light of the caster's runner on a slot in a layer, named by picture.
void StartNamedRow(int32_t caster, size_t slot, uint8_t layer, const char* name,
                   const TLightParams& row);
// The spell raised over a caster: light 10079 on slot 1 under the fighters, once, 1.1 s.
void StartRaisedSpell(int32_t caster);
// The caster takes its cast point at once (not turning), casts and raises the spell.
void CastFromCastPoint(int32_t caster);
// The fighters of a group pattern around a target that a cast works on, as many as the places
// hold, each saved among the effect's fighters.
void SelectCastTargets(uint8_t kind, int32_t target, std::span<uint8_t> places, uint8_t& count,
                       TSavedFighters& saved);
// Draws the lights an effect owns that exist, in order.
void DrawOwnedLights(std::span<const std::unique_ptr<TLight>> lights);

// The lights of a status object, on the slots of its owner's holder of a kind; and the cast
// opening that most spells start with.

constexpr uint8_t CastAction = 42;

// The holder of a kind of a place; null outside the field's places or while the field frees it.
TStatusHolder* StatusHolderOf(THolderKind kind, int32_t place);
void StartHolderRow(THolderKind kind, int32_t place, size_t slot, int32_t light,
                    const TLightParams& row);
void StartHolderLayerRow(THolderKind kind, int32_t place, size_t slot, uint8_t layer, int32_t light,
                         const TLightParams& row);
void StopHolderSlot(THolderKind kind, int32_t place, size_t slot);
bool HolderSlotOut(THolderKind kind, int32_t place, size_t slot);

// A cast light of slot 1: its light and the row it starts at the caster's position; the layer it
// takes (0 the slot's own).
struct TCastLight {
  int32_t Light = 0;
  int32_t DX = 0;
  uint8_t First = 1;
  uint8_t Last = 1;
  uint8_t Count = 1;
  uint32_t Interval = 0;
  uint8_t Mode = 2;
  uint8_t Loop = 1;
  uint8_t Level = 0;
  uint16_t YOffset = 0;
  uint8_t Layer = 0;
};
constexpr TCastLight EarthCast{10080, 6, 1, 21, 21, 50, 2, 1, 20, 80};
constexpr TCastLight WaterCast{10070, 7, 1, 32, 32, 50, 2, 1, 20, 50};
constexpr TCastLight QuickWaterCast{10070, 7, 1, 32, 32, 40, 2, 1, 20, 50};
constexpr TCastLight WindCast{10077, 5, 1, 21, 21, 50, 2, 1, 20, 90};
constexpr TCastLight MindCast{10079, 5, 1, 22, 22, 50, 2, 0, 30, 113, 1};
constexpr TCastLight HealingCast{10070, 6, 1, 28, 32, 35, 1, 0, 30, 50};
// The fire spells' cast light.
constexpr TCastLight FireCast{10078, 5, 1, 20, 20, 50, 2, 1, 20, 80};
constexpr TCastLight LowFireCast{10078, 5, 1, 20, 20, 50, 2, 1, 20, 80, 1};
// The same fire cast right over the caster, and the cast light 10082.
constexpr TCastLight FireCastOver{10078, 0, 1, 20, 20, 50, 2, 1, 20, 80};
constexpr TCastLight BrightCast{10082, 6, 1, 20, 20, 50, 1, 0, 30, 70};

// Starts a row on a light an effect owns itself (its flashes, its pieces).
void StartOwnRow(TLight& light, int32_t id, const TLightParams& row);

// Starts a cast light on the caster's slot 1, in its own layer or in the layer given (0 the
// slot's fixed place).
void StartCastLight(int32_t caster, const TCastLight& cast);
constexpr uint8_t FixedLayer = 0;
void StartCastLight(int32_t caster, const TCastLight& cast, uint8_t layer);
// The caster steps to its cast point (unless it stays) without turning and takes the cast action.
void StepToCast(TFightHum& caster, bool jump);

// The status objects' words: the light slots of a status holder, and the place of a fighter by
// its character id.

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
void CastWithGlow(TFightHum& caster, const TCastLight& glow, uint8_t layer);
// The hit sound on the target's cell and hits parts of the queued result with the take-a-hit pose.
void StrikeTarget(int32_t caster, int32_t target, uint8_t hits);
// The fighter runs back to the point of its own cell, turning toward it first.
void RunHomeFacing(TFightHum& f);
// A hit that throws a fighter back: one hit applied on its cell, and a standing fighter takes the
// hit pose and, unless a seal holds it, runs slowly to a point at a distance in a direction (0 for
// the side's outer rows back and the inner rows forward).
constexpr uint8_t ByRow = 255;
void ThrowBack(int32_t caster, int32_t place, uint8_t direction, int32_t distance);
// The fighters of the places lie down, the fallen ones as they are.
void LayDown(const uint8_t* places, size_t count);

// ---- The steps of the claw sweeps, the turtle boss and the late element spells ----

// Moves a light an effect owns one update and draws it, while it is lit; and each of a row.
void MoveAndDrawLight(TLight* light);
void MoveAndDrawLights(std::span<const std::unique_ptr<TLight>> lights);
// A fighter that a strike can throw about: neither held by a seal nor down.
bool FreeToMove(const TFightHum& f);
// Starts a row of a picture named in full on a light an effect owns (the ground shadows).
void StartOwnNamedRow(TLight& light, const char* name, const TLightParams& row);
// The row of the picture "Shadow2" that stays on the ground at a point.
TLightParams GroundShadowRow(TPoint at);
// The fire cast slower and brighter than the fire spells' own, beside the caster and right over
// it.
constexpr TCastLight SlowFireCast{10078, 5, 1, 20, 20, 100, 2, 1, 30, 80};
constexpr TCastLight SlowFireCastOver{10078, 0, 1, 20, 20, 100, 2, 1, 30, 80};
// Three balls fly on slots 2, 3 and 4 of the caster's runner in a layer, each from its point to
// its end at its speed and frame time, circling their paths 40 px out (the wind and fire balls).
struct TOrbitingBall {
  TPoint From;
  TPoint To;
  double Speed = 0;
  uint32_t Interval = 0;
};
void StartOrbitingBalls(int32_t caster, uint8_t layer, int32_t light,
                        std::span<const TOrbitingBall, 3> balls);

// The turtle boss stands as three fighters of its side, one large figure: the body on cell
// (0, 2) and the hands on (1, 3) and (1, 1). While one part acts its animation shows the whole
// boss, so the others are hidden.
struct TFieldCell {
  int32_t Row = 0;
  int32_t Column = 0;
};
constexpr TFieldCell TurtleBody{0, 2};
constexpr TFieldCell TurtleRightHand{1, 3};
constexpr TFieldCell TurtleLeftHand{1, 1};
// Hides (shown 0) or shows (1) the fighter standing on a cell; nothing for an empty cell.
void ShowCell(TFieldCell cell, uint8_t shown);
// The cells of the two other parts of the part with a character id, in either set of the boss
// (35032..35034 and 35054..35056 for the body, the right hand and the left hand); false for an
// id of no part.
bool OtherTurtleParts(int32_t id, TFieldCell& first, TFieldCell& second);

// ---- What the later effects share: their cast pose and the pictures only allies see ----

// The high cast pose, played where the caster's animation set has frames for it (else the cast
// action). The set follows the figure kind: 1 the monster set's figure 2000, 2 the NPC set's
// figure 3000, any other kind the player set's figure of its model + 1000.
constexpr uint8_t HighCastAction = 44;
uint8_t CastPose(const TFightHum& caster);
// Whether a holder's own side sees its status pictures: the local player's fighter is on the
// field (places 0..20) on the holder's side. The marker byte is set either way.
bool OwnSideSees(int32_t holder);

// The opening of the attacks that play from their caster's point to their target's: the target
// must stand on the field, else the attack finishes; the caster counts while it is present (or
// while it stands, where a fallen caster keeps lying where it fell), and a caster that does not
// count plays from (0, 0).
enum class TCasterCounts : uint8_t { Present, Standing };
template <class Effect>
bool FightersPresent(Effect& e, TFightHum*& caster, TFightHum*& target, TPoint& at, TPoint& to,
                     TCasterCounts counts) {
  caster = counts == TCasterCounts::Standing ? StandingFighter(e.Caster) : EffectFighter(e.Caster);
  target = EffectFighter(e.Target);
  if (!target) {
    e.Finished = 1;
    return false;
  }
  at = caster ? PointOf(*caster) : TPoint{};
  to = PointOf(*target);
  return true;
}

// The opening most casts start with, at step 1: the caster (while it is on the field) jumps to its
// cast point in the cast pose and glows on slot 1 in a layer, and the effect waits ms at step 2.
template <class Effect>
void CastThenWait(Effect& e, TFightHum* caster, const TCastLight& glow, uint8_t layer,
                  uint32_t ms) {
  if (caster) CastWithGlow(*caster, glow, layer);
  WaitThen(e, ms, 2);
}

// ---- The steps of the strikes 200-207, ice shards, punches, god water and the elephant ----

// The earth cast played once without its loop, over the caster; and the slow refill glow that
// keeps circling the caster until its effect goes.
constexpr TCastLight EarthCastOnce{10080, 6, 1, 21, 21, 50, 2, 0, 20, 80};
constexpr TCastLight RefillCast{10070, 6, 1, 32, 32, 35, 1, 1, 30, 50};
// The dark fade over the field that the heavy strikes play under (0 to 200 by 50 a frame), and
// its end.
void DarkenField();
void EndDarken();
// Whether a light an effect owns has come to a count of frames played, or has gone out (or was
// never lit).
bool OwnReached(const TLight* light, uint8_t frames);
bool OwnOut(const TLight* light);
// Whether a mount running over the target's side has passed its middle cell: toward the upper
// rows for a caster of the lower side (1), toward the lower rows for any other; one that has
// come to its end has passed whatever it could.
bool PassedMiddleCell(const THuman& mount, uint8_t casterSide);
// The group patterns these effects strike: the target's row, columns c-1..c+1; its column on
// both rows of its side and the cells beside it; both rows of its side, columns c-1..c+1; its
// whole side.
constexpr uint8_t TargetRowAround = 3;
constexpr uint8_t SideColumnAndBeside = 5;
constexpr uint8_t SideBlockAround = 6;
constexpr uint8_t TargetWholeSide = 8;
// The straight distance between two points, rounded to whole pixels.
int32_t RoundedDistance(TPoint a, TPoint b);

// ---- The steps of the aura, mirror, archery and third-grade effects ----

// The marker byte a holder's kind sets on its fighter: the seal byte, the look of the TVary kind,
// the faint look, and those of the TSpec and TStrong kinds.
uint8_t& MarkerOf(TFightHum& f, THolderKind kind);
// A picture a status keeps on a slot of its holder while it lasts (it stays, mode 1): at the
// fighter's position or at the point of its cell, moved by (DX, DY); Layer 0 a fixed start.
enum class TStatusAt : uint8_t { Fighter, Cell };
struct TStatusPicture {
  size_t Slot = 0;
  uint8_t Layer = 0;
  int32_t Light = 0;
  TStatusAt At = TStatusAt::Cell;
  int32_t DX = 0;
  int32_t DY = 0;
  uint8_t First = 1;
  uint8_t Last = 1;
  uint8_t Count = 1;
  uint32_t Interval = 0;
  uint8_t Loop = 1;
  uint8_t Level = 0;
  uint16_t YOffset = 0;
};
// The one step of a picture status, at its first frame (step 1, then 2): the marker of its
// holder's kind on the fighter and its pictures on the holder's slots; a status that only allies
// see starts no picture where the holder's own side does not see it.
enum class TSeenBy : uint8_t { All, OwnSide };
void ShowStatus(uint8_t& step, THolderKind kind, int32_t owner, uint8_t marker,
                std::span<const TStatusPicture> pictures, TSeenBy seen);
// The end of a picture status: its holder's slots first..last out and the marker 0.
void EndStatus(THolderKind kind, int32_t owner, size_t first, size_t last);
// Three pictures circling a point 40 px out, 120 degrees apart and 30 degrees on every 80 ms, on
// slots 2..4 of a runner or holder among the fighters: the see-through ring.
void StartSeeThroughRing(TSkill* skill, TPoint centre);
// The figure draw modes: the normal one and the see-through one of the unseen.
constexpr uint8_t NormalDrawMode = 1;
constexpr uint8_t SeeThroughDrawMode = 3;
// The opening of the auras: the caster takes the cast action where it stands (while it is on the
// field), its cast light glows on slot 1 in a layer, and the effect waits ms at step 2.
template <class Effect>
void AuraThenWait(Effect& e, TFightHum* caster, const TCastLight& glow, uint8_t layer,
                  uint32_t ms) {
  if (caster) StepToCast(*caster, false);
  StartCastLight(e.Caster, glow, layer);
  WaitThen(e, ms, 2);
}
// The step machine of the auras cast at a target: at step 1 the aura's opening and its wait, at
// step 2 (once the wait has passed) its work on the target, which may start a wait of its own,
// and at step 3 the close once done says so. The effect finishes when its caster or its target
// is not on the field.
template <class Effect, class OnTarget, class Done>
void RunAura(Effect& e, const TCastLight& glow, uint8_t layer, uint32_t ms, OnTarget onTarget,
             Done done) {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(e, c, t)) return;
  switch (e.Step) {
    case 1:
      AuraThenWait(e, c, glow, layer, ms);
      break;
    case 2:
      if (!e.Wait.Passed()) break;
      onTarget(*t);
      e.Step = 3;
      break;
    default:
      CloseWhen(e, 3, done());
      break;
  }
}
// The fighters of a list that a volley strikes: on the field, not held by a seal, hit points left.
TFightHum* VolleyTarget(int32_t place);
// The arrow left in a shot target on slot 5 of the caster's runner among the fighters, pointing
// away from the side that shot it, its frame held for interval ms.
void StickArrow(int32_t caster, const TFightHum& target, uint32_t interval);
// The bow drawn (its frame held) and loosed (the action animating again).
constexpr uint8_t BowDrawnFrame = 1;
// The two waves of the third-grade status attacks, one light of each per listed fighter at its
// position, played once and held on their last frame: the first at each fighter, the second,
// with the hit on each one, once the first listed fighter's first light has played strikeFrames
// frames. Steps 2 and 3 (step 1 is the attack's cast, which waits at step 2); at step 4 the attack
// is over once TwoWavesOver says so.
struct TTargetRow;
void StepTwoWaves(uint8_t& step, const TEffectWait& wait, int32_t caster,
                  std::span<const uint8_t> targets, std::span<std::unique_ptr<TLight>> first,
                  std::span<std::unique_ptr<TLight>> second, const TTargetRow& firstRow,
                  uint8_t strikeFrames, const TTargetRow& secondRow);
// Over at step 4 once the first listed fighter's second light holds its last frame (it has
// played all but one of its frames), at once with nobody listed.
bool TwoWavesOver(uint8_t step, std::span<const uint8_t> targets, const TLight* firstSecond,
                  const TTargetRow& secondRow);
// Draws each listed fighter's two wave lights, where they are lit, fighter by fighter.
void DrawTwoWaves(std::span<const std::unique_ptr<TLight>> first,
                  std::span<const std::unique_ptr<TLight>> second, size_t count);
// The layers of a runner's lights: under the fighters, among them, over them.
constexpr uint8_t LayerUnder = 1;
constexpr uint8_t LayerAmong = 2;
constexpr uint8_t LayerOver = 3;
// The group patterns these effects select: the row of three around the target, its side's six
// around it and its whole side; and the fight state of a fighter acting.
constexpr uint8_t RowOfThree = 3;
constexpr uint8_t SixAround = 6;
constexpr uint8_t WholeSideOf = 8;
constexpr uint8_t ActingFightState = 3;

// ---- The steps of the single-target strikes, the drawer, the snakes, the magic swords and the
// scarf waves ----

// The caster (while it is on the field) takes the cast pose: the high cast where its set has it.
void TakeCastPose(TFightHum* caster);
// The opening of CastThenWait in the cast pose.
template <class Effect>
void PoseCastThenWait(Effect& e, TFightHum* caster, const TCastLight& glow, uint8_t layer,
                      uint32_t ms) {
  CastThenWait(e, caster, glow, layer, ms);
  TakeCastPose(caster);
}
// Whether the caster's queued result for the cell of a place turns the skill back on the caster
// (its result kind 2).
bool TurnsBack(int32_t caster, int32_t place);
// The fighter, unless a seal holds it, runs facing to a point a distance away in a random one of
// the directions back and across (2, 3 and 4).
void ScatterAway(TFightHum& f, int32_t distance);
// Whether a light an effect owns has come to a count of frames played (or gone out, or was never
// made).
bool OwnLightReached(const TLight* light, uint8_t frames);
// The boss drawn as several fighters: figure kind 0 with an id of 35054..35056.
bool SeveralFighterBoss(const TFightHum& f);
// The point where the light of a slot of the caster's runner stands now; (0, 0) without one.
TPoint SlotPoint(int32_t caster, size_t slot);
// A trail behind the light of a slot: count images every interval ms, each alphaStep fainter.
void TrailSlot(int32_t caster, size_t slot, int32_t count, uint16_t interval, int8_t alphaStep);
// The arc a thrown light takes: up (the flying row's own) or down.
constexpr uint8_t ArcDown = 2;
TLightParams ArcRow(TLightParams row, uint8_t arc);
// The dash's streak on a slot: it fades up from 10 by 2 a frame for 20 frames and trails three
// images every 50 ms, each 10 fainter.
void StreakSlot(int32_t caster, size_t slot);

// clang-format off
// ---- The steps of the bolt rain, the tiger, the peach, the blessings, the siege stone and the sword dashes ----
// clang-format on

class TGroupSkill;

// A wait on the system's tick count, for the one effect that keeps its time by it rather than by
// the date-time clock.
struct TTickWait {
  double Stamp = 0;
  uint32_t Ms = 0;
  void Start(uint32_t ms);
  bool Passed() const;
};
// Draws the light of a slot of the caster's runner mirrored left to right, or not. The flag stays
// with the light through later starts until it is set again.
void MirrorSlot(int32_t caster, size_t slot, bool mirrored);
// The fighter whose place a grid cell records: the last one seated there. None for a cell off the
// grid or one that records place 0, which the record does not tell apart from no fighter.
TFightHum* RecordedFighter(TFieldCell cell);
// The first fighter of a group's list; -1 for an empty list.
int32_t FirstListed(const TGroupSkill& e);
// The opening the two soldier blessings share, steps 1 to 6: a figure steps forward beside the
// caster in four poses and a banner shows at the top of the field, mirrored for a caster of the
// side named (1 or 2); the step is 7 once the last pose has shown.
void PlayBlessingOpening(TGroupSkill& e, uint8_t bannerMirroredSide);
