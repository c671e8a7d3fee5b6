/*
 * Checks that THumManage::SeparatePatt splits a number into nine decimal pieces and writes those
 * picked by group and part into a 45-entry table. The table-driven test fills the array with a
 * marker first, so it also proves that the other entries keep their value. The second fixture
 * covers negative numbers, whose failure leaves the table alone and is noted in the main window's
 * memo if there is one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "platform/application.h"
#include "tests/kit/swallowed_check.h"
#include "world/characters/hum_manage.h"

namespace {
using Dyes = std::array<uint8_t, 45>;
// Differs from every expected piece: digits end at 9 and the leading piece of an int32_t at 21.
constexpr uint8_t Untouched = 99;

// Entries written from `first` on, in order.
struct Written {
  size_t first;
  std::vector<uint8_t> values;
};

struct SplitCase {
  const char* label;
  int32_t value;
  int32_t group;
  uint8_t part;
  // Empty means the call must write nothing. Group 5 with part 255 needs two runs, entries 9 to 14
  // and 24 to 26.
  std::vector<Written> written;  // every other entry keeps its value
};
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.label;
}

class SeparatePatt : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SeparatePatt, WritesTheSelectedDigitsMostSignificantFirst) {
  const SplitCase& c = GetParam();
  Dyes expected;
  expected.fill(Untouched);
  for (const Written& r : c.written)
    for (size_t i = 0; i < r.values.size(); ++i) expected[r.first + i] = r.values[i];
  Dyes dyes;
  dyes.fill(Untouched);
  THumManage::SeparatePatt(dyes, c.value, c.group, c.part);
  EXPECT_EQ(dyes, expected);
}

// Short numbers count as padded to nine digits: 5007 is 000005007, so part 5 of group 3 writes 0,
// 0, 7. The first piece is all that stands above the last eight digits, so 2147483647 begins with
// 21.
INSTANTIATE_TEST_SUITE_P(
    LookNumbers, SeparatePatt,
    ::testing::Values(
        SplitCase{"group1_all", 123456789, 1, 255, {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        SplitCase{"group1_part1", 123456789, 1, 1, {{0, {1, 2, 3}}}},
        SplitCase{"group1_part2", 123456789, 1, 2, {}},
        SplitCase{"group2_all", 123456789, 2, 255, {{9, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        SplitCase{"group2_part1", 123456789, 2, 1, {}},
        SplitCase{"group3_all", 123456789, 3, 255, {{18, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        SplitCase{"group3_part5", 5007, 3, 5, {{24, {0, 0, 7}}}},
        SplitCase{"group3_part2", 5007, 3, 2, {{18, {0, 0, 0, 0, 0, 5}}}},
        SplitCase{"group4_all", 123456789, 4, 255, {{27, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        SplitCase{"group4_part3", 123456789, 4, 3, {{27, {1, 2, 3, 4, 5, 6}}}},
        SplitCase{"group4_part4", 123456789, 4, 4, {{33, {7, 8, 9}}}},
        SplitCase{"group5_all", 123456789, 5, 255, {{9, {1, 2, 3, 4, 5, 6}}, {24, {7, 8, 9}}}},
        SplitCase{"group5_part5", 123456789, 5, 5, {{24, {7, 8, 9}}}},
        SplitCase{"group5_part1", 123456789, 5, 1, {}},
        SplitCase{
            "first_digit_above_nine", 2147483647, 1, 255, {{0, {21, 4, 7, 4, 8, 3, 6, 4, 7}}}},
        SplitCase{"zero", 0, 1, 255, {{0, {0, 0, 0, 0, 0, 0, 0, 0, 0}}}},
        SplitCase{"group0", 123456789, 0, 255, {}}, SplitCase{"group6", 123456789, 6, 255, {}},
        // A negative number whose selected part is zero still has digits.
        SplitCase{"negative_unselected", -5, 1, 1, {{0, {0, 0, 0}}}}),
    [](const auto& info) { return std::string(info.param.label); });

// The globals the test points at its own window and loop are emptied again
// also when an ASSERT ends it early: the next test shares the process.
class SeparatePattFailure : public ::testing::Test {
 protected:
  void TearDown() override {
    Form1 = nullptr;
    Application = nullptr;
  }
};

TEST_F(SeparatePattFailure, ANegativeNumberLeavesTheDyesAndNotesTheMemo) {
  // One for each negative call below; the last has no memo to write to, hence two lines there.
  ExpectSwallowed rangeErrors("THumManage::SeparatePatt", 3);
  auto app = std::make_unique<TApplication>();
  Application = app.get();
  auto form = std::make_unique<TForm1>();
  Form1 = form.get();
  Dyes dyes;
  dyes.fill(Untouched);
  const Dyes unchanged = dyes;
  THumManage::SeparatePatt(dyes, -5, 1, 255);
  THumManage::SeparatePatt(dyes, -123456789, 5, 5);
  EXPECT_EQ(dyes, unchanged);
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 2);
  EXPECT_EQ(Form1->Memo1->Lines[0], "Range check errorIn THumManage.SeparatePatt Procedure ");
  // Cleared before the form is destroyed, so that the next call finds no window rather than a
  // dangling pointer.
  Form1 = nullptr;
  form.reset();
  // Without a main window a failure still leaves the dyes alone.
  THumManage::SeparatePatt(dyes, -5, 1, 255);
  EXPECT_EQ(dyes, unchanged);
  Application = nullptr;
}

}  // namespace
