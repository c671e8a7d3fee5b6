#pragma once
// The path search: turns a walk to a point of the map into a short chain of
// waypoints around blocked cells. It works on a window of 81 x 81 cells
// around a chosen cell: a flood fills walking distances from that cell, a
// trace follows the falling distances back from the other end, turning
// where it must, and smoothing cuts the corners a straight line can skip.
#include <array>
#include <cstdint>

class THuman;

constexpr int32_t PathWindow = 81;
constexpr int32_t PathCentre = 41;  // the flood's origin in the window
constexpr int32_t PathRadius = 40;
constexpr uint8_t PathUnreached = 99;

// The flood's two ways of working its words, which give the same cells:
// four window columns at a time with AVX2, two with SSE2 (plain words on a
// processor with neither).
enum class TFloodPath : uint8_t { Sse2, Avx2 };
// Whether this processor runs the path.
bool FloodPathRuns(TFloodPath path);
// "sse2", "avx2".
const char* FloodPathName(TFloodPath path);
// The path named by requested when this processor runs it; otherwise (no
// name, an unknown one, or a path it cannot run) the fastest it runs.
TFloodPath ChooseFloodPath(const char* requested);
// The path the flood takes. It is chosen on first use as ChooseFloodPath of
// the environment value CLIENT_FLOOD_PATH, so that a path can be forced for
// diagnosis; UseFloodPath takes another from then on (a path this processor
// cannot run gives the fastest it runs), so that one program tries each.
TFloodPath CurrentFloodPath();
void UseFloodPath(TFloodPath path);

// A map cell counted from 0.
struct TPathCell {
  int32_t C = 0;
  int32_t R = 0;
  bool operator==(const TPathCell&) const = default;
};

// The distance grid [i][j], positions 1..81; one for all searches, which run
// one at a time on the frame thread. PathOrigin is the cell of the last flood.
// Flood fills the grid whole. A search keeps its flood in a form of its
// own, grown only as far as it reads, and leaves the grid as it was; the
// readers below (PathDistance, NearestOnLine, the line tests and the
// traces) answer from the last flood either way, growing it when asked
// about a cell beyond.
extern std::array<std::array<uint8_t, PathWindow + 1>, PathWindow + 1> PathGrid;
extern TPathCell PathOrigin;

// The attribute of a map cell, 1 (blocked) outside the map's grid.
uint8_t PathCellAttribute(int32_t c, int32_t r);
bool PathCellBlocked(int32_t c, int32_t r);
// The cell of a world point.
TPathCell CellOfPoint(int32_t x, int32_t y);
// Fills the grid with the 4-neighbour walking distances from the origin,
// below 99, within the window (and the screen's cells when screenOnly),
// off blocked cells and cells of the excluded terrain kind.
void Flood(TPathCell origin, bool screenOnly, uint8_t excludedKind);
// The grid value of a map cell, 99 outside the window.
uint8_t PathDistance(TPathCell cell);
// The first reached cell on the line from the cell toward the flood's
// origin; the cell itself when none is.
TPathCell NearestOnLine(TPathCell from);
// No cell on the line between two window positions is unreached.
bool GridLineClear(int32_t i1, int32_t j1, int32_t i2, int32_t j2);
// No cell on the line between two map cells is blocked.
bool MapLineClear(TPathCell a, TPathCell b);
// Follow the falling distances from a cell to the origin, appending the
// start, every turn and the origin to the character's waypoints (as cells).
void TraceRandom(THuman& h, TPathCell from);
void TraceFirst(THuman& h, TPathCell from);
// Removes the corners between the first pair of waypoints a clear line
// joins; true when it removed any. SmoothFully repeats it, at most 101 times.
bool SmoothPath(THuman& h);
void SmoothFully(THuman& h);
// The waypoints, held as cells, turned into their world points.
void WaypointsToWorld(THuman& h);
// The walk of an NPC to its target: a target off the screen is jumped to, a
// goal more than 40 cells away is not walked, otherwise the search fills
// the waypoints.
void PlanNpcWalk(THuman& h);
