/*
 * Checks how a numeric id maps to a right class and whether that class may use a function code.
 * The id ranges are tested at their edges, then the codes are crossed with one sample id per
 * class. IsRightAllowed takes the id and not the class, so a shifted id range can also fail the
 * tests of the codes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "world/rights.h"

namespace {

// The ids sit in pairs around the borders: 22 is class 4, 23 alone is class 2 and 24 is class 11.
// Negative ids and both ends of the 32-bit range fall to class 0.
TEST(RightClassOfId, FixedRangesGiveTheClassAndTheRestIsOrdinary) {
  const std::vector<std::pair<int32_t, int>> cases = {
      {0, 0},      {4, 0},     {5, 2},     {10, 2},        {11, 3},       {16, 3},    {17, 4},
      {22, 4},     {23, 2},    {24, 11},   {25, 11},       {26, 10},      {32, 10},   {33, 12},
      {34, 10},    {38, 10},   {39, 11},   {40, 11},       {41, 13},      {62, 13},   {63, 12},
      {64, 13},    {65, 13},   {66, 0},    {71, 0},        {72, 12},      {73, 12},   {74, 10},
      {80, 10},    {81, 2},    {82, 0},    {90, 0},        {91, 3},       {93, 3},    {94, 0},
      {99, 0},     {100, 5},   {150, 5},   {151, 7},       {400, 7},      {401, 0},   {1000, 0},
      {1001, 9},   {1057, 9},  {1058, 10}, {1119, 10},     {1120, 0},     {64005, 0}, {64006, 10},
      {64007, 10}, {64008, 0}, {-5, 0},    {INT32_MIN, 0}, {INT32_MAX, 0}};
  for (const auto& [id, cls] : cases) EXPECT_EQ(RightClassOfId(id), cls) << id;
}

// 99 and 401 lie just outside the staff range of 100 to 400. Ids such as 5 or 24 hold rights of
// their own but are not staff.
TEST(RightClassOfId, StaffAreTheClassesFiveToEight) {
  for (int32_t id : {100, 123, 150, 151, 400}) EXPECT_TRUE(IsStaffId(id)) << id;
  for (int32_t id : {0, 5, 16, 22, 24, 33, 99, 401, 1001, 64006}) EXPECT_FALSE(IsStaffId(id)) << id;
}

// One id of each class the ids produce (6 and 8 come from no id).
const std::vector<std::pair<int32_t, int>> ClassIds = {
    {1, 0},    {5, 2},   {11, 3},  {17, 4},  {100, 5}, {151, 7},
    {1001, 9}, {26, 10}, {24, 11}, {33, 12}, {41, 13},
};

TEST(IsRightAllowed, EachFunctionCodeAnswersForItsClassesOnly) {
  struct TRow {
    std::vector<int> codes;
    std::set<int> classes;
  };
  // A row lists codes with the same set of permitted classes; a class missing from the set must be
  // refused.
  const std::vector<TRow> rows = {
      {{1, 102}, {2, 3, 4, 5, 7, 11}},
      {{2, 3, 5, 6, 10, 12, 13, 14, 21, 23, 101, 103}, {2, 3, 5, 7}},
      {{4, 9}, {2, 3, 5}},
      {{7, 11}, {2, 3, 5}},
      {{8}, {2, 3, 5, 7}},
      {{15, 16}, {2, 5, 7}},
      {{17, 18, 19, 24, 27}, {2, 5, 7}},
      {{20}, {5, 7}},
      {{22}, {5, 7}},
      {{25, 26}, {2, 5}},
      {{28}, {2, 5}},
      {{50, 51, 70, 71, 72, 73, 100}, {2, 3, 11}},
      {{104, 106}, {2, 3}},
      // Allowed to no class.
      {{0, 29, 35, 49, 52, 60, 69, 74, 90, 99, 105, 107, 200, 255, 256, -1}, {}},
  };
  for (const TRow& row : rows)
    for (const int code : row.codes)
      for (const auto& [id, cls] : ClassIds)
        EXPECT_EQ(IsRightAllowed(id, code), row.classes.count(cls) == 1)
            << "code " << code << ", id " << id << " (class " << cls << ")";
}

// Id 24 is class 11, which code 50 admits, while id 100 is class 5 and is refused although it is
// staff.
TEST(IsRightAllowed, TheCasesTheWizardAndTheMenusAsk) {
  EXPECT_FALSE(IsRightAllowed(5, 105));
  EXPECT_FALSE(IsRightAllowed(11, 105));
  EXPECT_TRUE(IsRightAllowed(24, 50));
  EXPECT_FALSE(IsRightAllowed(100, 50));
  EXPECT_TRUE(IsRightAllowed(5, 104));
  EXPECT_FALSE(IsRightAllowed(5, 107));
}

}  // namespace
