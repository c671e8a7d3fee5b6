#include "world/rights.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {
struct TIdRange {
  int32_t First, Last;
  uint8_t Class;
};

// Tested in this order; the first range that holds the id gives its class.
constexpr TIdRange Ranges[] = {
    {5, 10, 2},       {23, 23, 2},        {81, 81, 2},     {11, 16, 3},  {91, 93, 3},  {17, 22, 4},
    {100, 150, 5},    {151, 400, 7},      {1001, 1057, 9}, {26, 32, 10}, {34, 38, 10}, {74, 80, 10},
    {1058, 1119, 10}, {64006, 64007, 10}, {24, 25, 11},    {39, 40, 11}, {33, 33, 12}, {63, 63, 12},
    {72, 73, 12},     {41, 62, 13},       {64, 65, 13},
};

constexpr int32_t LastFunctionCode = 106;

// The classes that may use a group of function codes, one bit per class.
struct TFunctionRow {
  std::initializer_list<int32_t> Codes;
  std::initializer_list<uint8_t> Classes;
};

const TFunctionRow FunctionRows[] = {
    {{1, 102}, {2, 3, 4, 5, 6, 7, 8, 11}},
    {{2, 3, 5, 6, 10, 12, 13, 14, 21, 23, 101, 103}, {2, 3, 5, 6, 7, 8}},
    {{4, 9}, {2, 3, 5, 6}},
    {{7, 11}, {2, 3, 5}},
    {{8}, {2, 3, 5, 7}},
    {{15, 16}, {2, 5, 7}},
    {{17, 18, 19, 24, 27}, {2, 5, 6, 7, 8}},
    {{20}, {5, 6, 7, 8}},
    {{22}, {5, 6, 7}},
    {{25, 26}, {2, 5, 6}},
    {{28}, {2, 5}},
    {{50, 51, 70, 71, 72, 73, 100}, {2, 3, 11}},
    {{104, 106}, {2, 3}},
};

// Per code, the classes allowed as bits; a code no row names has none.
std::array<uint16_t, LastFunctionCode + 1> MakeFunctionTable() {
  std::array<uint16_t, LastFunctionCode + 1> table{};
  for (const TFunctionRow& row : FunctionRows)
    for (const int32_t code : row.Codes)
      for (const uint8_t c : row.Classes) table[size_t(code)] |= uint16_t(1u << c);
  return table;
}
}  // namespace

uint8_t RightClassOfId(int32_t id) {
  for (const TIdRange& r : Ranges)
    if (id >= r.First && id <= r.Last) return r.Class;
  return 0;
}

bool IsStaffId(int32_t id) {
  const uint8_t c = RightClassOfId(id);
  return c >= 5 && c <= 8;
}

bool IsRightAllowed(int32_t id, int32_t code) {
  static const std::array<uint16_t, LastFunctionCode + 1> table = MakeFunctionTable();
  if (code < 0 || code > LastFunctionCode) return false;
  return (table[size_t(code)] >> RightClassOfId(id) & 1) != 0;
}
