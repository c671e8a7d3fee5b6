#include "world/map/path_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

#include "core/frame_globals.h"
#include "platform/code_paths.h"
#include "platform/environment.h"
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
// axis at every step of the longer, the rounding up first; stops at the
// first cell refused. The slope is shorter / (longer + 0.001), and the
// offset at step t is kept as the fraction 1000 t shorter / (1000 longer +
// 1), whole part and remainder: that fraction is a whole number only at
// offset 0 and lies at least 1 / (1000 longer + 1) from every other, far
// beyond the error of working it out in floating point, so both roundings
// are those of the floating-point offset. A cell both roundings give is
// asked once.
template <typename Test>
bool LineClear(int32_t a1, int32_t b1, int32_t a2, int32_t b2, Test&& clear) {
  const int32_t da = a2 - a1;
  const int32_t db = b2 - b1;
  const bool aLonger = std::abs(da) >= std::abs(db);
  const int32_t longer = aLonger ? std::abs(da) : std::abs(db);
  const int32_t shorter = aLonger ? std::abs(db) : std::abs(da);
  // One step along each axis, the longer first.
  const int32_t longSign = (aLonger ? da : db) < 0 ? -1 : 1;
  const int32_t shortSign = (aLonger ? db : da) < 0 ? -1 : 1;
  const int32_t longA = aLonger ? longSign : 0, longB = aLonger ? 0 : longSign;
  const int32_t shortA = aLonger ? 0 : shortSign, shortB = aLonger ? shortSign : 0;
  const int64_t step = 1000 * int64_t(shorter);  // below the denominator: shorter <= longer
  const int64_t denominator = 1000 * int64_t(longer) + 1;
  int64_t remainder = 0;
  int32_t a = a1, b = b1;  // the cell of the rounding down
  for (int32_t t = 0; t <= longer; ++t) {
    if (remainder != 0 && !clear(a + shortA, b + shortB)) return false;
    if (!clear(a, b)) return false;
    a += longA;
    b += longB;
    // The shorter axis steps as the slope has it, an irregular pattern that
    // a branch would mispredict: taken by masks instead.
    remainder += step;
    const int32_t steps = -int32_t(remainder >= denominator);  // all ones when it steps
    remainder -= denominator & int64_t(steps);
    a += shortA & steps;
    b += shortB & steps;
  }
  return true;
}

// The flood works by machine words: a window column's 81 cells are two
// words, Low and High, from the first row it may enter on (RowShift
// below); a window cut by the map's edge to 64 rows or fewer needs only
// the Low words. It grows by one distance at a time over all columns at once,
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
// A column's two words as one number, Low in its low half.
using TColumnWords = unsigned __int128;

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
[[gnu::always_inline]] inline void StoreWords(uint64_t* words, const V& v) {
  std::memcpy(words, &v, sizeof v);
}

struct TWordFlood {
  std::array<uint64_t, FloodColumns> OpenLow{}, OpenHigh{};  // the cells it may enter
  // The cells it may not enter or reached already: a step needs only these,
  // and the cells it reached are the ones it may enter among them.
  std::array<uint64_t, FloodColumns> ClosedLow{}, ClosedHigh{};
  std::array<bool, FloodColumns> OpenKnown{};  // a column's cells are read once
  // The columns read since the words above were last cleared, the only ones
  // that differ from the clear state (at first all do).
  size_t ReadFirst = 0, ReadLast = FloodColumns - 1;
  // The cells of each distance 0..98, in the columns First..Last of it,
  // with empty columns held two before and five after them, so that the
  // next distance reads this one's neighbours without bounds.
  std::array<std::array<uint64_t, FloodColumns>, PathUnreached> LevelLow{}, LevelHigh{};
  std::array<int32_t, PathUnreached> LevelFirst{}, LevelLast{};
  TPathCell Origin;
  bool ScreenOnly = false;
  uint8_t ExcludedKind = 1;
  int32_t FirstC = 0, LastC = 0, FirstR = 0, LastR = 0;  // the screen's cells
  // The map rows of the window the flood may enter, the same in every
  // column. A column's words hold them from bit 0 of Low on: window row j is
  // bit j - 1 - RowShift. When they are 64 or fewer the High words are
  // never used, and the steps leave them as they were.
  int32_t FirstRow = 0, LastRow = -1, RowShift = 0;
  bool HighRows = true;
  int32_t Distance = -1;                    // the last distance grown
  int32_t FirstColumn = 0, LastColumn = 0;  // the columns that hold its cells
  bool Grown = true;                        // nothing more can be reached
};
TWordFlood WordFlood;
static_assert(std::endian::native == std::endian::little, "EnterableBits reads bytes into lanes");

// The bit of window row j (1..81) in a column's two words.
[[gnu::always_inline]] inline bool BitOf(const TWordFlood& f, uint64_t low, uint64_t high,
                                         int32_t j) {
  const int32_t bit = j - 1 - f.RowShift;
  if (bit < 0) return false;
  if (bit < LowRows) return ((low >> bit) & 1) != 0;
  return f.HighRows && ((high >> (bit - LowRows)) & 1) != 0;
}

[[gnu::always_inline]] inline bool FloodSeen(const TWordFlood& f, int32_t i, int32_t j) {
  return BitOf(f, f.OpenLow[size_t(i)] & f.ClosedLow[size_t(i)],
               f.OpenHigh[size_t(i)] & f.ClosedHigh[size_t(i)], j);
}

bool LevelHolds(const TWordFlood& f, int32_t d, int32_t i, int32_t j) {
  if (d < 0 || d > f.Distance || i < f.LevelFirst[size_t(d)] || i > f.LevelLast[size_t(d)])
    return false;
  return BitOf(f, f.LevelLow[size_t(d)][size_t(i)], f.LevelHigh[size_t(d)][size_t(i)], j);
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

// The path the flood takes: chosen on first use, from the environment value
// CLIENT_FLOOD_PATH and the processor, unless UseFloodPath chose it before.
[[gnu::always_inline]] inline TFloodPath& FloodPathChoice() {
  static TFloodPath path = ChooseFloodPath(GetEnvironmentVariable("CLIENT_FLOOD_PATH").c_str());
  return path;
}

bool WideWords() {
  return FloodPathChoice() == TFloodPath::Avx2;
}

// Only the first count bits of a column's two words.
void KeepFloodRows(int32_t count, uint64_t& low, uint64_t& high) {
  if (count <= LowRows) {
    low &= ~uint64_t(0) >> (LowRows - count);
    high = 0;
  } else {
    high &= (uint64_t(1) << (count - LowRows)) - 1;
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// 32 attribute bytes as the bits of the cells the flood may enter.
[[gnu::always_inline]] inline __attribute__((target("avx2"))) uint64_t EnterableBits32(
    const uint8_t* cells, __m256i kind, bool kinds) {
  const __m256i lanes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells));
  __m256i open = _mm256_cmpeq_epi8(_mm256_and_si256(lanes, _mm256_set1_epi8(BlockedBits)),
                                   _mm256_setzero_si256());
  if (kinds)
    open = _mm256_andnot_si256(
        _mm256_cmpeq_epi8(_mm256_and_si256(lanes, _mm256_set1_epi8(TerrainBits)), kind), open);
  return uint32_t(_mm256_movemask_epi8(open));
}

// 96 attribute bytes as the bits of the cells the flood may enter, 32 lanes
// at once; only the first 64 when the column's rows fit the Low word. The
// three reads are written out: -O2 keeps a loop over them, with its bits
// passing through memory.
__attribute__((target("avx2"))) void EnterableBitsWide(const uint8_t* cells, uint8_t excludedKind,
                                                       bool highRows, uint64_t& low,
                                                       uint64_t& high) {
  const __m256i kind = _mm256_set1_epi8(char(excludedKind));
  const bool kinds = excludedKind <= TerrainBits;  // as below
  low = EnterableBits32(cells, kind, kinds) | EnterableBits32(cells + 32, kind, kinds) << 32;
  high = highRows ? EnterableBits32(cells + 64, kind, kinds) : 0;
}
#endif

// 96 attribute bytes as the bits of the cells the flood may enter, sixteen
// lanes at once where the machine has them; only the first 64 when the
// column's count rows fit the Low word.
void EnterableBitsNarrow(const uint8_t* cells, int32_t count, uint8_t excludedKind, uint64_t& low,
                         uint64_t& high) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i blocked = _mm_set1_epi8(BlockedBits);
  const __m128i terrain = _mm_set1_epi8(TerrainBits);
  const __m128i kind = _mm_set1_epi8(char(excludedKind));
  // No terrain kind is above 3: then every cell is of another kind.
  const bool kinds = excludedKind <= TerrainBits;
  const auto sixteen = [&](size_t k) {
    const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 16 * k));
    __m128i open = _mm_cmpeq_epi8(_mm_and_si128(lanes, blocked), zero);
    if (kinds) open = _mm_andnot_si128(_mm_cmpeq_epi8(_mm_and_si128(lanes, terrain), kind), open);
    return uint64_t(uint32_t(_mm_movemask_epi8(open)));
  };
  low = sixteen(0) | sixteen(1) << 16 | sixteen(2) << 32 | sixteen(3) << 48;
  // Rows that fit the Low word leave the High word empty.
  high = count > LowRows ? sixteen(4) | sixteen(5) << 16 : 0;
#else
  low = high = 0;
  for (int32_t k = 0; k < count; k += 8) {
    const uint64_t bits = EnterableBits(cells + k, std::min(count - k, 8), excludedKind);
    (k < LowRows ? low : high) |= bits << (k % LowRows);
  }
#endif
}

// Reads the cells the flood may enter of the window columns from..to not
// read yet: of each its rows FirstRow..LastRow, as bits from bit 0 of Low
// on. 96 bytes of a column are read when that many are readable.
template <bool Wide>
[[gnu::always_inline]] inline void ReadColumnsOf(TWordFlood& f, size_t from, size_t to) {
  const int32_t count = f.LastRow - f.FirstRow + 1;
  const int32_t readable = MapMaxCells - f.FirstRow;
  // Cells past the grid read as blocked (PathCellAttribute).
  const int32_t lastCell = std::min(MaxFloodCell, MapMaxCells - 1);
  for (size_t i = from; i <= to; ++i) {
    if (f.OpenKnown[i]) continue;
    f.OpenKnown[i] = true;
    f.ReadFirst = std::min(f.ReadFirst, i);
    f.ReadLast = std::max(f.ReadLast, i);
    f.OpenLow[i] = f.OpenHigh[i] = 0;
    const int32_t c = f.Origin.C + int32_t(i) - PathCentre;
    if (!Map || c < 0 || c > lastCell || count <= 0) continue;
    if (f.ScreenOnly && (c < f.FirstC || c > f.LastC)) continue;
    const uint8_t* cells = Map->Cells[size_t(c + 1)].data() + f.FirstRow + 1;
    alignas(32) std::array<uint8_t, 96> tail;
    if (readable < int32_t(tail.size())) {
      tail.fill(0);
      std::memcpy(tail.data(), cells, size_t(count));
      cells = tail.data();
    }
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if constexpr (Wide)
      EnterableBitsWide(cells, f.ExcludedKind, f.HighRows, f.OpenLow[i], f.OpenHigh[i]);
    else
#endif
      EnterableBitsNarrow(cells, count, f.ExcludedKind, f.OpenLow[i], f.OpenHigh[i]);
    KeepFloodRows(count, f.OpenLow[i], f.OpenHigh[i]);
    f.ClosedLow[i] = ~f.OpenLow[i];
    f.ClosedHigh[i] = ~f.OpenHigh[i];
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) void ReadFloodColumnsWide(TWordFlood& f, size_t from, size_t to) {
  ReadColumnsOf<true>(f, from, to);
}
#else
void ReadFloodColumnsWide(TWordFlood& f, size_t from, size_t to) {
  ReadColumnsOf<false>(f, from, to);
}
#endif

void ReadFloodColumns(TWordFlood& f, size_t from, size_t to) {
  if (WideWords())
    ReadFloodColumnsWide(f, from, to);
  else
    ReadColumnsOf<false>(f, from, to);
}

bool FloodMayEnter(TWordFlood& f, size_t i, int32_t j) {
  if (!f.OpenKnown[i]) ReadFloodColumns(f, i, i);
  return BitOf(f, f.OpenLow[i], f.OpenHigh[i], j);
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
  const int32_t lastCell = std::min(MaxFloodCell, MapMaxCells - 1);
  f.FirstRow = std::max(origin.R - PathRadius, 0);
  f.LastRow = std::min(origin.R + PathRadius, lastCell);
  if (screenOnly) {
    f.FirstRow = std::max(f.FirstRow, f.FirstR);
    f.LastRow = std::min(f.LastRow, f.LastR);
  }
  // With no row to enter nothing is read, and the origin is not entered.
  f.RowShift = f.FirstRow <= f.LastRow ? f.FirstRow - (origin.R - PathRadius) : 0;
  f.HighRows = f.LastRow - f.FirstRow + 1 > LowRows;
  // A group of columns at the edge of a step takes columns beyond it, which
  // must be closed unless they were read.
  if (f.ReadFirst <= f.ReadLast) {
    const size_t first = f.ReadFirst, count = f.ReadLast - f.ReadFirst + 1;
    std::memset(&f.OpenKnown[first], 0, count * sizeof(bool));
    std::memset(&f.OpenLow[first], 0, count * sizeof(uint64_t));
    std::memset(&f.OpenHigh[first], 0, count * sizeof(uint64_t));
    std::memset(&f.ClosedLow[first], 0xFF, count * sizeof(uint64_t));
    std::memset(&f.ClosedHigh[first], 0xFF, count * sizeof(uint64_t));
  }
  f.ReadFirst = FloodColumns;
  f.ReadLast = 0;
  f.Distance = -1;
  f.Grown = true;
  if (!FloodMayEnter(f, PathCentre, PathCentre)) return;
  // The origin's row is entered, so it is among the first 41 of the words.
  const uint64_t centre = uint64_t(1) << (PathCentre - 1 - f.RowShift);
  f.ClosedLow[PathCentre] |= centre;
  for (size_t i = PathCentre - 2; i <= PathCentre + 5; ++i)
    f.LevelLow[0][i] = f.LevelHigh[0][i] = 0;
  f.LevelLow[0][PathCentre] = centre;
  f.LevelFirst[0] = f.LevelLast[0] = PathCentre;
  f.Distance = 0;
  f.FirstColumn = f.LastColumn = PathCentre;
  f.Grown = false;
}

// The cells of distance d in the Lanes columns from i on: those beside the
// cells of the last distance (its columns shifted, and the columns on either
// side) that the flood may enter and has not reached. Every cell beside one
// reached earlier was reached by now, so the last distance's neighbours are
// all there is. Without High rows only the Low words are worked.
template <typename V, bool High>
[[gnu::always_inline]] inline void GrowGroup(TWordFlood& f, size_t d, size_t i) {
  auto& levelLow = f.LevelLow[d];
  auto& levelHigh = f.LevelHigh[d];
  const auto& lastLow = f.LevelLow[d - 1];
  const auto& lastHigh = f.LevelHigh[d - 1];
  const V low = LoadWords<V>(&lastLow[i]);
  if constexpr (!High) {
    const V beside =
        LoadWords<V>(&lastLow[i - 1]) | LoadWords<V>(&lastLow[i + 1]) | (low << 1) | (low >> 1);
    const V closed = LoadWords<V>(&f.ClosedLow[i]);
    const V fresh = beside & ~closed;
    StoreWords(&levelLow[i], fresh);
    StoreWords(&f.ClosedLow[i], closed | fresh);
    return;
  }
  const V high = LoadWords<V>(&lastHigh[i]);
  const V besideLow = LoadWords<V>(&lastLow[i - 1]) | LoadWords<V>(&lastLow[i + 1]) | (low << 1) |
                      (low >> 1) | (high << 63);
  const V besideHigh = LoadWords<V>(&lastHigh[i - 1]) | LoadWords<V>(&lastHigh[i + 1]) |
                       (high << 1) | (high >> 1) | (low >> 63);
  const V closedLow = LoadWords<V>(&f.ClosedLow[i]);
  const V closedHigh = LoadWords<V>(&f.ClosedHigh[i]);
  const V newLow = besideLow & ~closedLow;
  const V newHigh = besideHigh & ~closedHigh;
  StoreWords(&levelLow[i], newLow);
  StoreWords(&levelHigh[i], newHigh);
  StoreWords(&f.ClosedLow[i], closedLow | newLow);
  StoreWords(&f.ClosedHigh[i], closedHigh | newHigh);
}

// The cells of distance d in the columns lo..hi, and up to three after:
// four columns a round, one group of four words or two of two (written out,
// as -O2 would keep a loop over them).
template <typename V, bool High>
[[gnu::always_inline]] inline void GrowColumns(TWordFlood& f, size_t d, size_t lo, size_t hi) {
  constexpr size_t Lanes = sizeof(V) / sizeof(uint64_t);
  static_assert(Lanes == 2 || Lanes == 4, "two groups of two or one of four");
  for (size_t i = lo; i <= hi; i += 4) {
    GrowGroup<V, High>(f, d, i);
    if constexpr (Lanes == 2) GrowGroup<V, High>(f, d, i + 2);
  }
}

// Empties two columns, and the five from after on.
[[gnu::always_inline]] inline void ClearBeside(std::array<uint64_t, FloodColumns>& words,
                                               size_t first, size_t second, size_t after) {
  words[first] = 0;
  words[second] = 0;
  std::memset(&words[after], 0, 5 * sizeof(uint64_t));
}

// Reaches the cells one step beyond those reached last, the columns worked
// V at a time; false when there are none, or they would be 99 steps away.
template <typename V, bool High>
[[gnu::always_inline]] inline bool GrowStep(TWordFlood& f) {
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
  // The columns it comes to are read eight at a time.
  constexpr size_t ReadAhead = 7;
  if (!f.OpenKnown[lo]) ReadFloodColumns(f, lo > ReadAhead ? lo - ReadAhead : 1, lo);
  if (!f.OpenKnown[hi]) ReadFloodColumns(f, hi, std::min(hi + ReadAhead, size_t(PathWindow)));
  auto& levelLow = f.LevelLow[size_t(d)];
  auto& levelHigh = f.LevelHigh[size_t(d)];
  // The empty columns beside: two before (none before column 0) and five
  // after. Stored one by one: a loop over a list of them is kept as a loop
  // at -O2, and it cost a third of the step.
  const size_t before = std::max(lo, size_t(2)) - 2;
  static_assert(PathWindow + 5 < int32_t(FloodColumns), "five columns after the last");
  ClearBeside(levelLow, before, lo - 1, hi + 1);
  if constexpr (High) ClearBeside(levelHigh, before, lo - 1, hi + 1);
  GrowColumns<V, High>(f, size_t(d), lo, hi);
  const auto none = [&](size_t i) { return levelLow[i] == 0 && (!High || levelHigh[i] == 0); };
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

// Grows until window position (i, j) is reached, true, or nothing more can
// be; with i 0, until nothing more can be. The steps run in one call, so
// the wide words stay in their registers from one to the next.
template <typename V, bool High>
[[gnu::always_inline]] inline bool GrowUntil(TWordFlood& f, int32_t i, int32_t j) {
  while (GrowStep<V, High>(f))
    if (i != 0 && FloodSeen(f, i, j)) return true;
  return false;
}

// Four columns at a time where the processor has the wide registers, two
// otherwise; either gives the same cells.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
template <bool High>
__attribute__((target("avx2"))) bool GrowUntilWide(TWordFlood& f, int32_t i, int32_t j) {
  return GrowUntil<TWordQuad, High>(f, i, j);
}
#else
template <bool High>
bool GrowUntilWide(TWordFlood& f, int32_t i, int32_t j) {
  return GrowUntil<TWordPair, High>(f, i, j);
}
#endif

template <bool High>
bool GrowUntilNarrow(TWordFlood& f, int32_t i, int32_t j) {
  return GrowUntil<TWordPair, High>(f, i, j);
}

bool GrowFloodUntil(int32_t i, int32_t j) {
  TWordFlood& f = WordFlood;
  if (WideWords()) return f.HighRows ? GrowUntilWide<true>(f, i, j) : GrowUntilWide<false>(f, i, j);
  return f.HighRows ? GrowUntilNarrow<true>(f, i, j) : GrowUntilNarrow<false>(f, i, j);
}

// Whether the flood reaches window position (i, j), grown as far as that
// takes: a cell it may not enter is never reached.
bool FloodReaches(int32_t i, int32_t j) {
  TWordFlood& f = WordFlood;
  if (FloodSeen(f, i, j)) return true;
  if (f.Grown || !FloodMayEnter(f, size_t(i), j)) return false;
  return GrowFloodUntil(i, j);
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
        column[size_t(std::countr_zero(low) + 1 + f.RowShift)] = uint8_t(d);
      if (!f.HighRows) continue;
      for (uint64_t high = f.LevelHigh[size_t(d)][size_t(i)]; high != 0; high &= high - 1)
        column[size_t(std::countr_zero(high) + 1 + LowRows + f.RowShift)] = uint8_t(d);
    }
}

void AppendWaypoint(THuman& h, TPathCell cell) {
  if (h.WaypointCount >= MaxWaypoints) return;
  ++h.WaypointCount;
  h.Waypoints[size_t(h.WaypointCount)] = {cell.C, cell.R};
}

// The neighbours by direction 1..4.
constexpr std::array<int32_t, 5> StepI = {0, 1, -1, 0, 0};
constexpr std::array<int32_t, 5> StepJ = {0, 0, 0, 1, -1};

// The directions 1..4 of a mask of them (direction d at bit d - 1), in
// their order, four bits each: the k-th is (directions >> 4 k) & 15.
constexpr std::array<uint16_t, 16> PathTraceDirections = [] {
  std::array<uint16_t, 16> table{};
  for (uint32_t mask = 0; mask < 16; ++mask) {
    uint32_t k = 0;
    for (uint32_t d = 1; d <= 4; ++d)
      if ((mask >> (d - 1)) & 1) table[mask] = uint16_t(table[mask] | d << (4 * k++));
  }
  return table;
}();

// The neighbours of window position (i, j), a cell of distance d + 1, that
// are cells of distance d, as a mask of directions. Their columns need no
// bounds: a cell of distance d + 1 lies at most one column outside those
// that step worked, so its neighbours lie at most two outside, in the
// empty columns a step keeps beside its own; and the rows past the
// window's are never reached. Without High rows the High words hold an
// older flood's, and only the Low words are read.
template <bool High>
[[gnu::always_inline]] inline uint32_t LowerNeighbours(const TWordFlood& f, int32_t d, int32_t i,
                                                       int32_t j) {
  const auto& low = f.LevelLow[size_t(d)];
  const auto& high = f.LevelHigh[size_t(d)];
  const uint32_t bit = uint32_t(j - 1 - f.RowShift);  // the cell's own row is reached
  using TWords = std::conditional_t<High, TColumnWords, uint64_t>;
  const auto column = [&](int32_t k) {
    if constexpr (High)
      return TColumnWords(low[size_t(k)]) | TColumnWords(high[size_t(k)]) << LowRows;
    else
      return low[size_t(k)];
  };
  const TWords here = column(i);
  // The row above the first is never reached, and the one below the last
  // is empty.
  return (uint32_t(column(i + 1) >> bit) & 1) | (uint32_t(column(i - 1) >> bit) & 1) << 1 |
         (uint32_t((here >> bit) >> 1) & 1) << 2 | (uint32_t((here << 1) >> bit) & 1) << 3;
}

// The count of directions in a mask of them, from a table of the sixteen
// counts four bits each.
constexpr int32_t MaskCount(uint32_t mask) {
  constexpr uint64_t Counts = 0x4332322132212110ULL;
  return int32_t((Counts >> (4 * mask)) & 15);
}
static_assert([] {
  for (uint32_t mask = 0; mask < 16; ++mask)
    if (MaskCount(mask) != std::popcount(mask)) return false;
  return true;
}());

template <typename Choose>
void Trace(THuman& h, TPathCell from, Choose&& choose) {
  int32_t i = 0;
  int32_t j = 0;
  CellToWindow(from, i, j);
  int32_t previous = 0;
  const TWordFlood& f = WordFlood;
  int32_t distance = InWindow(i, j) ? FloodDistance(i, j) : PathUnreached;
  // The window positions where the walk turns, at most one a step, appended
  // at the end. Left unset (a TPathCell starts at 0): clearing them cost a
  // tenth of the trace.
  struct TTurn {
    int32_t I, J;
  };
  std::array<TTurn, PathUnreached + 2> turns;
  size_t turnCount = 0;
  // Each step goes one distance nearer the origin, so the trace ends within 99 steps.
  for (int32_t steps = 0; steps <= PathUnreached && InWindow(i, j); ++steps) {
    if (distance == 0) {
      turns[turnCount++] = {i, j};
      break;
    }
    // The candidates as a mask. From a reached cell the least neighbour is
    // one step nearer, and only those neighbours are asked; from an
    // unreached start every neighbour's own distance counts.
    uint32_t mask = 0;
    int32_t least = PathUnreached;
    // Directions 1 and 2 reverse each other, and 3 and 4.
    const uint32_t reverse = previous != 0 ? 1u << ((previous - 1) ^ 1) : 0;
    if (distance < PathUnreached) {
      least = distance - 1;
      mask = (f.HighRows ? LowerNeighbours<true>(f, least, i, j)
                         : LowerNeighbours<false>(f, least, i, j)) &
             ~reverse;
    } else {
      std::array<int32_t, 5> value{};
      for (int32_t d = 1; d <= 4; ++d) {
        const int32_t ni = i + StepI[size_t(d)];
        const int32_t nj = j + StepJ[size_t(d)];
        const bool reverses = ((reverse >> (d - 1)) & 1) != 0;
        value[size_t(d)] = !InWindow(ni, nj) || reverses ? PathUnreached : FloodDistance(ni, nj);
        least = std::min(least, value[size_t(d)]);
      }
      for (int32_t d = 1; least < PathUnreached && d <= 4; ++d)
        mask |= uint32_t(value[size_t(d)] == least) << (d - 1);
    }
    if (mask == 0) break;
    // The step is worked out rather than looked up: the next step's cells
    // wait on it.
    const int32_t chosen = choose(mask, MaskCount(mask), previous);
    turns[turnCount] = {i, j};
    turnCount += chosen != previous ? 1 : 0;
    i += int32_t(chosen == 1) - int32_t(chosen == 2);
    j += int32_t(chosen == 3) - int32_t(chosen == 4);
    previous = chosen;
    distance = least;
  }
  for (size_t k = 0; k < turnCount; ++k) AppendWaypoint(h, WindowToCell(turns[k].I, turns[k].J));
}
}  // namespace

bool FloodPathRuns(TFloodPath path) {
  if (path != TFloodPath::Avx2) return true;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  __builtin_cpu_init();
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
#else
  return false;
#endif
}

const char* FloodPathName(TFloodPath path) {
  return path == TFloodPath::Avx2 ? "avx2" : "sse2";
}

TFloodPath ChooseFloodPath(const char* requested) {
  return ChooseNamedPath(requested, {TFloodPath::Sse2, TFloodPath::Avx2}, FloodPathName,
                         FloodPathRuns);
}

TFloodPath CurrentFloodPath() {
  return FloodPathChoice();
}

void UseFloodPath(TFloodPath path) {
  FloodPathChoice() = FloodPathRuns(path) ? path : ChooseFloodPath(nullptr);
}

namespace {
// Cells past the grid's 250 columns and rows read as blocked rather than
// past the end of the grid. Inlined into the line test over map cells, which
// asks it of every cell of a walk's straight line.
[[gnu::always_inline]] inline uint8_t MapCellAttribute(int32_t c, int32_t r) {
  if (!Map || c < 0 || r < 0 || c >= MapMaxCells || r >= MapMaxCells) return 1;
  return Map->Cells[size_t(c + 1)][size_t(r + 1)];
}
}  // namespace

uint8_t PathCellAttribute(int32_t c, int32_t r) {
  return MapCellAttribute(c, r);
}

bool PathCellBlocked(int32_t c, int32_t r) {
  return (MapCellAttribute(c, r) & BlockedBits) != 0;
}

TPathCell CellOfPoint(int32_t x, int32_t y) {
  const int32_t offsetX = Map ? Map->OffsetX : 0;
  const int32_t offsetY = Map ? Map->OffsetY : 0;
  return {(x - offsetX) / MapCellSize, (y - offsetY) / MapCellSize};
}

void Flood(TPathCell origin, bool screenOnly, uint8_t excludedKind) {
  if (origin.C < 0 || origin.R < 0) return;
  BeginFlood(origin, screenOnly, excludedKind);
  GrowFloodUntil(0, 0);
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
  if (!InWindow(i1, j1) || !InWindow(i2, j2))
    return LineClear(i1, j1, i2, j2, [](int32_t i, int32_t j) {
      return !InWindow(i, j) || FloodSeen(WordFlood, i, j) || FloodReaches(i, j);
    });
  // Both ends in the window, and so every cell between.
  const int32_t firstRow = WordFlood.RowShift + 1;
  const uint32_t rows = WordFlood.HighRows ? uint32_t(PathWindow) : uint32_t(LowRows);
  return LineClear(i1, j1, i2, j2, [firstRow, rows](int32_t i, int32_t j) {
    const TWordFlood& f = WordFlood;
    const uint32_t bit = uint32_t(j - firstRow);  // rows before the first are never reached
    if (bit < uint32_t(LowRows)) {
      const uint64_t open = f.OpenLow[size_t(i)] >> bit;
      if ((open & (f.ClosedLow[size_t(i)] >> bit) & 1) != 0) return true;
      // A cell of a column read that it may not enter it never reaches.
      if ((open & 1) == 0 && f.OpenKnown[size_t(i)]) return false;
    } else if (bit < rows &&
               (((f.OpenHigh[size_t(i)] & f.ClosedHigh[size_t(i)]) >> (bit - LowRows)) & 1) != 0) {
      return true;
    }
    return FloodReaches(i, j);
  });
}

bool MapLineClear(TPathCell a, TPathCell b) {
  return LineClear(a.C, a.R, b.C, b.R, [](int32_t c, int32_t r) {
    return (MapCellAttribute(c, r) & BlockedBits) == 0;
  });
}

void TraceRandom(THuman& h, TPathCell from) {
  Trace(h, from, [](uint32_t mask, int32_t count, int32_t) {
    // The mask's directions are at hand before the draw, which the step waits on.
    const uint32_t directions = PathTraceDirections[mask];
    return int32_t((directions >> (4 * Random(count))) & 15);
  });
}

void TraceFirst(THuman& h, TPathCell from) {
  // The first candidate, or the next when that goes on as before.
  Trace(h, from, [](uint32_t mask, int32_t count, int32_t previous) {
    const int32_t first = std::countr_zero(mask) + 1;
    return count > 1 && first == previous ? std::countr_zero(mask & (mask - 1)) + 1 : first;
  });
}

namespace {
// The lines between waypoints found blocked in one smoothing: its flood
// stays as it is, so a line found blocked stays blocked, and the passes
// after the first need not walk it again. A waypoint is known by its place
// in the path as the smoothing found it, which removing the corners
// between others leaves as it was.
class TBlockedLines {
 public:
  explicit TBlockedLines(int32_t count) {
    for (int32_t k = 0; k <= std::min(count, MaxWaypoints); ++k) Place[size_t(k)] = uint8_t(k);
  }
  bool Holds(int32_t i, int32_t j) const {
    const size_t b = Place[size_t(j)];
    return ((Lines[Place[size_t(i)]][b / 64] >> (b % 64)) & 1) != 0;
  }
  void Add(int32_t i, int32_t j) {
    const size_t b = Place[size_t(j)];
    Lines[Place[size_t(i)]][b / 64] |= uint64_t(1) << (b % 64);
  }
  // The waypoints from j on moved up to follow waypoint i.
  void Close(int32_t i, int32_t j, int32_t count) {
    for (int32_t k = j; k <= count; ++k) Place[size_t(i + 1 + k - j)] = Place[size_t(k)];
  }

 private:
  std::array<uint8_t, MaxWaypoints + 1> Place{};
  std::array<std::array<uint64_t, 2>, MaxWaypoints + 1> Lines{};  // [from][to] as bits
};

bool SmoothOnce(THuman& h, TBlockedLines* blocked) {
  const int32_t n = h.WaypointCount;
  if (n < 4) return false;
  for (int32_t i = 1; i <= n - 2; ++i) {
    int32_t i1 = 0, j1 = 0;
    CellToWindow({h.Waypoints[size_t(i)].X, h.Waypoints[size_t(i)].Y}, i1, j1);
    for (int32_t j = n; j >= i + 2; --j) {
      if (i == 1 && j == n) continue;
      if (blocked && blocked->Holds(i, j)) continue;
      int32_t i2 = 0, j2 = 0;
      CellToWindow({h.Waypoints[size_t(j)].X, h.Waypoints[size_t(j)].Y}, i2, j2);
      if (!GridLineClear(i1, j1, i2, j2)) {
        if (blocked) blocked->Add(i, j);
        continue;
      }
      const int32_t removed = j - i - 1;
      for (int32_t k = j; k <= n; ++k) h.Waypoints[size_t(k - removed)] = h.Waypoints[size_t(k)];
      if (blocked) blocked->Close(i, j, n);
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
  TBlockedLines blocked(h.WaypointCount);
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
