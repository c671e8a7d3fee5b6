/*
 * Prepares one ship skill's shot. SetSkill takes pictures, frame count and further shots from a
 * table by skill id; Aim fixes where the shot starts and lands. Source, Target and Hit must be set
 * before Aim, which takes the points of that moment and has to be called again to follow ends that
 * have moved.
 */
#include "games/sea_warfare.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/random.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// How a skill's flight pictures fill the eight directions.
enum class TSeaFan : uint8_t { None, Fan, All, Numbered };
// One row serves the ids from FirstId to LastId, both included. The ranges do not overlap, so the
// order of the rows does not matter.
struct TSeaSkillLook {
  uint16_t FirstId, LastId;
  bool Extra;  // one or two further shots
  TSeaFan Fill;
  uint16_t Picture;
  uint16_t Impact;
  uint8_t Frames;
};
constexpr TSeaSkillLook SeaSkillLooks[] = {
    {31001, 31003, true, TSeaFan::Fan, 10570, 10600, 6},
    {31004, 31005, true, TSeaFan::Fan, 10664, 10600, 6},
    {31006, 31006, true, TSeaFan::Fan, 10605, 10600, 6},
    {31007, 31009, false, TSeaFan::Numbered, 10457, 10469, 6},
    {31024, 31024, false, TSeaFan::Numbered, 10457, 10469, 6},
    {31010, 31010, true, TSeaFan::All, 10456, 10601, 4},
    {31011, 31011, false, TSeaFan::All, 10637, 10601, 4},
    {31012, 31012, true, TSeaFan::All, 10602, 10601, 1},
    {31013, 31013, true, TSeaFan::All, 10603, 10601, 1},
    {31014, 31014, true, TSeaFan::All, 10604, 10601, 4},
    {31015, 31015, false, TSeaFan::Fan, 10613, 10468, 6},
    {31016, 31016, false, TSeaFan::Fan, 10621, 10468, 6},
    {31017, 31017, false, TSeaFan::Fan, 10629, 10468, 6},
    {31021, 31021, true, TSeaFan::All, 10598, 10601, 6},
    {31022, 31023, true, TSeaFan::All, 10599, 10601, 6},
};
constexpr double SeaPi = 3.14159265358979323846;

int32_t SeaViewX() {
  return Map ? Map->ViewX : 0;
}
int32_t SeaViewY() {
  return Map ? Map->ViewY : 0;
}
}  // namespace

void TSeaWarfare::SetSkill(uint16_t id) {
  SkillId = id;
  // Reset before the search, so that an id without a row, such as 31018, keeps nothing of an
  // earlier skill.
  ExtraShots = 0;
  FlightFrames = 1;
  DirPictures.fill(0);
  ImpactPicture = 0;
  for (const TSeaSkillLook& look : SeaSkillLooks) {
    if (id < look.FirstId || id > look.LastId) continue;
    if (look.Extra) ExtraShots = uint8_t(1 + Random(2));
    for (size_t k = 0; k < 8; ++k) {
      switch (look.Fill) {
        case TSeaFan::Fan:
          // The fan runs backwards after direction 0: for 10570, direction 0 gets 10570, direction
          // 1 gets 10577 and direction 7 gets 10571.
          DirPictures[k] = uint16_t(k == 0 ? look.Picture : look.Picture + 8 - k);
          break;
        case TSeaFan::All:
          DirPictures[k] = look.Picture;
          break;
        case TSeaFan::Numbered:
          DirPictures[k] = uint16_t(look.Picture + k);
          break;
        case TSeaFan::None:
          break;
      }
    }
    ImpactPicture = look.Impact;
    FlightFrames = look.Frames;
    return;
  }
}

TPoint ShotEndScreenPoint(const TShotEnd& end) {
  switch (end.Kind) {
    case 1:
      return Player ? TPoint{Player->ScreenX, Player->ScreenY} : TPoint{};
    case 2: {
      // Slot 0 is refused and the size test keeps the index inside the table; the slot itself may
      // still be empty, hence the null test below.
      const TPlayers* other = end.Index > 0 && size_t(end.Index) < Players.size()
                                  ? Players[size_t(end.Index)]
                                  : nullptr;
      return other ? TPoint{other->ScreenX, other->ScreenY} : TPoint{};
    }
    case 3: {
      const TMapNpc* npc = MapNpcAt(end.Index);
      return npc ? TPoint{npc->ScreenX, npc->ScreenY} : TPoint{};
    }
    default:
      return {};
  }
}

void TSeaWarfare::Aim() {
  // Cleared first, so that a hit lands on the target's own point.
  Scatter = {};
  if (Hit != 1) {
    const int32_t a = Random(256);
    const int32_t r = 40 + Random(30);
    // The angle comes in 256ths of a full turn. With a = 64 and r = 50 it is a quarter turn, and
    // Scatter becomes (0, 50).
    const double angle = 2 * SeaPi * a / 256;
    Scatter = {int32_t(std::lround(r * std::cos(angle))),
               int32_t(std::lround(r * std::sin(angle)))};
  }
  SourcePos = ShotEndScreenPoint(Source);
  TargetPos = ShotEndScreenPoint(Target);
  // Adding the view's offset turns the screen point into a map point: 300 on the screen with ViewX
  // 1000 and Scatter.X 20 gives 1320.
  WorldPoint = {TargetPos.X + SeaViewX() + Scatter.X, TargetPos.Y + SeaViewY() + Scatter.Y};
}
