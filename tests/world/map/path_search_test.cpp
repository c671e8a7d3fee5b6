/*
 * Checks the walk search on small grids: the flood of step counts, the trace through it, the
 * smoothing of that trace, and the whole search as PlanPath runs it for the local player, a map
 * NPC and another player. The fixture opens a grid, a test blocks cells in it and searches, and
 * the waypoints are turned back into cells for comparison. The parameterised tests run once for
 * each flood path. Two further groups cover how a flood path is chosen, by name or from the
 * environment, and the overlay that draws a walk.
 */
#include "world/map/path_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/main_window.h"
#include "platform/display.h"
#include "platform/random.h"
#include "tests/kit/scoped_env.h"
#include "tests/world/characters/world_fixture.h"
#include "tests/world/map/flood_path_fixture.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
// Gives the pixel that stands for a cell of 20 x 20 pixels: column 5, row 5 becomes (102, 115).
// Cells undoes this, so the offsets 2 and 15 must agree in both.
TWaypoint Point(int32_t c, int32_t r) {
  return {20 * c + 2, 20 * r + 15};
}

// Waypoints count from 1, so slot 0 is passed over and the last one sits at WaypointCount. This
// fits walks in pixels only.
std::vector<std::pair<int32_t, int32_t>> Cells(const THuman& h) {
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (int32_t k = 1; k <= h.WaypointCount; ++k)
    cells.emplace_back((h.Waypoints[size_t(k)].X - 2) / 20, (h.Waypoints[size_t(k)].Y - 15) / 20);
  return cells;
}

class PathSearch : public OnEachFloodPath<WorldTest> {
 protected:
  void SetUp() override {
    OnEachFloodPath<WorldTest>::SetUp();
    // A skip raised in the base set-up only returns from that function, so it is asked about here
    // before the grid is opened.
    if (IsSkipped()) return;
    OpenGrid(120, 90);
  }
  // The local player's search from one cell to another.
  TPlayer& Search(int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
    // The start is set both as a pixel and as a cell; the goal is given in cells alone.
    Player->PlaceAt(Point(c1, r1).X, Point(c1, r1).Y);
    Player->CellX = c1;
    Player->CellY = r1;
    Player->GoalCellX = c2;
    Player->GoalCellY = r2;
    Player->PlanPath();
    return *Player;
  }
  // A wall open at the top: its sides at columns 10 and 20 from row 5 to
  // row 20, its bottom at row 20.
  static void UWall() {
    for (int32_t r = 5; r <= 20; ++r) {
      Block(10, r);
      Block(20, r);
    }
    for (int32_t c = 10; c <= 20; ++c) Block(c, 20);
  }
};

TEST_P(PathSearch, AClearLineGivesTwoWaypoints) {
  for (const int32_t far : {1, 25, 40}) {
    TPlayer& p = Search(5, 5, 5 + far, 5 + far / 2);
    ASSERT_EQ(p.WaypointCount, 2) << far;
    EXPECT_EQ(p.Waypoints[1].X, Point(5, 5).X);
    EXPECT_EQ(p.Waypoints[2].X, Point(5 + far, 5).X);
  }
}

TEST_P(PathSearch, AGoalBeyondTheWindowGivesNoWalk) {
  // The window reaches 40 cells from the start: column 46 is 41 away and gives no walk, column 45
  // is 40 away and still does.
  EXPECT_EQ(Search(5, 5, 46, 5).WaypointCount, 0);
  EXPECT_EQ(Search(5, 5, 5, 46).WaypointCount, 0);
  EXPECT_EQ(Search(5, 5, 45, 5).WaypointCount, 2);
}

TEST_P(PathSearch, ABlockedGoalMovesToTheNearestReachedCellOnTheLineBack) {
  // A block of 3 x 3 cells around the goal, with a wall between start and goal.
  for (int32_t c = 19; c <= 21; ++c)
    for (int32_t r = 9; r <= 11; ++r) Block(c, r);
  // The gap at row 15 forces a detour, so the goal's surroundings are reached by the flood and not
  // by a straight line.
  for (int32_t r = 0; r <= 20; ++r)
    if (r != 15) Block(12, r);
  TPlayer& p = Search(5, 10, 20, 10);
  ASSERT_GE(p.WaypointCount, 2);
  // Going back from (20, 10), columns 20 and 19 are blocked, and 18 is the first free one.
  EXPECT_EQ(Cells(p).back(), std::make_pair(18, 10));
  EXPECT_EQ(Cells(p).front(), std::make_pair(5, 10));
}

TEST_P(PathSearch, AUShapedWallIsWalkedAroundAndItsCornersCut) {
  UWall();
  TPlayer& p = Search(15, 18, 15, 24);
  const auto cells = Cells(p);
  ASSERT_GE(cells.size(), 3u);
  EXPECT_EQ(cells.front(), std::make_pair(15, 18));
  EXPECT_EQ(cells.back(), std::make_pair(15, 24));
  // Every leg of the smoothed walk crosses no blocked cell.
  for (size_t k = 1; k < cells.size(); ++k)
    EXPECT_TRUE(
        MapLineClear({cells[k - 1].first, cells[k - 1].second}, {cells[k].first, cells[k].second}))
        << k;
  // Out over the top of a side.
  bool over = false;
  for (const auto& [c, r] : cells) over = over || r <= 4;
  EXPECT_TRUE(over);
}

TEST_P(PathSearch, TheTraceTurnsAtEveryCornerBeforeSmoothing) {
  UWall();
  // The flood spreads from the goal and the trace begins at the walker, so the waypoints come out
  // in walking order. At this stage they hold cells, not pixels.
  Flood({15, 24}, false, 1);
  THuman h;
  TraceFirst(h, {15, 18});
  ASSERT_GE(h.WaypointCount, 4);
  EXPECT_EQ(h.Waypoints[1].X, 15);
  EXPECT_EQ(h.Waypoints[1].Y, 18);
  const int32_t before = h.WaypointCount;
  SmoothFully(h);
  EXPECT_LT(h.WaypointCount, before);
  EXPECT_EQ(h.Waypoints[size_t(h.WaypointCount)].X, 15);
  EXPECT_EQ(h.Waypoints[size_t(h.WaypointCount)].Y, 24);
}

TEST_P(PathSearch, FloodDistancesStayInTheWindowAndOffBlockedCells) {
  Block(31, 30);
  // Steps go between side neighbours: (32, 30) costs one step aside, two across and one back, 4 in
  // all. The window bounds each axis and not the sum, so (70, 70) is reached at 40 + 40 = 80.
  Flood({30, 30}, false, 1);
  EXPECT_EQ(PathDistance({30, 30}), 0);
  EXPECT_EQ(PathDistance({29, 30}), 1);
  EXPECT_EQ(PathDistance({31, 30}), PathUnreached);
  EXPECT_EQ(PathDistance({32, 30}), 4) << "around the blocked cell";
  EXPECT_EQ(PathDistance({70, 31}), 41);
  EXPECT_EQ(PathDistance({71, 30}), PathUnreached) << "past the window";
  EXPECT_EQ(PathDistance({30, 71}), PathUnreached);
  EXPECT_EQ(PathDistance({70, 70}), 80) << "the window's corner";
}

TEST_P(PathSearch, TheSeededRandomTraceIsReproducible) {
  UWall();
  const auto walk = [] {
    // Seeding inside the lambda gives both walks the same random numbers; seeded once outside, the
    // second walk would go on from where the first stopped.
    SetRandSeed(1234);
    TMapNpc npc;
    npc.PlaceAt(Point(15, 18).X, Point(15, 18).Y);
    npc.TargetX = Point(15, 24).X;
    npc.TargetY = Point(15, 24).Y;
    npc.PlanPath();
    return Cells(npc);
  };
  const auto first = walk();
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(walk(), first);
}

TEST_P(PathSearch, AnotherPlayersReportedWalkIsSearched) {
  UWall();
  TPlayers other(4);
  other.PlaceAt(Point(15, 18).X, Point(15, 18).Y);
  other.SetWalkTarget(Point(15, 24).X, Point(15, 24).Y);
  other.PlanPath();
  const auto cells = Cells(other);
  ASSERT_GE(cells.size(), 3u);
  EXPECT_EQ(cells.back(), std::make_pair(15, 24));
}

TEST_P(PathSearch, CellsPastTheGridReadAsBlocked) {
  EXPECT_TRUE(PathCellBlocked(250, 3));
  EXPECT_TRUE(PathCellBlocked(-1, 3));
  EXPECT_FALSE(PathCellBlocked(0, 0));
}

INSTANTIATE_TEST_SUITE_P(EveryFloodPath, PathSearch, EveryFloodPath(), FloodPathTestName);

// A name this processor cannot run, or no name at all, gives the fastest
// path it runs.
TEST(FloodPath, ANamedPathIsTakenOnlyWhereTheProcessorRunsIt) {
  const TFloodPath fastest = FloodPathRuns(TFloodPath::Avx2) ? TFloodPath::Avx2 : TFloodPath::Sse2;
  struct TChoice {
    const char* Requested;
    TFloodPath Expected;
  };
  // Names match exactly: capitals or a trailing space make "sse2" an unknown name, which falls
  // back to the fastest path.
  const TChoice choices[] = {
      {nullptr, fastest}, {"sse2", TFloodPath::Sse2}, {"avx2", fastest},  {"", fastest},
      {"SSE2", fastest},  {"avx", fastest},           {"sse2 ", fastest}, {"scalar", fastest},
  };
  for (const TChoice& c : choices)
    EXPECT_EQ(ChooseFloodPath(c.Requested), c.Expected) << (c.Requested ? c.Requested : "(none)");
  EXPECT_TRUE(FloodPathRuns(TFloodPath::Sse2));
}

// The environment value, read when the flood first runs: a flood in a
// fresh program (the death test's child) takes the path it names, or the
// fastest when the processor cannot run that one.
void ExitZeroWhenTheFloodTakes(TFloodPath expected) {
  Flood({10, 10}, false, 1);
  std::exit(CurrentFloodPath() == expected ? 0 : 1);
}

TEST(FloodPath, TheEnvironmentValueForcesThePathOfAFreshProgram) {
  // This style runs the test program afresh for each child, so no earlier flood has already
  // settled the path there. The child inherits the variable, which is why it is set before
  // EXPECT_EXIT.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TFloodPath fastest = FloodPathRuns(TFloodPath::Avx2) ? TFloodPath::Avx2 : TFloodPath::Sse2;
  for (const auto& [value, expected] : {std::pair{"sse2", TFloodPath::Sse2},
                                        std::pair{"avx2", fastest}, std::pair{"wide", fastest}}) {
    ScopedEnv forced("CLIENT_FLOOD_PATH", value);
    EXPECT_EXIT(ExitZeroWhenTheFloodTakes(expected), testing::ExitedWithCode(0), "") << value;
  }
}

}  // namespace

namespace {
class PathDisplay : public WorldTest {};

TEST_F(PathDisplay, TheWaypointsAreJoinedByLinesWhileTheSwitchIsOn) {
  Form1->DXDraw1->Initialize();
  ASSERT_NE(Form1->DXDraw1->Surface(), nullptr);
  TDirectDrawSurface& back = *Form1->DXDraw1->Surface();
  THuman h;
  h.WaypointCount = 2;
  h.Waypoints[1] = {100, 100};
  h.Waypoints[2] = {200, 100};
  const auto at = [&back](int32_t x, int32_t y) {
    uint16_t* bits = nullptr;
    int32_t pitch = 0;
    EXPECT_TRUE(back.Lock(bits, pitch));
    // The pitch is in bytes and a pixel takes two, hence the halving.
    const uint16_t p = bits[size_t(y) * size_t(pitch / 2) + size_t(x)];
    back.Unlock();
    return p;
  };
  back.Fill(0);
  h.DrawOverlay();
  EXPECT_EQ(at(150, 100), 0) << "nothing while the switch is off";
  FCtrl->PathDisplay = 1;
  h.DrawOverlay();
  EXPECT_EQ(at(150, 100), 65535);
  EXPECT_EQ(at(150, 101), 0);
}
}  // namespace
