// The path search against a reference: the search as it was first written
// (a breadth-first flood of the whole window, cell by cell), kept here
// whole, on a few hundred seeded random maps: open ground with scattered
// blocks, dense rubble of every attribute, long walls with gaps, winding
// corridors whose distances pass 99, and ground broken by water. Each map
// is searched by an NPC, the local player and another player's reported
// walk (message 6/1 through the dispatcher), with the same random source;
// the waypoints, the placing, the draws from the random source and every
// distance the last flood left must be the reference's, on each path of the
// flood this processor runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "platform/random.h"
#include "tests/world/characters/world_fixture.h"
#include "tests/world/map/flood_path_fixture.h"
#include "tools/character_message_writer.h"
#include "world/characters/follow_npc.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/path_search.h"
#include "world/player/player.h"

namespace {

// The reference search: its own grid and origin, its own flood and readers.
std::array<std::array<uint8_t, PathWindow + 1>, PathWindow + 1> RefGrid{};
// The cell that sits at [PathCentre][PathCentre] of RefGrid. Every conversion between map cells
// and window indices goes through it, so grid and origin must change together, as RefFlood does.
TPathCell RefOrigin{};
// The arguments of the latest reference flood. Made is cleared before each reference search, so a
// search that ends without a flood (a jump, a refusal, a straight walk from an open cell) leaves
// it false, and no distances are compared against a grid from an earlier search.
struct TRefFlood {
  TPathCell Origin;
  bool ScreenOnly = false;
  uint8_t Kind = 1;
  bool Made = false;
};
TRefFlood RefLastFlood;

// Valid indices run from 1 to PathWindow; row and column 0 of the grid exist but belong to no
// cell.
bool RefInWindow(int32_t i, int32_t j) {
  return i >= 1 && i <= PathWindow && j >= 1 && j <= PathWindow;
}
TPathCell RefWindowToCell(int32_t i, int32_t j) {
  return {RefOrigin.C + i - PathCentre, RefOrigin.R + j - PathCentre};
}
void RefCellToWindow(TPathCell cell, int32_t& i, int32_t& j) {
  i = cell.C - RefOrigin.C + PathCentre;
  j = cell.R - RefOrigin.R + PathCentre;
}

// Steps along the longer axis and tests two cells at each step, the offset rounded up and then
// down. From (0, 0) to (4, 2) the slope is about 0.4999, so t = 1 tests (1, 1) and (1, 0), and t =
// 4 tests (4, 2) and (4, 1). The order matters to RefNearestOnLine, which takes the first match,
// and the direction matters too: (0, 0) to (1, 1) tests (1, 0), while the way back tests (0, 1).
template <typename Test>
bool RefLineClear(int32_t a1, int32_t b1, int32_t a2, int32_t b2, Test&& clear) {
  const int32_t da = a2 - a1;
  const int32_t db = b2 - b1;
  const bool aLonger = std::abs(da) >= std::abs(db);
  const int32_t longer = aLonger ? std::abs(da) : std::abs(db);
  const int32_t shorter = aLonger ? std::abs(db) : std::abs(da);
  const int32_t longSign = (aLonger ? da : db) < 0 ? -1 : 1;
  const int32_t shortSign = (aLonger ? db : da) < 0 ? -1 : 1;
  // The added 0.001 avoids 0 / 0 when both ends are the same cell, and keeps the slope just below
  // 1 on a diagonal, which is why a diagonal step also tests one of the cells beside it.
  const double slope = shorter / (longer + 0.001);
  for (int32_t t = 0; t <= longer; ++t) {
    const double offset = t * slope;
    for (const int32_t s : {int32_t(std::ceil(offset)), int32_t(std::floor(offset))}) {
      const int32_t l = t * longSign;
      const int32_t k = s * shortSign;
      const int32_t a = aLonger ? a1 + l : a1 + k;
      const int32_t b = aLonger ? b1 + k : b1 + l;
      if (!clear(a, b)) return false;
    }
  }
  return true;
}

// Waypoints count from 1, so the count is raised before the slot is written and slot 0 stays
// unused. Once MaxWaypoints is reached, further cells are dropped silently.
void RefAppend(THuman& h, TPathCell cell) {
  if (h.WaypointCount >= MaxWaypoints) return;
  ++h.WaypointCount;
  h.Waypoints[size_t(h.WaypointCount)] = {cell.C, cell.R};
}

void RefFlood(TPathCell origin, bool screenOnly, uint8_t excludedKind) {
  // A negative origin returns before anything is touched: grid, origin and RefLastFlood keep what
  // the previous flood left. The search's own flood is held to the same behaviour by the
  // whole-grid test.
  if (origin.C < 0 || origin.R < 0) return;
  RefLastFlood = {origin, screenOnly, excludedKind, true};
  for (auto& column : RefGrid) column.fill(PathUnreached);
  RefOrigin = origin;
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  // The screen bounds are whole cells and inclusive at both ends. Integer division rounds toward
  // zero, so a view starting less than a cell left of the map still gives first column 0.
  const int32_t firstC = viewX / MapCellSize, lastC = (viewX + ScreenWidth) / MapCellSize;
  const int32_t firstR = viewY / MapCellSize, lastR = (viewY + ScreenHeight) / MapCellSize;
  const auto admits = [&](int32_t c, int32_t r) {
    if (screenOnly && (c < firstC || r < firstR || c > lastC || r > lastR)) return false;
    if (c < 0 || c > 250 || r < 0 || r > 250) return false;
    if (std::abs(c - origin.C) > PathRadius || std::abs(r - origin.R) > PathRadius) return false;
    const uint8_t a = PathCellAttribute(c, r);
    // Bits 1 and 4 of the attribute block a cell. What passes has a & 3 equal to 0 or 2, so an
    // excludedKind of 1 shuts out nothing more, 2 shuts out the cells of attribute 2, and 0 leaves
    // nothing but those.
    return (a & 5) == 0 && (a & 3) != excludedKind;
  };
  // One slot for each cell of the window is enough, because a cell is queued once: its first visit
  // already gives its least distance. Being static, the queue is shared by all calls, so a flood
  // must not start inside another.
  static std::array<TPathCell, PathWindow * PathWindow> queue;
  size_t head = 0, tail = 0;
  // A refused origin ends the flood with the grid already cleared and centred on it, so every
  // later distance reads as unreached.
  if (!admits(origin.C, origin.R)) return;
  RefGrid[PathCentre][PathCentre] = 0;
  queue[tail++] = origin;
  while (head < tail) {
    const TPathCell cell = queue[head++];
    int32_t i = 0, j = 0;
    RefCellToWindow(cell, i, j);
    const uint8_t d = uint8_t(RefGrid[size_t(i)][size_t(j)] + 1);
    // Stopping here keeps real distances below the PathUnreached mark, so the two cannot be
    // confused. Cells further away stay unreached even where the ground is open.
    if (d >= PathUnreached) continue;
    for (const TPathCell n : {TPathCell{cell.C, cell.R - 1}, TPathCell{cell.C, cell.R + 1},
                              TPathCell{cell.C - 1, cell.R}, TPathCell{cell.C + 1, cell.R}}) {
      int32_t ni = 0, nj = 0;
      RefCellToWindow(n, ni, nj);
      // admits must be asked first: its radius check is what keeps ni and nj inside the grid for
      // the lookup after it. The comparison with d then turns away cells that already have an
      // equal or shorter distance.
      if (!admits(n.C, n.R) || RefGrid[size_t(ni)][size_t(nj)] <= d) continue;
      RefGrid[size_t(ni)][size_t(nj)] = d;
      queue[tail++] = n;
    }
  }
}

uint8_t RefDistance(TPathCell cell) {
  int32_t i = 0, j = 0;
  RefCellToWindow(cell, i, j);
  return RefInWindow(i, j) ? RefGrid[size_t(i)][size_t(j)] : PathUnreached;
}

// Walks from the given cell toward the origin of the last flood and returns the first cell that
// flood reached. A cell that was itself reached comes back unchanged, and so does one with no
// reached cell on its line, which happens when the flood's origin was refused.
TPathCell RefNearestOnLine(TPathCell from) {
  int32_t a = 0, b = 0;
  RefCellToWindow(from, a, b);
  TPathCell found = from;
  bool done = false;
  RefLineClear(a, b, PathCentre, PathCentre, [&](int32_t i, int32_t j) {
    if (RefInWindow(i, j) && RefGrid[size_t(i)][size_t(j)] != PathUnreached) {
      found = RefWindowToCell(i, j);
      done = true;
    }
    // Returning false is how the visitor ends the walk early; here it means found, not blocked.
    return !done;
  });
  return found;
}

// Judges the line by the last flood instead of the map: an open cell that the flood did not reach
// counts as blocking, while cells outside the window count as clear.
bool RefGridLineClear(int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
  return RefLineClear(i1, j1, i2, j2, [](int32_t i, int32_t j) {
    return !RefInWindow(i, j) || RefGrid[size_t(i)][size_t(j)] != PathUnreached;
  });
}

bool RefMapLineClear(TPathCell a, TPathCell b) {
  return RefLineClear(a.C, a.R, b.C, b.R,
                      [](int32_t c, int32_t r) { return !PathCellBlocked(c, r); });
}

// Directions are numbered 1 to 4: right, left, down, up in window terms. Index 0 means no step
// yet, which lets previous start at 0 without matching a real direction.
constexpr std::array<int32_t, 5> RefStepI = {0, 1, -1, 0, 0};
constexpr std::array<int32_t, 5> RefStepJ = {0, 0, 0, 1, -1};
constexpr std::array<int32_t, 5> RefReverse = {0, 2, 1, 4, 3};

// Goes downhill over the distances of a flood made from the goal, one cell a step, until it stands
// on distance 0. A waypoint is added where the direction changes, the start included since
// previous is 0, and one at the goal: three steps right and two down give start, corner and goal.
// Tracing from the goal itself gives a single waypoint, which some callers treat as no walk.
template <typename Choose>
void RefTrace(THuman& h, TPathCell from, Choose&& choose) {
  int32_t i = 0;
  int32_t j = 0;
  RefCellToWindow(from, i, j);
  int32_t previous = 0;
  // The step limit ends the walk even if the distances fail to lead to 0, so a bad grid cannot
  // hang the test.
  for (int32_t steps = 0; steps <= PathUnreached && RefInWindow(i, j); ++steps) {
    if (RefGrid[size_t(i)][size_t(j)] == 0) {
      RefAppend(h, RefWindowToCell(i, j));
      return;
    }
    std::array<uint8_t, 5> value{};
    uint8_t least = PathUnreached;
    for (int32_t d = 1; d <= 4; ++d) {
      const int32_t ni = i + RefStepI[size_t(d)];
      const int32_t nj = j + RefStepJ[size_t(d)];
      const bool reverses = previous != 0 && RefReverse[size_t(d)] == previous;
      // The cell just left is masked as unreached, so the trace cannot turn straight back.
      value[size_t(d)] =
          !RefInWindow(ni, nj) || reverses ? PathUnreached : RefGrid[size_t(ni)][size_t(nj)];
      least = std::min(least, value[size_t(d)]);
    }
    if (least == PathUnreached) return;
    std::array<int32_t, 4> candidates{};
    int32_t count = 0;
    for (int32_t d = 1; d <= 4; ++d)
      if (value[size_t(d)] == least) candidates[size_t(count++)] = d;
    // Only the first count entries of candidates are filled, in direction order; choose must
    // return one of those.
    const int32_t chosen = choose(candidates, count, previous);
    if (chosen != previous) RefAppend(h, RefWindowToCell(i, j));
    i += RefStepI[size_t(chosen)];
    j += RefStepJ[size_t(chosen)];
    previous = chosen;
  }
}

// Draws once for every step, even with a single candidate. The number of draws is therefore the
// number of steps, and a search that skips the needless draws would leave the random source in
// another state.
void RefTraceRandom(THuman& h, TPathCell from) {
  RefTrace(h, from, [](const std::array<int32_t, 4>& candidates, int32_t count, int32_t) {
    return candidates[size_t(Random(count))];
  });
}

// Among equal candidates this one turns rather than going on, and draws nothing. With right and
// down tied, a step right is followed by down and that by right again, so open ground gives a
// staircase with a waypoint at each step, which the smoothing then cuts short.
void RefTraceFirst(THuman& h, TPathCell from) {
  RefTrace(h, from, [](const std::array<int32_t, 4>& candidates, int32_t count, int32_t previous) {
    if (count > 1 && candidates[0] == previous)
      for (int32_t k = 1; k < count; ++k)
        if (candidates[size_t(k)] != previous) return candidates[size_t(k)];
    return candidates[0];
  });
}

// Makes at most one shortcut a call, from the earliest waypoint to the furthest one it has a clear
// line to. With n = 5, i = 1 and j = 4, two waypoints go, 4 and 5 move to 2 and 3, and the count
// becomes 3. The waypoints must still be cells, and the grid must still be that of the flood they
// were traced on.
bool RefSmoothPath(THuman& h) {
  const int32_t n = h.WaypointCount;
  if (n < 4) return false;
  for (int32_t i = 1; i <= n - 2; ++i) {
    for (int32_t j = n; j >= i + 2; --j) {
      // The first and last waypoints are never joined directly, so a path that bends keeps at
      // least three waypoints. This is also why fewer than four leave nothing to do.
      if (i == 1 && j == n) continue;
      int32_t i1 = 0, j1 = 0, i2 = 0, j2 = 0;
      RefCellToWindow({h.Waypoints[size_t(i)].X, h.Waypoints[size_t(i)].Y}, i1, j1);
      RefCellToWindow({h.Waypoints[size_t(j)].X, h.Waypoints[size_t(j)].Y}, i2, j2);
      if (!RefGridLineClear(i1, j1, i2, j2)) continue;
      const int32_t removed = j - i - 1;
      for (int32_t k = j; k <= n; ++k) h.Waypoints[size_t(k - removed)] = h.Waypoints[size_t(k)];
      h.WaypointCount = n - removed;
      return true;
    }
  }
  return false;
}

void RefSmoothFully(THuman& h) {
  // Each round removes at least one waypoint; the loop ends with the first round that finds no
  // shortcut, or after 101.
  for (int32_t k = 0; k < 101 && RefSmoothPath(h); ++k) {
  }
}

// Turns the waypoints from cells into world positions in place, so it must run once and last: a
// second pass would scale positions as though they were cells.
void RefToWorld(THuman& h) {
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  for (int32_t k = 1; k <= h.WaypointCount; ++k) {
    TWaypoint& w = h.Waypoints[size_t(k)];
    w = {MapCellSize * w.X + 2 + offsetX, MapCellSize * w.Y + 15 + offsetY};
  }
}

// Measured from the centre of the view, and one axis is enough: a target a full screen width or
// height from the centre already counts as far.
bool RefFarFromView(int32_t x, int32_t y) {
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  return std::abs(x - (viewX + ScreenCenterX)) >= ScreenWidth ||
         std::abs(y - (viewY + ScreenCenterY)) >= ScreenHeight;
}

bool RefTooFar(TPathCell a, TPathCell b) {
  return std::abs(a.C - b.C) > PathRadius || std::abs(a.R - b.R) > PathRadius;
}

// Keeps a cell left of or above the map from reaching RefFlood, which would refuse it and leave
// the previous flood's distances to be read as this one's.
TPathCell RefNotNegative(TPathCell c) {
  return {std::max(c.C, 0), std::max(c.R, 0)};
}

void RefTwoWaypoints(THuman& h, TPathCell start, TPathCell goal) {
  h.WaypointCount = 0;
  RefAppend(h, start);
  RefAppend(h, goal);
  RefToWorld(h);
}

// Sets the target to the current position as well as dropping the waypoints, so a refused NPC
// search changes the target too; the player searches leave theirs alone.
void RefStandStill(THuman& h) {
  h.WaypointCount = 0;
  h.TargetX = h.X;
  h.TargetY = h.Y;
}

// Tries the two-waypoint walk over the map itself. A blocked start is first moved along the line
// to the nearest cell from which the goal can be reached, and the caller keeps that moved start
// even when this returns false. If no such cell is found, the start stays blocked and the line
// test fails on its first cell.
bool RefWalkStraight(THuman& h, TPathCell& start, TPathCell goal, bool screenOnly) {
  if (PathCellBlocked(start.C, start.R)) {
    RefFlood(goal, screenOnly, 1);
    start = RefNearestOnLine(start);
  }
  if (!RefMapLineClear(start, goal)) return false;
  RefTwoWaypoints(h, start, goal);
  return true;
}

// Floods from the start and pulls the goal back along the line to the first cell reached. False
// means that this is the start itself, so there is nowhere to go. If the start was refused by the
// flood the goal stays as it was, and the trace fails later.
bool RefReachableGoal(TPathCell start, TPathCell& goal) {
  RefFlood(start, true, 1);
  goal = RefNearestOnLine(goal);
  return !(goal == start);
}

// Needs the last flood to have been made from the goal. Returning true promises a trace was made,
// not that it has two waypoints.
template <typename TraceFn>
bool RefTraceToGoal(THuman& h, TPathCell start, TraceFn&& trace) {
  if (RefDistance(start) == PathUnreached) return false;
  h.WaypointCount = 0;
  trace(h, start);
  RefSmoothFully(h);
  return true;
}

void RefPlanNpc(THuman& h) {
  h.WaypointCount = 0;
  h.WaypointIndex = 0;
  TPathCell start = RefNotNegative(CellOfPoint(h.X, h.Y));
  TPathCell goal = RefNotNegative(CellOfPoint(h.TargetX, h.TargetY));
  // Tested before the distance limit, so a target well outside the view is jumped to however far
  // off it is, without any flood.
  if (RefFarFromView(h.TargetX, h.TargetY)) {
    h.PlaceAt(h.TargetX, h.TargetY);
    return;
  }
  if (RefTooFar(start, goal)) {
    RefStandStill(h);
    return;
  }
  if (RefWalkStraight(h, start, goal, true)) return;
  if (!RefReachableGoal(start, goal)) {
    RefStandStill(h);
    return;
  }
  // This flood covers the whole window, though the goal was chosen by a screen-only one, so the
  // way may leave the screen.
  RefFlood(goal, false, 1);
  if (!RefTraceToGoal(h, start, RefTraceRandom) || h.WaypointCount < 2) {
    RefStandStill(h);
    return;
  }
  RefToWorld(h);
}

void RefPlanLocal(TPlayer& p) {
  p.WaypointCount = 0;
  p.WaypointIndex = 0;
  // Starts from the player's stored cell rather than from X and Y, and there is no jump to a far
  // target here.
  TPathCell start{p.CellX, p.CellY};
  TPathCell goal = RefNotNegative({p.GoalCellX, p.GoalCellY});
  if (RefTooFar(start, goal)) return;
  const uint8_t startKind = PathCellAttribute(start.C, start.R) & 3;
  const uint8_t goalKind = PathCellAttribute(goal.C, goal.R) & 3;
  if (startKind != goalKind && !PathCellBlocked(goal.C, goal.R)) {
    RefFlood(start, false, 1);
    // Ground of another kind is entered if it is at most 15 steps away. Otherwise the second flood
    // keeps off the goal's kind and the goal moves to the last cell before it: from (100, 100) to
    // water at (120, 100) that begins at column 105, the distance is 20 and the goal becomes (104,
    // 100). An unreached goal counts as further than 15.
    if (RefDistance(goal) > 15) {
      RefFlood(start, false, goalKind);
      goal = RefNearestOnLine(goal);
    }
  }
  // Both outcomes end the search, but a straight walk leaves two waypoints and an unreachable goal
  // leaves none.
  if (RefWalkStraight(p, start, goal, true) || !RefReachableGoal(start, goal)) return;
  RefFlood(goal, true, 1);
  if (!RefTraceToGoal(p, start, RefTraceFirst)) {
    p.WaypointCount = 0;
    return;
  }
  RefToWorld(p);
}

// Another player's search, its far-target rule with no followers.
void RefPlanOther(TPlayers& p) {
  p.WaypointCount = 0;
  p.WaypointIndex = 0;
  TPathCell start = RefNotNegative(CellOfPoint(p.X, p.Y));
  TPathCell goal = RefNotNegative(CellOfPoint(p.TargetX, p.TargetY));
  if (RefFarFromView(p.TargetX, p.TargetY)) {
    p.PlaceAt(p.TargetX, p.TargetY);
    return;
  }
  if (RefTooFar(start, goal)) return;
  // Not bound to the screen, and with no RefReachableGoal after it: a goal that is blocked or shut
  // in makes this player stay, where the other two searches look for a nearer cell.
  if (RefWalkStraight(p, start, goal, false)) return;
  RefFlood(goal, false, 1);
  if (!RefTraceToGoal(p, start, RefTraceRandom) || p.WaypointCount < 2) {
    p.WaypointCount = 0;
    return;
  }
  RefToWorld(p);
}

// What a search leaves on its character and the random source.
struct TSearchOutcome {
  std::vector<std::pair<int32_t, int32_t>> Waypoints;
  int32_t X = 0, Y = 0, TargetX = 0, TargetY = 0;
  int32_t NextDraw = 0;  // the random source's next value: the search drew as often
  bool operator==(const TSearchOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TSearchOutcome& o) {
  out << "at (" << o.X << ", " << o.Y << ") to (" << o.TargetX << ", " << o.TargetY << "), draw "
      << o.NextDraw << ", waypoints";
  for (const auto& [x, y] : o.Waypoints) out << " (" << x << ", " << y << ")";
  return out;
}

TSearchOutcome Outcome(const THuman& h) {
  TSearchOutcome o;
  for (int32_t k = 1; k <= h.WaypointCount; ++k)
    o.Waypoints.emplace_back(h.Waypoints[size_t(k)].X, h.Waypoints[size_t(k)].Y);
  o.X = h.X;
  o.Y = h.Y;
  o.TargetX = h.TargetX;
  o.TargetY = h.TargetY;
  // This draw moves the random source on, so Outcome must be called once, directly after the
  // search, with the source seeded alike before both searches.
  o.NextDraw = Random(1 << 30);
  return o;
}

// A small seeded generator of the maps, apart from the game's random source.
struct TMapDice {
  uint32_t State;
  int32_t Below(int32_t n) {
    State = State * 1664525u + 1013904223u;
    // The low bits of a generator of this form repeat in short cycles, so they are shifted out
    // before the remainder is taken. The result lies in 0..n-1, and n must be positive.
    return int32_t((State >> 8) % uint32_t(n));
  }
  int32_t Between(int32_t lo, int32_t hi) { return lo + Below(hi - lo + 1); }
};

// Kinds is the number of grounds, used to cycle through them by seed; passed to LayGround it gives
// an empty map for the hand-laid cases.
enum class TGround { Scattered, Rubble, Walls, Winding, Water, Kinds };

// Cells off the map are ignored, so walls and lakes may run over the edge. The map stores cell c
// at index c + 1.
void Lay(int32_t c, int32_t r, uint8_t attribute) {
  if (c >= 0 && r >= 0 && c < MapMaxCells && r < MapMaxCells)
    Map->Cells[size_t(c + 1)][size_t(r + 1)] = attribute;
}

// Ground of the kind over the cells 0..249, open where nothing is laid.
void LayGround(TGround kind, TMapDice& dice) {
  for (auto& column : Map->Cells) column.fill(0);
  Map->GridColumns = Map->GridRows = MapMaxCells;
  // Five of the eight values carry a blocking bit (1, 3, 4, 5 and 6), so a share of 40 blocks
  // about 25 cells in a hundred.
  constexpr std::array<uint8_t, 8> Attributes = {0, 0, 2, 1, 3, 4, 5, 6};
  switch (kind) {
    case TGround::Scattered:
      for (int32_t k = 0; k < 6000; ++k) Lay(dice.Below(250), dice.Below(250), 1);
      break;
    case TGround::Rubble: {
      const int32_t share = dice.Between(25, 45);
      for (int32_t c = 0; c < 250; ++c)
        for (int32_t r = 0; r < 250; ++r)
          if (dice.Below(100) < share) Lay(c, r, Attributes[size_t(dice.Below(8))]);
      break;
    }
    case TGround::Walls:
      for (int32_t k = 0; k < 160; ++k) {
        const int32_t c = dice.Below(250), r = dice.Below(250), length = dice.Between(5, 60);
        const bool across = dice.Below(2) == 0;
        // Each wall has one gap, anywhere along it including its ends.
        const int32_t gap = dice.Below(length);
        for (int32_t t = 0; t < length; ++t)
          if (t != gap) Lay(across ? c + t : c, across ? r : r + t, dice.Below(4) == 0 ? 4 : 1);
      }
      break;
    case TGround::Winding:
      // Walls across every other row, open at alternate ends: the ways between
      // rows are long, and the far rows lie 99 steps and more away.
      for (int32_t r = 1; r < 250; r += 2)
        for (int32_t c = 0; c < 250; ++c) {
          // Walls lie on odd rows, so r / 2 alternates between even and odd: row 1 is open at
          // columns 0, 30, 60 and so on, row 3 at 29, 59, 89.
          const bool westOpen = (r / 2) % 2 == 0;
          const int32_t band = c % 30;
          if ((westOpen && band == 0) || (!westOpen && band == 29)) continue;
          Lay(c, r, 1);
        }
      for (int32_t k = 0; k < 300; ++k) Lay(dice.Below(250), dice.Below(250), 0);
      break;
    case TGround::Water:
      for (int32_t k = 0; k < 40; ++k) {
        const int32_t c0 = dice.Below(250), r0 = dice.Below(250);
        const int32_t w = dice.Between(3, 40), h = dice.Between(3, 40);
        // Attribute 2 can be walked but differs in kind from open ground, which brings in the
        // local player's rule for crossing between kinds.
        for (int32_t c = c0; c < c0 + w; ++c)
          for (int32_t r = r0; r < r0 + h; ++r) Lay(c, r, dice.Below(30) == 0 ? 1 : 2);
      }
      for (int32_t k = 0; k < 2000; ++k) Lay(dice.Below(250), dice.Below(250), 1);
      break;
    case TGround::Kinds:
      break;
  }
}

class PathSearchReference : public OnEachFloodPath<WorldTest> {
 protected:
  void SetUp() override {
    OnEachFloodPath<WorldTest>::SetUp();
    // A skip in the base SetUp returns from that function alone, so this one has to check before
    // it goes on.
    if (IsSkipped()) return;
    Player->Id = 9001;
    Player->MapNo = 1000;
  }
  // The view somewhere around the cell, sometimes well away from it.
  static void ViewNear(TPathCell cell, TMapDice& dice) {
    // The one chance in four is drawn for each axis separately, so the view can be off in one
    // direction and near in the other.
    const int32_t x = dice.Below(4) == 0 ? dice.Between(-100, 4000)
                                         : MapCellSize * cell.C - dice.Between(0, ScreenWidth);
    const int32_t y = dice.Below(4) == 0 ? dice.Between(-100, 4000)
                                         : MapCellSize * cell.R - dice.Between(0, ScreenHeight);
    Map->SetViewOrigin(x, y);
  }
  // The distances the last flood holds, read through the search's readers,
  // against the reference's last flood of the same origin: the cells of
  // every third column and row, a different third each time.
  static void ExpectSameDistances(const std::string& label, int32_t shift) {
    if (!RefLastFlood.Made) return;
    EXPECT_EQ(PathOrigin, RefOrigin) << label;
    int32_t differ = 0;
    // The shift picks one of nine interleaved sets: shift 5 takes columns 3, 6, 9... and rows 2,
    // 5, 8.... Shifts 0 to 8 together cover the window, each cell once.
    for (int32_t i = 1 + shift % 3; i <= PathWindow; i += 3)
      for (int32_t j = 1 + shift / 3 % 3; j <= PathWindow; j += 3) {
        const TPathCell cell{RefOrigin.C + i - PathCentre, RefOrigin.R + j - PathCentre};
        // Differences are counted rather than reported singly, so a wrong flood gives one failure
        // and not thousands.
        if (PathDistance(cell) != RefGrid[size_t(i)][size_t(j)]) ++differ;
      }
    EXPECT_EQ(differ, 0) << label;
  }
};

TEST_P(PathSearchReference, EverySearchFindsTheReferencesWay) {
  constexpr int32_t Maps = 300, TargetsPerMap = 4;
  int32_t walked = 0, turned = 0, far = 0;
  for (int32_t seed = 1; seed <= Maps; ++seed) {
    TMapDice dice{uint32_t(seed) * 2654435761u};
    // The seeds cycle through the five grounds, 60 maps of each.
    const TGround ground = TGround(seed % int32_t(TGround::Kinds));
    LayGround(ground, dice);
    for (int32_t t = 0; t < TargetsPerMap; ++t) {
      // Near the map's edges now and then, so that the window is cut.
      const int32_t edge = dice.Below(5);
      // One start in five falls in columns 0..5 and one in 244..249. The braces fix the column's
      // draw before the row's; reordering draws would change everything that follows for the seed.
      const TPathCell start{edge == 0   ? dice.Below(6)
                            : edge == 1 ? 244 + dice.Below(6)
                                        : dice.Between(0, 249),
                            dice.Between(0, 249)};
      // A reach of 46 can put the goal outside the window, which spans 40 cells each way, so the
      // refusal for distance is met as well. The goal may also fall off the map.
      const int32_t reach = dice.Below(3) == 0 ? 46 : 30;
      const TPathCell goal{start.C + dice.Between(-reach, reach),
                           start.R + dice.Between(-reach, reach)};
      ViewNear(start, dice);
      const std::string label = "map " + std::to_string(seed) + " target " + std::to_string(t) +
                                " from (" + std::to_string(start.C) + ", " +
                                std::to_string(start.R) + ") to (" + std::to_string(goal.C) + ", " +
                                std::to_string(goal.R) + ")";
      const int32_t x1 = MapCellSize * start.C + 2, y1 = MapCellSize * start.R + 15;
      const int32_t x2 = MapCellSize * goal.C + 2, y2 = MapCellSize * goal.R + 15;

      // An event NPC sent to the goal.
      TMapNpc npc;
      // Run before each of the two searches, because a search may move the NPC or change its
      // target.
      const auto sendNpc = [&] {
        npc.PlaceAt(x1, y1);
        npc.TargetX = x2;
        npc.TargetY = y2;
      };
      const uint32_t draws = uint32_t(seed * 7919 + t);
      sendNpc();
      SetRandSeed(draws);
      RefLastFlood.Made = false;
      RefPlanNpc(npc);
      const TSearchOutcome npcReference = Outcome(npc);
      sendNpc();
      SetRandSeed(draws);
      npc.PlanPath();
      EXPECT_EQ(Outcome(npc), npcReference) << "NPC, " << label;
      ExpectSameDistances("NPC, " + label, seed + t);

      // The local player's walk to the goal.
      const auto sendLocal = [&] {
        Player->PlaceAt(x1, y1);
        Player->CellX = start.C;
        Player->CellY = start.R;
        Player->GoalCellX = goal.C;
        Player->GoalCellY = goal.R;
      };
      sendLocal();
      SetRandSeed(draws);
      RefLastFlood.Made = false;
      RefPlanLocal(*Player);
      const TSearchOutcome localReference = Outcome(*Player);
      sendLocal();
      SetRandSeed(draws);
      Player->PlanPath();
      EXPECT_EQ(Outcome(*Player), localReference) << "local player, " << label;
      ExpectSameDistances("local player, " + label, seed + t + 1);

      // Another player's walk, as the server reports it.
      if (x2 < 0 || y2 < 0 || x2 > 0xFFFF || y2 > 0xFFFF) continue;
      TPlayers& other = *HumManage->EnterPlayer(50000);
      other.PlaceAt(x1, y1);
      // The reference does not go through the dispatcher, so the target and goal cell that the
      // message would bring are set by hand. Before the second search, place and seed alone are
      // restored.
      other.SetWalkTarget(x2, y2);
      other.GoalCellX = x2 / MapCellSize;
      other.GoalCellY = y2 / MapCellSize;
      SetRandSeed(draws);
      RefLastFlood.Made = false;
      RefPlanOther(other);
      const TSearchOutcome otherReference = Outcome(other);
      other.PlaceAt(x1, y1);
      SetRandSeed(draws);
      const std::string walk = WalkMessage(50000, 2, uint16_t(x2), uint16_t(y2));
      // The dispatcher takes the message's first byte as its number and the rest as the body.
      FConnect->Receive(uint8_t(walk[0]), walk.substr(1));
      EXPECT_EQ(Outcome(other), otherReference) << "other player, " << label;
      ExpectSameDistances("other player, " + label, seed + t + 2);
      walked += otherReference.Waypoints.size() >= 2 ? 1 : 0;
      turned += otherReference.Waypoints.size() >= 3 ? 1 : 0;
      far += otherReference.X == x2 && otherReference.Y == y2 ? 1 : 0;
    }
    if (HasFailure()) break;
  }
  // The table holds every kind of outcome: straight walks, turning walks,
  // jumps to a far target and refusals.
  EXPECT_GT(walked, 200);
  // These floors guard the test itself: if the generator changed so that nearly every search was
  // refused, the comparisons would pass while proving little.
  EXPECT_GT(turned, 100);
  EXPECT_GT(far, 10);
}

TEST_P(PathSearchReference, AWholeFloodLeavesTheReferencesGrid) {
  for (int32_t seed = 1; seed <= 200; ++seed) {
    TMapDice dice{uint32_t(seed) * 40503u + 17u};
    LayGround(TGround(seed % int32_t(TGround::Kinds)), dice);
    // Origins down to -2 include the refused ones, after which both grids must still hold the
    // flood before.
    const TPathCell origin{dice.Between(-2, 249), dice.Between(-2, 249)};
    const bool screenOnly = dice.Below(2) == 0;
    // Kinds 0 and 2 shut out one kind of walkable ground; 1, 3 and 4 shut out none, since no cell
    // past the blocking test has such a value.
    const uint8_t kind = uint8_t(dice.Below(5));
    ViewNear({std::max(origin.C, 0), std::max(origin.R, 0)}, dice);
    RefFlood(origin, screenOnly, kind);
    Flood(origin, screenOnly, kind);
    int32_t differ = 0;
    for (size_t i = 0; i <= size_t(PathWindow); ++i)
      for (size_t j = 0; j <= size_t(PathWindow); ++j) differ += PathGrid[i][j] != RefGrid[i][j];
    EXPECT_EQ(differ, 0) << "map " << seed;
    EXPECT_EQ(PathOrigin, RefOrigin) << "map " << seed;
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFloodPath, PathSearchReference, EveryFloodPath(), FloodPathTestName);

}  // namespace

namespace {

// Hand-laid maps where the search's own bounds are reached: walls that end
// at the window's first or last row, windows cut by the map's edges so that
// the flood holds fewer rows, screen-only floods cut by the view, goals shut
// in or on a blocked cell, and a start beside its goal.
class PathSearchCases : public PathSearchReference {
 protected:
  // The three searches from start to goal, each against the reference, with
  // every distance the last flood left; the count of the reported walk's
  // waypoints.
  size_t ExpectReferenceWays(const std::string& label, TPathCell start, TPathCell goal,
                             uint32_t draws) {
    const int32_t x1 = MapCellSize * start.C + 2, y1 = MapCellSize * start.R + 15;
    // These positions are cut to 16 bits for the walk message below and, unlike in the random
    // test, nothing filters them, so a case's goal must not be negative.
    const int32_t x2 = MapCellSize * goal.C + 2, y2 = MapCellSize * goal.R + 15;
    TMapNpc npc;
    const auto sendNpc = [&] {
      npc.PlaceAt(x1, y1);
      npc.TargetX = x2;
      npc.TargetY = y2;
    };
    sendNpc();
    SetRandSeed(draws);
    RefLastFlood.Made = false;
    RefPlanNpc(npc);
    const TSearchOutcome npcReference = Outcome(npc);
    sendNpc();
    SetRandSeed(draws);
    npc.PlanPath();
    EXPECT_EQ(Outcome(npc), npcReference) << "NPC, " << label;
    ExpectEveryDistance("NPC, " + label);

    const auto sendLocal = [&] {
      Player->PlaceAt(x1, y1);
      Player->CellX = start.C;
      Player->CellY = start.R;
      Player->GoalCellX = goal.C;
      Player->GoalCellY = goal.R;
    };
    sendLocal();
    SetRandSeed(draws);
    RefLastFlood.Made = false;
    RefPlanLocal(*Player);
    const TSearchOutcome localReference = Outcome(*Player);
    sendLocal();
    SetRandSeed(draws);
    Player->PlanPath();
    EXPECT_EQ(Outcome(*Player), localReference) << "local player, " << label;
    ExpectEveryDistance("local player, " + label);

    TPlayers& other = *HumManage->EnterPlayer(50000);
    other.PlaceAt(x1, y1);
    other.SetWalkTarget(x2, y2);
    other.GoalCellX = x2 / MapCellSize;
    other.GoalCellY = y2 / MapCellSize;
    SetRandSeed(draws);
    RefLastFlood.Made = false;
    RefPlanOther(other);
    const TSearchOutcome otherReference = Outcome(other);
    other.PlaceAt(x1, y1);
    SetRandSeed(draws);
    const std::string walk = WalkMessage(50000, 2, uint16_t(x2), uint16_t(y2));
    FConnect->Receive(uint8_t(walk[0]), walk.substr(1));
    EXPECT_EQ(Outcome(other), otherReference) << "other player, " << label;
    ExpectEveryDistance("other player, " + label);
    // The count comes from the reference; the comparison above already ties the search to it.
    return otherReference.Waypoints.size();
  }
  // Every cell of the window, as the search's readers give them.
  static void ExpectEveryDistance(const std::string& label) {
    for (int32_t shift = 0; shift < 9; ++shift) ExpectSameDistances(label, shift);
  }
};

// Fills the whole rectangle, both corners included. The first corner must be the upper left one:
// with the bounds swapped, nothing is laid.
void LayLine(int32_t c1, int32_t r1, int32_t c2, int32_t r2, uint8_t attribute) {
  for (int32_t c = c1; c <= c2; ++c)
    for (int32_t r = r1; r <= r2; ++r) Lay(c, r, attribute);
}

TEST_P(PathSearchCases, TheSearchesAtTheirBoundsFindTheReferencesWay) {
  struct TCase {
    const char* Name;
    TPathCell Start, Goal;
    TPathCell View;  // the cell at the screen's top left
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*Lay)();
    size_t Waypoints;  // of the other player's walk: 0 when it stays
  };
  // In the first case the wall at column 115 covers rows 61 to 200, leaving row 60 as the single
  // way through. It takes 15 steps up, 20 across and 40 down, 75 in all, which is within the
  // flood's range. The third case closes the last row too, so the walk is refused.
  const std::vector<TCase> cases = {
      // Window rows 60..140 round the goal: the wall leaves only the first
      // row open, then only the last.
      {"a wall open at the window's first row",
       {105, 75},
       {125, 100},
       {95, 70},
       [] { LayLine(115, 61, 115, 200, 1); },
       4},
      {"a wall open at the window's last row",
       {105, 125},
       {125, 100},
       {95, 100},
       [] { LayLine(115, 0, 115, 139, 1); },
       4},
      {"a wall open just past the window",
       {105, 100},
       {125, 100},
       {95, 85},
       [] { LayLine(115, 0, 115, 140, 1); },
       0},
      {"a wall open at the window's first column",
       {75, 105},
       {100, 125},
       {70, 100},
       [] { LayLine(61, 115, 200, 115, 1); },
       4},
      // The map's top edge cuts the window to 47 rows, its bottom edge to 46.
      {"a wall by the map's top edge",
       {20, 4},
       {35, 6},
       {10, 0},
       [] { LayLine(28, 0, 28, 20, 1); },
       4},
      {"a wall by the map's bottom edge",
       {20, 246},
       {35, 244},
       {10, 220},
       [] { LayLine(28, 230, 28, 249, 1); },
       4},
      {"a wall by the map's corner", {3, 3}, {12, 2}, {0, 0}, [] { LayLine(7, 0, 7, 9, 1); }, 4},
      // Just more than 64 rows of the window on the map.
      {"a window of 65 rows", {30, 24}, {45, 24}, {20, 10}, [] { LayLine(38, 0, 38, 40, 1); }, 4},
      // The screen's rows cut the screen-only floods: view rows 90..120.
      {"a view cutting the window's rows",
       {105, 105},
       {125, 105},
       {95, 90},
       [] { LayLine(115, 95, 115, 200, 1); },
       4},
      {"a goal shut in",
       {100, 100},
       {115, 100},
       {90, 85},
       [] {
         // A closed box round the goal: the flood from it stays in the nine cells inside, so the
         // reported walk is refused. The NPC and the local player aim instead for a cell outside
         // the box on the line back to the start.
         LayLine(113, 98, 117, 98, 1);
         LayLine(113, 102, 117, 102, 1);
         LayLine(113, 98, 113, 102, 1);
         LayLine(117, 98, 117, 102, 1);
       },
       0},
      {"a goal on a blocked cell behind a wall",
       {100, 100},
       {115, 100},
       {90, 85},
       [] {
         LayLine(108, 90, 108, 110, 1);
         Lay(115, 100, 1);
       },
       0},
      {"a goal on occupied ground",
       {100, 100},
       {115, 100},
       {90, 85},
       [] {
         // Attribute 4 fails the flood's test as 1 does, so the flood from the goal does not even
         // admit its origin. The wall rules out the straight walk.
         LayLine(108, 90, 108, 110, 1);
         Lay(115, 100, 4);
       },
       0},
      {"a start beside its goal", {100, 100}, {101, 100}, {90, 85}, [] {}, 2},
      {"a start beside its goal round a corner",
       {100, 100},
       {101, 101},
       {90, 85},
       [] {
         // The diagonal line also tests (101, 100), so the straight walk fails. The shortest way
         // round has six steps and three corners, and every shortcut between its waypoints touches
         // a blocked cell, so all five stay.
         Lay(101, 100, 1);
         Lay(100, 101, 1);
       },
       5},
      {"a start on a blocked cell",
       {100, 100},
       {120, 100},
       {90, 85},
       [] {
         // The start moves to (101, 100), the first cell toward the goal that the flood from the
         // goal reached; the wall then forces a turning walk from there.
         Lay(100, 100, 1);
         LayLine(110, 80, 110, 104, 1);
       },
       4},
      {"a way longer than the flood",
       {100, 100},
       {100, 104},
       {90, 85},
       [] {
         // A wall between them and a way round of more than 99 steps.
         LayLine(60, 102, 139, 102, 1);
         // The two side walls reach down to row 139, so the way from the goal runs under one of
         // them at row 140: 36 down, 40 across, 40 up and 40 back, 156 steps.
         LayLine(60, 102, 60, 139, 1);
         LayLine(139, 102, 139, 139, 1);
       },
       0},
      {"a goal on water",
       {100, 100},
       {120, 100},
       {90, 85},
       [] { LayLine(105, 60, 125, 140, 2); },
       2},
  };
  uint32_t draws = 11;
  for (const TCase& c : cases) {
    TMapDice dice{draws};
    // Wipes the previous case's walls, so it must come before the case lays its own.
    LayGround(TGround::Kinds, dice);
    c.Lay();
    Map->SetViewOrigin(MapCellSize * c.View.C, MapCellSize * c.View.R);
    EXPECT_EQ(ExpectReferenceWays(c.Name, c.Start, c.Goal, draws++), c.Waypoints) << c.Name;
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFloodPath, PathSearchCases, EveryFloodPath(), FloodPathTestName);

}  // namespace
