#include "world/rights.h"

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
