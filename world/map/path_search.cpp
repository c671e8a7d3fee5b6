#include "world/map/path_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/frame_globals.h"
#include "platform/random.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

std::array<std::array<uint8_t, PathWindow + 1>, PathWindow + 1> PathGrid{};
TPathCell PathOrigin{};

namespace {
constexpr uint8_t BlockedBits = 5;
constexpr uint8_t TerrainBits = 3;
constexpr int32_t MaxFloodCell = 250;
constexpr int32_t SmoothRepeats = 101;

bool InWindow(int32_t i, int32_t j) {
  return i >= 1 && i <= PathWindow && j >= 1 && j <= PathWindow;
}

TPathCell WindowToCell(int32_t i, int32_t j) {
  return {PathOrigin.C + i - PathCentre, PathOrigin.R + j - PathCentre};
}

void CellToWindow(TPathCell cell, int32_t& i, int32_t& j) {
  i = cell.C - PathOrigin.C + PathCentre;
  j = cell.R - PathOrigin.R + PathCentre;
}

// The cells of a line between two points, both roundings of the shorter
// axis at every step of the longer; stops at the first cell refused.
template <typename Test>
bool LineClear(int32_t a1, int32_t b1, int32_t a2, int32_t b2, Test&& clear) {
  const int32_t da = a2 - a1;
  const int32_t db = b2 - b1;
  const bool aLonger = std::abs(da) >= std::abs(db);
  const int32_t longer = aLonger ? std::abs(da) : std::abs(db);
  const int32_t shorter = aLonger ? std::abs(db) : std::abs(da);
  const int32_t longSign = (aLonger ? da : db) < 0 ? -1 : 1;
  const int32_t shortSign = (aLonger ? db : da) < 0 ? -1 : 1;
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

void AppendWaypoint(THuman& h, TPathCell cell) {
  if (h.WaypointCount >= MaxWaypoints) return;
  ++h.WaypointCount;
  h.Waypoints[size_t(h.WaypointCount)] = {cell.C, cell.R};
}

// The neighbours by direction 1..4 and the direction each reverses.
constexpr std::array<int32_t, 5> StepI = {0, 1, -1, 0, 0};
constexpr std::array<int32_t, 5> StepJ = {0, 0, 0, 1, -1};
constexpr std::array<int32_t, 5> Reverse = {0, 2, 1, 4, 3};

template <typename Choose>
void Trace(THuman& h, TPathCell from, Choose&& choose) {
  int32_t i = 0;
  int32_t j = 0;
  CellToWindow(from, i, j);
  int32_t previous = 0;
  // Each step goes one distance nearer the origin, so the trace ends within 99 steps.
  for (int32_t steps = 0; steps <= PathUnreached && InWindow(i, j); ++steps) {
    if (PathGrid[size_t(i)][size_t(j)] == 0) {
      AppendWaypoint(h, WindowToCell(i, j));
      return;
    }
    std::array<uint8_t, 5> value{};
    uint8_t least = PathUnreached;
    for (int32_t d = 1; d <= 4; ++d) {
      const int32_t ni = i + StepI[size_t(d)];
      const int32_t nj = j + StepJ[size_t(d)];
      const bool reverses = previous != 0 && Reverse[size_t(d)] == previous;
      value[size_t(d)] =
          !InWindow(ni, nj) || reverses ? PathUnreached : PathGrid[size_t(ni)][size_t(nj)];
      least = std::min(least, value[size_t(d)]);
    }
    if (least == PathUnreached) return;
    std::array<int32_t, 4> candidates{};
    int32_t count = 0;
    for (int32_t d = 1; d <= 4; ++d)
      if (value[size_t(d)] == least) candidates[size_t(count++)] = d;
    const int32_t chosen = choose(candidates, count, previous);
    if (chosen != previous) AppendWaypoint(h, WindowToCell(i, j));
    i += StepI[size_t(chosen)];
    j += StepJ[size_t(chosen)];
    previous = chosen;
  }
}
}  // namespace

uint8_t PathCellAttribute(int32_t c, int32_t r) {
  // Cells past the grid's 250 columns and rows read as blocked rather than
  // past the end of the grid.
  if (!Map || c < 0 || r < 0 || c >= MapMaxCells || r >= MapMaxCells) return 1;
  return Map->Cells[size_t(c + 1)][size_t(r + 1)];
}

bool PathCellBlocked(int32_t c, int32_t r) {
  return (PathCellAttribute(c, r) & BlockedBits) != 0;
}

TPathCell CellOfPoint(int32_t x, int32_t y) {
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  return {(x - offsetX) / MapCellSize, (y - offsetY) / MapCellSize};
}

void Flood(TPathCell origin, bool screenOnly, uint8_t excludedKind) {
  if (origin.C < 0 || origin.R < 0) return;
  for (auto& column : PathGrid) column.fill(PathUnreached);
  PathOrigin = origin;
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  const int32_t firstC = viewX / MapCellSize, lastC = (viewX + ScreenWidth) / MapCellSize;
  const int32_t firstR = viewY / MapCellSize, lastR = (viewY + ScreenHeight) / MapCellSize;
  const auto admits = [&](int32_t c, int32_t r) {
    if (screenOnly && (c < firstC || r < firstR || c > lastC || r > lastR)) return false;
    if (c < 0 || c > MaxFloodCell || r < 0 || r > MaxFloodCell) return false;
    if (std::abs(c - origin.C) > PathRadius || std::abs(r - origin.R) > PathRadius) return false;
    const uint8_t a = PathCellAttribute(c, r);
    return (a & BlockedBits) == 0 && (a & TerrainBits) != excludedKind;
  };
  // Breadth first: the distances are those of the depth-first relaxation,
  // each cell is visited once.
  static std::array<TPathCell, PathWindow * PathWindow> queue;
  size_t head = 0, tail = 0;
  if (!admits(origin.C, origin.R)) return;
  PathGrid[PathCentre][PathCentre] = 0;
  queue[tail++] = origin;
  while (head < tail) {
    const TPathCell cell = queue[head++];
    int32_t i = 0, j = 0;
    CellToWindow(cell, i, j);
    const uint8_t d = uint8_t(PathGrid[size_t(i)][size_t(j)] + 1);
    if (d >= PathUnreached) continue;
    for (const TPathCell n : {TPathCell{cell.C, cell.R - 1}, TPathCell{cell.C, cell.R + 1},
                              TPathCell{cell.C - 1, cell.R}, TPathCell{cell.C + 1, cell.R}}) {
      int32_t ni = 0, nj = 0;
      CellToWindow(n, ni, nj);
      if (!admits(n.C, n.R) || PathGrid[size_t(ni)][size_t(nj)] <= d) continue;
      PathGrid[size_t(ni)][size_t(nj)] = d;
      queue[tail++] = n;
    }
  }
}

uint8_t PathDistance(TPathCell cell) {
  int32_t i = 0, j = 0;
  CellToWindow(cell, i, j);
  return InWindow(i, j) ? PathGrid[size_t(i)][size_t(j)] : PathUnreached;
}

TPathCell NearestOnLine(TPathCell from) {
  int32_t a = 0, b = 0;
  CellToWindow(from, a, b);
  TPathCell found = from;
  bool done = false;
  LineClear(a, b, PathCentre, PathCentre, [&](int32_t i, int32_t j) {
    if (InWindow(i, j) && PathGrid[size_t(i)][size_t(j)] != PathUnreached) {
      found = WindowToCell(i, j);
      done = true;
    }
    return !done;
  });
  return found;
}

bool GridLineClear(int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
  return LineClear(i1, j1, i2, j2, [](int32_t i, int32_t j) {
    return !InWindow(i, j) || PathGrid[size_t(i)][size_t(j)] != PathUnreached;
  });
}

bool MapLineClear(TPathCell a, TPathCell b) {
  return LineClear(a.C, a.R, b.C, b.R, [](int32_t c, int32_t r) { return !PathCellBlocked(c, r); });
}

void TraceRandom(THuman& h, TPathCell from) {
  Trace(h, from, [](const std::array<int32_t, 4>& candidates, int32_t count, int32_t) {
    return candidates[size_t(Random(count))];
  });
}

void TraceFirst(THuman& h, TPathCell from) {
  Trace(h, from, [](const std::array<int32_t, 4>& candidates, int32_t count, int32_t previous) {
    if (count > 1 && candidates[0] == previous)
      for (int32_t k = 1; k < count; ++k)
        if (candidates[size_t(k)] != previous) return candidates[size_t(k)];
    return candidates[0];
  });
}

bool SmoothPath(THuman& h) {
  const int32_t n = h.WaypointCount;
  if (n < 4) return false;
  for (int32_t i = 1; i <= n - 2; ++i) {
    for (int32_t j = n; j >= i + 2; --j) {
      if (i == 1 && j == n) continue;
      int32_t i1 = 0, j1 = 0, i2 = 0, j2 = 0;
      CellToWindow({h.Waypoints[size_t(i)].X, h.Waypoints[size_t(i)].Y}, i1, j1);
      CellToWindow({h.Waypoints[size_t(j)].X, h.Waypoints[size_t(j)].Y}, i2, j2);
      if (!GridLineClear(i1, j1, i2, j2)) continue;
      const int32_t removed = j - i - 1;
      for (int32_t k = j; k <= n; ++k) h.Waypoints[size_t(k - removed)] = h.Waypoints[size_t(k)];
      h.WaypointCount = n - removed;
      return true;
    }
  }
  return false;
}

void SmoothFully(THuman& h) {
  for (int32_t k = 0; k < SmoothRepeats && SmoothPath(h); ++k) {
  }
}

void WaypointsToWorld(THuman& h) {
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  for (int32_t k = 1; k <= h.WaypointCount; ++k) {
    TWaypoint& w = h.Waypoints[size_t(k)];
    w = {MapCellSize * w.X + 2 + offsetX, MapCellSize * w.Y + 15 + offsetY};
  }
}

namespace {
bool FarFromView(int32_t x, int32_t y) {
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  return std::abs(x - (viewX + ScreenCenterX)) >= ScreenWidth ||
         std::abs(y - (viewY + ScreenCenterY)) >= ScreenHeight;
}

bool TooFar(TPathCell a, TPathCell b) {
  return std::abs(a.C - b.C) > PathRadius || std::abs(a.R - b.R) > PathRadius;
}

TPathCell NotNegative(TPathCell c) {
  return {std::max(c.C, 0), std::max(c.R, 0)};
}

void TwoWaypoints(THuman& h, TPathCell start, TPathCell goal) {
  h.WaypointCount = 0;
  AppendWaypoint(h, start);
  AppendWaypoint(h, goal);
  WaypointsToWorld(h);
}

void StandStill(THuman& h) {
  h.WaypointCount = 0;
  h.TargetX = h.X;
  h.TargetY = h.Y;
}

// A start on a blocked cell moves to the nearest reached cell on the line
// toward the goal; then a clear line walks straight. True when that decided
// the walk.
bool WalkStraight(THuman& h, TPathCell& start, TPathCell goal, bool screenOnly) {
  if (PathCellBlocked(start.C, start.R)) {
    Flood(goal, screenOnly, 1);
    start = NearestOnLine(start);
  }
  if (!MapLineClear(start, goal)) return false;
  TwoWaypoints(h, start, goal);
  return true;
}

// The goal moved to the nearest cell the start reaches on the line toward
// it; false when that is the start itself.
bool ReachableGoal(TPathCell start, TPathCell& goal) {
  Flood(start, true, 1);
  goal = NearestOnLine(goal);
  return !(goal == start);
}

// The trace from the start back to the goal's flood, smoothed; false when
// the start lies outside the flood.
template <typename TraceFn>
bool TraceToGoal(THuman& h, TPathCell start, TraceFn&& trace) {
  if (PathDistance(start) == PathUnreached) return false;
  h.WaypointCount = 0;
  trace(h, start);
  SmoothFully(h);
  return true;
}
}  // namespace

void PlanNpcWalk(THuman& h) {
  h.WaypointCount = 0;
  h.WaypointIndex = 0;
  TPathCell start = NotNegative(CellOfPoint(h.X, h.Y));
  TPathCell goal = NotNegative(CellOfPoint(h.TargetX, h.TargetY));
  if (FarFromView(h.TargetX, h.TargetY)) {
    h.PlaceAt(h.TargetX, h.TargetY);
    return;
  }
  if (TooFar(start, goal)) {
    StandStill(h);
    return;
  }
  if (WalkStraight(h, start, goal, true)) return;
  if (!ReachableGoal(start, goal)) {
    StandStill(h);
    return;
  }
  Flood(goal, false, 1);
  if (!TraceToGoal(h, start, TraceRandom) || h.WaypointCount < 2) {
    StandStill(h);
    return;
  }
  WaypointsToWorld(h);
}

void TMapNpc::PlanPath() {
  PlanNpcWalk(*this);
}

void TPlayer::PlanPath() {
  EndAction();
  StopWork();
  StopBuilding();
  WaypointCount = 0;
  WaypointIndex = 0;
  TPathCell start{CellX, CellY};
  TPathCell goal = NotNegative({GoalCellX, GoalCellY});
  if (TooFar(start, goal)) return;
  const uint8_t startKind = PathCellAttribute(start.C, start.R) & TerrainBits;
  const uint8_t goalKind = PathCellAttribute(goal.C, goal.R) & TerrainBits;
  if (startKind != goalKind && !PathCellBlocked(goal.C, goal.R)) {
    Flood(start, false, 1);
    if (PathDistance(goal) > 15) {
      Flood(start, false, goalKind);
      goal = NearestOnLine(goal);
    }
  }
  if (WalkStraight(*this, start, goal, true) || !ReachableGoal(start, goal)) return;
  Flood(goal, true, 1);
  if (!TraceToGoal(*this, start, TraceFirst)) {
    WaypointCount = 0;
    return;
  }
  WaypointsToWorld(*this);
}

void TPlayers::PlanPath() {
  EndAction();
  WaypointCount = 0;
  WaypointIndex = 0;
  TPathCell start = NotNegative(CellOfPoint(X, Y));
  TPathCell goal = NotNegative(CellOfPoint(TargetX, TargetY));
  const bool sameSea = Player && Player->MapMode == 2 && LeaderId == Player->LeaderId;
  const bool ownLeader = Player && Player->TeamState == 2 && Player->LeaderId == Id;
  if (!sameSea && !ownLeader && FarFromView(TargetX, TargetY)) {
    PlaceAt(TargetX, TargetY);
    for (int32_t slot = 1; slot <= std::min<int32_t>(FollowerCount, 4); ++slot) {
      TFollowNpc& f = *Followers[size_t(slot)];
      f.PlaceAt(TargetX, TargetY);
      f.Waypoints[2] = {TargetX, TargetY};
    }
    return;
  }
  if (TooFar(start, goal)) return;
  if (WalkStraight(*this, start, goal, false)) return;
  Flood(goal, false, 1);
  if (!TraceToGoal(*this, start, TraceRandom) || WaypointCount < 2) {
    WaypointCount = 0;
    return;
  }
  WaypointsToWorld(*this);
}
