#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "world/rights.h"

namespace {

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

TEST(RightClassOfId, StaffAreTheClassesFiveToEight) {
  for (int32_t id : {100, 123, 150, 151, 400}) EXPECT_TRUE(IsStaffId(id)) << id;
  for (int32_t id : {0, 5, 16, 22, 24, 33, 99, 401, 1001, 64006}) EXPECT_FALSE(IsStaffId(id)) << id;
}

}  // namespace
