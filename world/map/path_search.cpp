#include "world/map/path_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // The offset is never negative: its floor is its integer part.
    const double offset = t * slope;
    const int32_t down = int32_t(offset);
    const int32_t up = down + (offset > down ? 1 : 0);
    for (const int32_t s : {up, down}) {
      const int32_t l = t * longSign;
      const int32_t k = s * shortSign;
      const int32_t a = aLonger ? a1 + l : a1 + k;
      const int32_t b = aLonger ? b1 + k : b1 + l;
      if (!clear(a, b)) return false;
    }
  }
  return true;
}

// The flood works by machine words: a window column's 81 cells are two
// words, window row j at bit j - 1 of Low (rows 1..64) or of High (rows
// 65..81). It grows by one distance at a time over all columns at once,
// keeping the cells of each distance, and only as far as its readers ask:
// a search reads the distances up to its start and whether the cells of a
// few lines are reached, which a flood stopped at the start's distance
// mostly answers already. A cell the flood may enter but has not reached
// yet is looked for by growing further, until it is reached or nothing more
// can be, so every answer is the whole flood's. One flood for all searches,
// its buffers kept from one to the next; the grid is written only by Flood.

// Columns 1..81, an empty one before them, and after them the columns the
// last group of four of a step may take, and that the next reads beside it.
constexpr size_t FloodColumns = PathWindow + 6;
constexpr int32_t LowRows = 64;

// Two or four columns' words side by side, worked on at once. The helpers
// taking them are always inlined, so the wide words never cross a call and
// the compiler's note on how calls would pass them does not apply.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
using TWordPair = uint64_t __attribute__((vector_size(16)));
using TWordQuad = uint64_t __attribute__((vector_size(32)));

template <typename V>
[[gnu::always_inline]] inline V LoadWords(const uint64_t* words) {
  V v;
  std::memcpy(&v, words, sizeof v);
  return v;
}

template <typename V>
[[gnu::always_inline]] inline void StoreWords(uint64_t* words, V v) {
  std::memcpy(words, &v, sizeof v);
}

struct TWordFlood {
  std::array<uint64_t, FloodColumns> OpenLow{}, OpenHigh{};  // the cells it may enter
  std::array<uint64_t, FloodColumns> SeenLow{}, SeenHigh{};  // the cells it reached
  std::array<bool, FloodColumns> OpenKnown{};                // a column's cells are read once
  // The cells of each distance 0..98, in the columns First..Last of it,
  // with empty columns held two before and five after them, so that the
  // next distance reads this one's neighbours without bounds.
  std::array<std::array<uint64_t, FloodColumns>, PathUnreached> LevelLow{}, LevelHigh{};
  std::array<int32_t, PathUnreached> LevelFirst{}, LevelLast{};
  TPathCell Origin;
  bool ScreenOnly = false;
  uint8_t ExcludedKind = 1;
  int32_t FirstC = 0, LastC = 0, FirstR = 0, LastR = 0;  // the screen's cells
  int32_t Distance = -1;                                 // the last distance grown
  int32_t FirstColumn = 0, LastColumn = 0;               // the columns that hold its cells
  bool Grown = true;                                     // nothing more can be reached
};
TWordFlood WordFlood;
static_assert(std::endian::native == std::endian::little, "EnterableBits reads bytes into lanes");

bool BitOf(uint64_t low, uint64_t high, int32_t j) {
  return j <= LowRows ? ((low >> (j - 1)) & 1) != 0 : ((high >> (j - 1 - LowRows)) & 1) != 0;
}

bool FloodSeen(const TWordFlood& f, int32_t i, int32_t j) {
  return BitOf(f.SeenLow[size_t(i)], f.SeenHigh[size_t(i)], j);
}

bool LevelHolds(const TWordFlood& f, int32_t d, int32_t i, int32_t j) {
  if (d < 0 || d > f.Distance || i < f.LevelFirst[size_t(d)] || i > f.LevelLast[size_t(d)])
    return false;
  return BitOf(f.LevelLow[size_t(d)][size_t(i)], f.LevelHigh[size_t(d)][size_t(i)], j);
}

#if !defined(__SSE2__)
// Up to eight attribute bytes of a column, as the bits of the cells the
// flood may enter: not blocked and not of the excluded kind. Each byte is
// worked on in its own lane of the word, then its lane's bit is gathered.
uint64_t EnterableBits(const uint8_t* cells, int32_t count, uint8_t excludedKind) {
  constexpr uint64_t Ones = 0x0101010101010101ULL;
  constexpr uint64_t LowSevenBits = 0x7F * Ones;
  constexpr uint64_t HighBits = 0x80 * Ones;
  uint64_t lanes = 0;
  if (count >= 8)
    std::memcpy(&lanes, cells, sizeof lanes);  // byte k in lane k: the machine is little-endian
  else
    for (int32_t k = 0; k < count; ++k) lanes |= uint64_t(cells[k]) << (8 * k);
  // A lane's high bit is set by adding 0x7F when any of its low bits is set.
  const uint64_t blocked = ((lanes & (BlockedBits * Ones)) + LowSevenBits) & HighBits;
  const uint64_t kinds = excludedKind <= TerrainBits
                             ? (lanes & (TerrainBits * Ones)) ^ (excludedKind * Ones)
                             : Ones;  // no terrain kind is above 3
  const uint64_t otherKind = (kinds + LowSevenBits) & HighBits;
  const uint64_t bits = (((otherKind & ~blocked) >> 7) * 0x0102040810204080ULL) >> 56;
  return count >= 8 ? bits : bits & ((uint64_t(1) << count) - 1);
}
#endif

// Up to sixteen attribute bytes of a column, as the bits of the cells the
// flood may enter: not blocked and not of the excluded kind, sixteen lanes
// at once where the machine has them. Sixteen bytes are read when that many
// are readable from cells.
uint32_t EnterableBits16(const uint8_t* cells, int32_t count, int32_t readable,
                         uint8_t excludedKind) {
#if defined(__SSE2__)
  alignas(16) std::array<uint8_t, 16> tail{};
  if (readable < 16) {
    std::memcpy(tail.data(), cells, size_t(count));
    cells = tail.data();
  }
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
  const __m128i zero = _mm_setzero_si128();
  const __m128i open = _mm_cmpeq_epi8(_mm_and_si128(lanes, _mm_set1_epi8(BlockedBits)), zero);
  // No terrain kind is above 3: then every cell is of another kind.
  const __m128i sameKind = excludedKind <= TerrainBits
                               ? _mm_cmpeq_epi8(_mm_and_si128(lanes, _mm_set1_epi8(TerrainBits)),
                                                _mm_set1_epi8(char(excludedKind)))
                               : zero;
  const uint32_t bits = uint32_t(_mm_movemask_epi8(_mm_andnot_si128(sameKind, open)));
  return count >= 16 ? bits : bits & ((1u << count) - 1);
#else
  (void)readable;
  const uint64_t low = EnterableBits(cells, std::min(count, 8), excludedKind);
  return count <= 8 ? uint32_t(low)
                    : uint32_t(low | EnterableBits(cells + 8, count - 8, excludedKind) << 8);
#endif
}

// Reads the cells of window column i that the flood may enter.
void ReadFloodColumn(TWordFlood& f, size_t i) {
  f.OpenKnown[i] = true;
  f.OpenLow[i] = f.OpenHigh[i] = 0;
  const int32_t c = f.Origin.C + int32_t(i) - PathCentre;
  // Cells past the grid read as blocked (PathCellAttribute).
  const int32_t lastCell = std::min(MaxFloodCell, MapMaxCells - 1);
  if (!Map || c < 0 || c > lastCell) return;
  if (f.ScreenOnly && (c < f.FirstC || c > f.LastC)) return;
  int32_t firstR = std::max(f.Origin.R - PathRadius, 0);
  int32_t lastR = std::min(f.Origin.R + PathRadius, lastCell);
  if (f.ScreenOnly) {
    firstR = std::max(firstR, f.FirstR);
    lastR = std::min(lastR, f.LastR);
  }
  const uint8_t* column = Map->Cells[size_t(c + 1)].data();
  unsigned __int128 open = 0;
  for (int32_t r = firstR; r <= lastR; r += 16) {
    const uint32_t bits = EnterableBits16(column + r + 1, std::min(16, lastR - r + 1),
                                          MapMaxCells - r, f.ExcludedKind);
    open |= static_cast<unsigned __int128>(bits) << (r - f.Origin.R + PathRadius);  // row b + 1
  }
  f.OpenLow[i] = uint64_t(open);
  f.OpenHigh[i] = uint64_t(open >> LowRows);
}

bool FloodMayEnter(TWordFlood& f, size_t i, int32_t j) {
  if (!f.OpenKnown[i]) ReadFloodColumn(f, i);
  return BitOf(f.OpenLow[i], f.OpenHigh[i], j);
}

// A new flood from the origin with distance 0, which reaches nothing yet
// beyond it; an origin with a negative coordinate leaves the last flood.
void BeginFlood(TPathCell origin, bool screenOnly, uint8_t excludedKind) {
  if (origin.C < 0 || origin.R < 0) return;
  PathOrigin = origin;
  TWordFlood& f = WordFlood;
  f.Origin = origin;
  f.ScreenOnly = screenOnly;
  f.ExcludedKind = excludedKind;
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  f.FirstC = viewX / MapCellSize;
  f.LastC = (viewX + ScreenWidth) / MapCellSize;
  f.FirstR = viewY / MapCellSize;
  f.LastR = (viewY + ScreenHeight) / MapCellSize;
  // A pair of columns at the edge of a step takes one column beyond it,
  // which must hold nothing the flood may enter unless it was read.
  f.OpenKnown.fill(false);
  f.OpenLow.fill(0);
  f.OpenHigh.fill(0);
  f.SeenLow.fill(0);
  f.SeenHigh.fill(0);
  f.Distance = -1;
  f.Grown = true;
  if (!FloodMayEnter(f, PathCentre, PathCentre)) return;
  const uint64_t centre = uint64_t(1) << (PathCentre - 1);
  f.SeenLow[PathCentre] = centre;
  for (size_t i = PathCentre - 2; i <= PathCentre + 5; ++i)
    f.LevelLow[0][i] = f.LevelHigh[0][i] = 0;
  f.LevelLow[0][PathCentre] = centre;
  f.LevelFirst[0] = f.LevelLast[0] = PathCentre;
  f.Distance = 0;
  f.FirstColumn = f.LastColumn = PathCentre;
  f.Grown = false;
}

// The cells of distance d in the columns lo..hi (and up to three after, by
// the group): those beside the cells of the last distance (its columns
// shifted, and the columns on either side) that the flood may enter and
// has not reached. Every cell beside one reached earlier was reached by
// now, so the last distance's neighbours are all there is.
template <typename V>
[[gnu::always_inline]] inline void GrowColumns(TWordFlood& f, size_t d, size_t lo, size_t hi) {
  constexpr size_t Lanes = sizeof(V) / sizeof(uint64_t);
  auto& levelLow = f.LevelLow[d];
  auto& levelHigh = f.LevelHigh[d];
  const auto& lastLow = f.LevelLow[d - 1];
  const auto& lastHigh = f.LevelHigh[d - 1];
  for (size_t i = lo; i <= hi; i += Lanes) {
    const V low = LoadWords<V>(&lastLow[i]), high = LoadWords<V>(&lastHigh[i]);
    const V besideLow = LoadWords<V>(&lastLow[i - 1]) | LoadWords<V>(&lastLow[i + 1]) | (low << 1) |
                        (low >> 1) | (high << 63);
    const V besideHigh = LoadWords<V>(&lastHigh[i - 1]) | LoadWords<V>(&lastHigh[i + 1]) |
                         (high << 1) | (high >> 1) | (low >> 63);
    const V seenLow = LoadWords<V>(&f.SeenLow[i]), seenHigh = LoadWords<V>(&f.SeenHigh[i]);
    const V newLow = besideLow & LoadWords<V>(&f.OpenLow[i]) & ~seenLow;
    const V newHigh = besideHigh & LoadWords<V>(&f.OpenHigh[i]) & ~seenHigh;
    StoreWords(&levelLow[i], newLow);
    StoreWords(&levelHigh[i], newHigh);
    StoreWords(&f.SeenLow[i], seenLow | newLow);
    StoreWords(&f.SeenHigh[i], seenHigh | newHigh);
  }
}

// Four columns at a time where the processor has the wide registers, two
// otherwise; either gives the same cells.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) void GrowColumnsWide(TWordFlood& f, size_t d, size_t lo,
                                                     size_t hi) {
  GrowColumns<TWordQuad>(f, d, lo, hi);
}
bool WideWords() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}
#else
void GrowColumnsWide(TWordFlood& f, size_t d, size_t lo, size_t hi) {
  GrowColumns<TWordPair>(f, d, lo, hi);
}
bool WideWords() {
  return false;
}
#endif

void GrowColumnsNarrow(TWordFlood& f, size_t d, size_t lo, size_t hi) {
  GrowColumns<TWordPair>(f, d, lo, hi);
}

// Reaches the cells one step beyond those reached last; false when there
// are none, or they would be 99 steps away.
bool GrowFlood() {
  TWordFlood& f = WordFlood;
  if (f.Grown) return false;
  const int32_t d = f.Distance + 1;
  if (d >= PathUnreached) {
    f.Grown = true;
    return false;
  }
  // The cells of the next distance lie beside those of this one; the
  // columns between were read for this distance already.
  const size_t lo = size_t(std::max(f.FirstColumn - 1, 1));
  const size_t hi = size_t(std::min(f.LastColumn + 1, PathWindow));
  if (!f.OpenKnown[lo]) ReadFloodColumn(f, lo);
  if (!f.OpenKnown[hi]) ReadFloodColumn(f, hi);
  auto& levelLow = f.LevelLow[size_t(d)];
  auto& levelHigh = f.LevelHigh[size_t(d)];
  for (size_t i : {lo - 2, lo - 1, hi + 1, hi + 2, hi + 3, hi + 4, hi + 5})
    if (i < FloodColumns) levelLow[i] = levelHigh[i] = 0;
  if (WideWords())
    GrowColumnsWide(f, size_t(d), lo, hi);
  else
    GrowColumnsNarrow(f, size_t(d), lo, hi);
  const auto none = [&](size_t i) { return (levelLow[i] | levelHigh[i]) == 0; };
  size_t first = lo;
  while (first <= hi && none(first)) ++first;
  if (first > hi) {
    f.Grown = true;
    return false;
  }
  size_t last = hi;
  while (none(last)) --last;
  f.LevelFirst[size_t(d)] = int32_t(lo);
  f.LevelLast[size_t(d)] = int32_t(hi);
  f.Distance = d;
  f.FirstColumn = int32_t(first);
  f.LastColumn = int32_t(last);
  return true;
}

// Whether the flood reaches window position (i, j), grown as far as that
// takes: a cell it may not enter is never reached.
bool FloodReaches(int32_t i, int32_t j) {
  TWordFlood& f = WordFlood;
  if (FloodSeen(f, i, j)) return true;
  if (f.Grown || !FloodMayEnter(f, size_t(i), j)) return false;
  while (GrowFlood())
    if (FloodSeen(f, i, j)) return true;
  return false;
}

// The distance of window position (i, j), grown as far as that takes; 99
// when the flood never reaches it.
uint8_t FloodDistance(int32_t i, int32_t j) {
  TWordFlood& f = WordFlood;
  if (!FloodReaches(i, j)) return PathUnreached;
  for (int32_t d = f.Distance; d >= 0; --d)
    if (LevelHolds(f, d, i, j)) return uint8_t(d);
  return PathUnreached;
}

// The whole flood written into the grid.
void WriteFloodGrid() {
  for (auto& column : PathGrid) column.fill(PathUnreached);
  const TWordFlood& f = WordFlood;
  for (int32_t d = 0; d <= f.Distance; ++d)
    for (int32_t i = f.LevelFirst[size_t(d)]; i <= f.LevelLast[size_t(d)]; ++i) {
      auto& column = PathGrid[size_t(i)];
      for (uint64_t low = f.LevelLow[size_t(d)][size_t(i)]; low != 0; low &= low - 1)
        column[size_t(std::countr_zero(low) + 1)] = uint8_t(d);
      for (uint64_t high = f.LevelHigh[size_t(d)][size_t(i)]; high != 0; high &= high - 1)
        column[size_t(std::countr_zero(high) + 1 + LowRows)] = uint8_t(d);
    }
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
  const TWordFlood& f = WordFlood;
  int32_t distance = InWindow(i, j) ? FloodDistance(i, j) : PathUnreached;
  // Each step goes one distance nearer the origin, so the trace ends within 99 steps.
  for (int32_t steps = 0; steps <= PathUnreached && InWindow(i, j); ++steps) {
    if (distance == 0) {
      AppendWaypoint(h, WindowToCell(i, j));
      return;
    }
    // From a reached cell the least neighbour is one step nearer, and only
    // those neighbours are asked; from an unreached start every neighbour's
    // own distance counts.
    std::array<int32_t, 5> value{};
    int32_t least = PathUnreached;
    for (int32_t d = 1; d <= 4; ++d) {
      const int32_t ni = i + StepI[size_t(d)];
      const int32_t nj = j + StepJ[size_t(d)];
      const bool reverses = previous != 0 && Reverse[size_t(d)] == previous;
      if (!InWindow(ni, nj) || reverses)
        value[size_t(d)] = PathUnreached;
      else if (distance < PathUnreached)
        value[size_t(d)] = LevelHolds(f, distance - 1, ni, nj) ? distance - 1 : PathUnreached;
      else
        value[size_t(d)] = FloodDistance(ni, nj);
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
    distance = least;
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
  BeginFlood(origin, screenOnly, excludedKind);
  while (GrowFlood()) {
  }
  WriteFloodGrid();
}

uint8_t PathDistance(TPathCell cell) {
  int32_t i = 0, j = 0;
  CellToWindow(cell, i, j);
  return InWindow(i, j) ? FloodDistance(i, j) : PathUnreached;
}

TPathCell NearestOnLine(TPathCell from) {
  int32_t a = 0, b = 0;
  CellToWindow(from, a, b);
  TPathCell found = from;
  bool done = false;
  LineClear(a, b, PathCentre, PathCentre, [&](int32_t i, int32_t j) {
    if (InWindow(i, j) && FloodReaches(i, j)) {
      found = WindowToCell(i, j);
      done = true;
    }
    return !done;
  });
  return found;
}

bool GridLineClear(int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
  return LineClear(i1, j1, i2, j2, [](int32_t i, int32_t j) {
    return !InWindow(i, j) || FloodSeen(WordFlood, i, j) || FloodReaches(i, j);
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

namespace {
// The lines between window positions found blocked in one smoothing: its
// flood stays as it is, so a line found blocked stays blocked, and the
// passes after the first need not walk it again. A line is kept as its four
// positions (each 1..81 in the window) in one word.
struct TBlockedLines {
  std::array<uint32_t, 64> Lines{};
  size_t Count = 0;
  static uint32_t Key(int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
    return uint32_t(i1) | uint32_t(j1) << 8 | uint32_t(i2) << 16 | uint32_t(j2) << 24;
  }
  bool Holds(uint32_t line) const {
    for (size_t k = 0; k < Count; ++k)
      if (Lines[k] == line) return true;
    return false;
  }
  void Add(uint32_t line) {
    if (Count < Lines.size()) Lines[Count++] = line;
  }
};

bool SmoothOnce(THuman& h, TBlockedLines* blocked) {
  const int32_t n = h.WaypointCount;
  if (n < 4) return false;
  for (int32_t i = 1; i <= n - 2; ++i) {
    for (int32_t j = n; j >= i + 2; --j) {
      if (i == 1 && j == n) continue;
      int32_t i1 = 0, j1 = 0, i2 = 0, j2 = 0;
      CellToWindow({h.Waypoints[size_t(i)].X, h.Waypoints[size_t(i)].Y}, i1, j1);
      CellToWindow({h.Waypoints[size_t(j)].X, h.Waypoints[size_t(j)].Y}, i2, j2);
      const bool keyed = blocked && InWindow(i1, j1) && InWindow(i2, j2);
      const uint32_t line = keyed ? TBlockedLines::Key(i1, j1, i2, j2) : 0;
      if (keyed && blocked->Holds(line)) continue;
      if (!GridLineClear(i1, j1, i2, j2)) {
        if (keyed) blocked->Add(line);
        continue;
      }
      const int32_t removed = j - i - 1;
      for (int32_t k = j; k <= n; ++k) h.Waypoints[size_t(k - removed)] = h.Waypoints[size_t(k)];
      h.WaypointCount = n - removed;
      return true;
    }
  }
  return false;
}
}  // namespace

bool SmoothPath(THuman& h) {
  return SmoothOnce(h, nullptr);
}

void SmoothFully(THuman& h) {
  TBlockedLines blocked;
  for (int32_t k = 0; k < SmoothRepeats && SmoothOnce(h, &blocked); ++k) {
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
    BeginFlood(goal, screenOnly, 1);
    start = NearestOnLine(start);
  }
  if (!MapLineClear(start, goal)) return false;
  TwoWaypoints(h, start, goal);
  return true;
}

// The goal moved to the nearest cell the start reaches on the line toward
// it; false when that is the start itself.
bool ReachableGoal(TPathCell start, TPathCell& goal) {
  BeginFlood(start, true, 1);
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
  BeginFlood(goal, false, 1);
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
    BeginFlood(start, false, 1);
    if (PathDistance(goal) > 15) {
      BeginFlood(start, false, goalKind);
      goal = NearestOnLine(goal);
    }
  }
  if (WalkStraight(*this, start, goal, true) || !ReachableGoal(start, goal)) return;
  BeginFlood(goal, true, 1);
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
  BeginFlood(goal, false, 1);
  if (!TraceToGoal(*this, start, TraceRandom) || WaypointCount < 2) {
    WaypointCount = 0;
    return;
  }
  WaypointsToWorld(*this);
}
