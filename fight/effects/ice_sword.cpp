#include "fight/effects/ice_sword.h"

#include <algorithm>
#include <cmath>

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr TCastLight IceSwordCast{10070, 7, 1, 32, 32, 30, 2, 1, 20, 50};
constexpr int32_t FirstReach = 60;
constexpr int32_t PieceLength = 80;
constexpr uint32_t WaveMs = 35;
constexpr size_t FrostSlot = 6;
}  // namespace

TIceSword::TIceSword(int32_t caster, int32_t target) : TOneSkill(caster, target) {}

TIceSword::~TIceSword() {
  Pieces.clear();
}

void TIceSword::AddPiece(TPoint at) {
  auto piece = std::make_unique<TLight>();
  StartOwnRow(*piece, 10013 + Toggle, LightRow(at, 1, 3, 3, 30, 1, 0, 50, 40));
  Pieces.push_back(std::move(piece));
}

// The frost at the sword's tip runs fast through its first frames.
void TIceSword::Grow(TFightHum& c, const TFightHum& t) {
  if (TLight* frost = SteeredLight(Caster, FrostSlot); frost && frost->Active != 0)
    frost->FrameIndex = frost->FrameIndex < 12 ? uint8_t(std::min(12, frost->FrameIndex + 3)) : 14;
  if (Pieces.empty() || Pieces.back()->FrameIndex != 1) return;
  Progress += PieceLength;
  if (Progress > Distance) {
    Progress = Distance;
    PlainStrike(Caster, Target);
    Step = 4;
  }
  const TPoint p = c.GetPointToward(t.X, t.Y, Progress);
  Toggle = 1 - Toggle;
  AddPiece(p);
  StartRow(Caster, FrostSlot, 10019, LightRow(p, 1, 15, 15, 25, 2, 1, 30, 40));
}

bool TIceSword::Dissolve() {
  for (size_t i = Pieces.size(); i-- > 0;)
    if (Pieces[i]->FirstFrame == 1) {
      Pieces.erase(Pieces.begin() + std::ptrdiff_t(i));
      break;
    }
  for (auto& piece : Pieces) {
    if (piece->FirstFrame <= 1) continue;
    if (piece->FirstFrame == 3) {
      piece->FirstFrame = 2;
      --piece->LastFrame;
      break;
    }
    --piece->FirstFrame;
    --piece->LastFrame;
  }
  return !Pieces.empty();
}

void TIceSword::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (!OpeningDone(*this, TOpening{IceSwordCast, true, 1200}, Wait)) return;
    Distance = int32_t(std::nearbyint(std::hypot(double(t->X) - c->X, double(t->Y) - c->Y)));
    Progress = FirstReach;
    Toggle = Random(2);
    AddPiece(c->GetPointToward(t->X, t->Y, FirstReach));
    return;
  }
  switch (Step) {
    case 3:
      Grow(*c, *t);
      break;
    case 4:
      if (Pieces.empty() || Pieces.back()->FrameIndex >= 2) Step = 5;
      break;
    case 5:
      for (auto& piece : Pieces) {
        piece->FirstFrame = piece->LastFrame = 3;
        piece->FrameIndex = 0;
      }
      WaveWait.Start(WaveMs);
      Step = 6;
      break;
    case 6:
      if (!WaveWait.Passed()) break;
      WaveWait.Start(WaveMs);
      if (!Dissolve()) Step = 7;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TIceSword::DrawOver() {
  for (auto& piece : Pieces) piece->Draw(true);
}
