/*
 * Moves an unseen front point past the target in steps of 15 px and starts waves at it, which
 * throw splashes in turn. Run first calls Housekeeping to add splashes and free lights that are
 * out, then goes by Step: place the front, run it until it stops, raise waves for a last 250 ms,
 * strike, and wait for both lists to empty.
 */
#include "fight/effects/yellow_scarf_anger.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t ScarfColumnPattern = 2;
constexpr uint32_t FrontMs = 75;
constexpr uint32_t ScarfWaveMs = 100;
constexpr int32_t FrontStep = 15;

// Rows 0 and 3 are the outer rows, one on each side of the field.
bool BackRow(const TFightHum& t) {
  return t.Row == 0 || t.Row == 3;
}

// A new light in the first empty entry of a list, or at its end.
TLight& NewEntry(std::vector<std::unique_ptr<TLight>>& list) {
  // Gaps are filled first, so the list grows only when every entry holds a light. The reference is
  // to the light itself and stays good when the vector moves its pointers.
  for (auto& l : list)
    if (!l) return *(l = std::make_unique<TLight>());
  return *list.emplace_back(std::make_unique<TLight>());
}

void FreeGoneOut(std::vector<std::unique_ptr<TLight>>& list) {
  for (auto& l : list)
    if (l && l->Active == 0) l.reset();
}

bool AnyLeft(const std::vector<std::unique_ptr<TLight>>& list) {
  for (const auto& l : list)
    if (l) return true;
  return false;
}
}  // namespace

TYellowScarfAnger::TYellowScarfAnger(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, ScarfColumnPattern) {}

TYellowScarfAnger::~TYellowScarfAnger() = default;

void TYellowScarfAnger::PlaceFront(const TFightHum& t) {
  FrontDistance = BackRow(t) ? 300 : 240;
  Front = t.GetCellOffsetPoint(1, FrontDistance);
}

// Both rows get a run of equal length: 300 down to 30 and 240 down to -30 are 18 steps of 15 px,
// at least 1350 ms at 75 ms a step. The limits lie 1 above the last stop, so that stop is the
// first distance to pass the test.
void TYellowScarfAnger::MoveFront(const TFightHum& t) {
  // The front stops 30 px before a back-row target's cell and 30 px behind a front-row one's.
  if (FrontDistance < (BackRow(t) ? 31 : -29)) return;
  FrontDistance -= FrontStep;
  // From 0 down the distance is turned round and measured in direction 2: -30 becomes 30 px on the
  // far side of the cell.
  Front = FrontDistance > 0 ? t.GetCellOffsetPoint(1, FrontDistance)
                            : t.GetCellOffsetPoint(2, -FrontDistance);
}

// Tells whether the front has stopped, and moves it when its timer is due. A move that leaves the
// point unchanged is the sign of the stop, so it is noticed one tick after the last step.
bool TYellowScarfAnger::FrontCheck(const TFightHum& t) {
  if (FrontStopped != 0) return true;
  if (!FrontWait.Passed()) return false;
  FrontWait.Start(FrontMs);
  const TPoint was = Front;
  MoveFront(t);
  if (Front.X != was.X || Front.Y != was.Y) return false;
  FrontStopped = 1;
  return true;
}

void TYellowScarfAnger::WaveAt(TPoint p, const TFightHum& t) {
  // For side 2 a wave starts 80 to 140 px right of the point and within 15 px of its height;
  // otherwise 90 to 150 px left and 15 to 45 px below.
  const int32_t rx = 30 + Random(61), ry = 15 + Random(31);
  const bool upper = t.Side == 2;
  const TPoint at = upper ? TPoint{p.X + 50 + rx, p.Y - 30 + ry} : TPoint{p.X - 180 + rx, p.Y + ry};
  StartOwnRow(NewEntry(Waves), upper ? 10734 : 10735, LightRow(at, 1, 14, 14, 120, 2, 0, 20, 0));
  ShowHitOn(Caster, Target, 2, 1);
}

void TYellowScarfAnger::SplashAt(TPoint p, const TFightHum& t) {
  const TPoint at{t.Side == 2 ? p.X - 110 : p.X + 130, p.Y};
  StartOwnRow(NewEntry(Splashes), 10453, LightRow(at, 6, 8, 10, 60, 2, 0, 20, 55));
  ShowHitOn(Caster, Target, 1, 1);
}

void TYellowScarfAnger::WaveTimer(const TFightHum& t) {
  if (!WaveWait.Passed()) return;
  WaveWait.Start(ScarfWaveMs);
  WaveAt(Front, t);
}

void TYellowScarfAnger::Housekeeping(const TFightHum& t) {
  // A wave throws a splash on every frame it shows its eighth picture.
  for (size_t i = 0; i < Waves.size(); ++i)
    if (Waves[i] && Waves[i]->Active != 0 && Waves[i]->FrameIndex == 7)
      SplashAt({Waves[i]->X, Waves[i]->Y}, t);
  FreeGoneOut(Waves);
  FreeGoneOut(Splashes);
}

void TYellowScarfAnger::Run() {
  TGroupSkill::Run();
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  Housekeeping(*t);
  switch (Step) {
    case 1:
      TakeCastPose(c);
      StartLayerRow(Caster, 1, 3, 10733, LightRow(PointOf(*c), 1, 8, 8, 120, 1, 0, 40, 35));
      PlaceFront(*t);
      WaveAt(Front, *t);
      WaveWait.Start(ScarfWaveMs);
      Step = 2;
      break;
    case 2:
      if (!FrontCheck(*t)) {
        WaveTimer(*t);
        break;
      }
      StopSlots(Caster, 1, 1);
      WaitThen(*this, 250, 3);
      break;
    case 3:
      if (!SlotOut(Caster, 1) && Wait.Passed()) StopSlots(Caster, 1, 1);
      if (!FrontCheck(*t)) {
        WaveTimer(*t);
        break;
      }
      WaitThen(*this, 250, 4);
      break;
    case 4:
      if (!Wait.Passed()) {
        WaveTimer(*t);
        break;
      }
      for (size_t i = 0; i < TargetCount; ++i) ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      Step = 5;
      break;
    case 5:
      // The lists keep their length when lights go out, so the entries are tested and not the
      // size.
      if (!AnyLeft(Waves) && !AnyLeft(Splashes)) Finished = 1;
      break;
    default:
      break;
  }
}

void TYellowScarfAnger::DrawOver() {
  TGroupSkill::DrawOver();
  DrawOwnedLights(Waves);
  DrawOwnedLights(Splashes);
}
